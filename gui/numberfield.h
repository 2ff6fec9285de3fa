// Numbers as the window shows them: read from a field and written into fields, memos and labels,
// always with the decimal separator of the user's locale, asked for at each use.
#pragma once

#include "core/numbertext.h"

#include <QString>

#include <initializer_list>

class QLineEdit;

// The field's number; a text that is not one throws ConversionError.
Real readField(const QLineEdit* field);

// "%W.Df" of the value (see formatFixed).
QString numberText(Real value, int decimals, int width = 0);

// Writes a number made of a whole part, the separator and a fraction part into the field.
void writeFieldDigits(QLineEdit* field, const char* whole, const char* fraction);

// Writes "%W.Df" of the value into the field.
void writeField(QLineEdit* field, Real value, int decimals, int width = 0);

// A pattern's conversions filled from `args` (see formatText).
QString lineText(const QString& pattern, std::initializer_list<FormatArg> args);
