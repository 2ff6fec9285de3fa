// Prints what page two shows for a fixed list of inputs, with the point and with the comma as the
// decimal separator: every box, the memo and the four fields after each action. The Linux and the
// Windows build must print the same bytes; the test command compares them.
#include "app/startup.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

struct Input {
    const char* H;
    const char* S;
    const char* A;
    const char* C;
};

// Written with a point; the comma runs write a comma in its place.
const Input inputs[] = {
    {"10.355", "25.0", "20.0", "20.0"},
    {"10.355", "25", "22", "25"},
    {"10.355", "25", "5", "5"},
    {"10.355", "25", "0.5", "0.5"},
    {"10.355", "25", "0", "0"},
    {"10.355", "25", "-20", "-20"},
    {"10.355", "25", "100", "100"},
    {"42.158", "42.785", "140.65", "25.57"},
    {"3.868", "14.434", "20", "20"},
    {"25", "43.301", "20", "20"},
    {"10.355", "25", "10214", "1"},
    {"10.355", "25", "-11356", "1"},
    {"10.355", "25", "11356", "1"},
    {"10.355", "25", "22.03", "0"},
    {"10.355", "25", "1e4900", "1e-30"},
    {"25", "25", "20", "20"},
    {"0", "25", "20", "20"},
    {"10", "0", "20", "20"},
    {"30", "25", "20", "20"},
    {"-0.003", "1E20", " +.5e3 ", "7."},
    {"1.5e4932", "25", "20", "20"},
    {"1e-5000", "25", "20", "20"},
    {"abc", "25", "20", "20"},
    {"10.355", "<b>x</b>", "20", "20"},
    {"10.355", "25", "a&lt;b", "20"},
    {"", "25", "20", "20"},
    {"10.355", "25", "1,5", "20"},
    {"10.355", "25", "1.5", "2e"},
};

void print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

void withSeparator(QLineEdit* field, const char* text, QChar separator) {
    field->setText(QString::fromUtf8(text).replace('.', separator));
}

void run(TForm1& form, QChar separator) {
    print(
        QStringLiteral("start: %1 | %2 | %3 | %4")
            .arg(form.HEdt->text(), form.ArcEdt->text(), form.RangeEdt->text(), form.CEdt->text()));
    const std::pair<const char*, QPushButton*> actions[] = {
        {"trial", form.Calcbtn}, {"newton", form.Button1}, {"direct", form.ZembriksBtn}};
    for (const Input& input : inputs) {
        for (const auto& [name, button] : actions) {
            withSeparator(form.HEdt, input.H, separator);
            withSeparator(form.ArcEdt, input.S, separator);
            withSeparator(form.RangeEdt, input.A, separator);
            withSeparator(form.CEdt, input.C, separator);
            button->click();
            // The box that the action opened, answered.
            QStringList boxes;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow())) {
                boxes << box->text();
                box->button(QMessageBox::Ok)->click();
            }
            print(QStringLiteral("== %1 H=%2 S=%3 A=%4 C=%5")
                      .arg(QString::fromLatin1(name), QString::fromUtf8(input.H),
                           QString::fromUtf8(input.S), QString::fromUtf8(input.A),
                           QString::fromUtf8(input.C)));
            for (const QString& box : boxes) {
                print("box: " + box);
            }
            print(form.Memo1->toPlainText());
            print(QStringLiteral("fields: %1 | %2 | %3 | %4")
                      .arg(form.HEdt->text(), form.ArcEdt->text(), form.RangeEdt->text(),
                           form.CEdt->text()));
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // The bytes as they are: no carriage return before each line feed.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const auto window = openProgramWindow();
        print("locale " + locale.name());
        run(*window, locale.decimalPoint().front());
    }
    std::fflush(stdout);
    return 0;
}
