/*
 * Carries numbers between Qt's strings and the core's text functions, handing each conversion the
 * locale's separator so that reading and writing agree.
 */
#include "gui/numberfield.h"

#include "platform/desktop.h"

#include <QLineEdit>

Real readField(const QLineEdit* field) {
    return readNumber(field->text().toStdString(), decimalSeparator());
}

QString numberText(Real value, int decimals, int width) {
    return QString::fromStdString(formatFixed(value, decimals, width, decimalSeparator()));
}

// Joins the digits as given, with no rounding: "3" and "10" give "3,10" where the separator is a
// comma.
void writeFieldDigits(QLineEdit* field, const char* whole, const char* fraction) {
    field->setText(QString::fromLatin1(whole) + QString::fromStdString(decimalSeparator()) +
                   QString::fromLatin1(fraction));
}

void writeField(QLineEdit* field, Real value, int decimals, int width) {
    field->setText(numberText(value, decimals, width));
}

QString lineText(const QString& pattern, std::initializer_list<FormatArg> args) {
    return QString::fromStdString(formatText(pattern.toStdString(), args, decimalSeparator()));
}
