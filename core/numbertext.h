// Reading and writing the numbers of the number fields and the memo.
//
// The decimal separator is the user's locale's; callers ask for it at each use and pass it in.
// Nothing here depends on the C library's locale.
#pragma once

#include "core/real.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// Reads a number field's text: optional spaces, an optional sign, digits with an optional
// separator and more digits (at least one digit or the separator; a lone separator reads 0),
// an optional exponent (E or e, optional sign, digits that may be missing), optional spaces.
// Anything else, an empty text or a value beyond the range throws ConversionError; a value too
// small for the range reads as 0. The result is the correctly rounded extended real.
Real readNumber(std::string_view text, std::string_view separator);

// "%W.Df": rounded first to 18 significant digits, then half away from zero to `decimals`
// decimals; right-aligned in at least `width` characters; no minus sign on a value that rounds to
// zero; magnitudes of 10^18 and more in the E form (1.5E20).
std::string formatFixed(Real value, int decimals, int width, std::string_view separator);

// "%Wd": right-aligned in at least `width` characters.
std::string formatInteger(long long value, int width);

using FormatArg = std::variant<Real, int>;

// Fills a pattern's %W.Df and %Wd conversions (W may be missing) from `args` in order; "%%" is a
// percent sign. A conversion that does not match its argument's kind throws std::logic_error.
std::string formatText(std::string_view pattern, std::initializer_list<FormatArg> args,
                       std::string_view separator);
