/*
 * Turns number texts into extended reals and back, working on strings of decimal digits in both
 * directions. Reading scans the text into sign, digits and exponent, joins the digits and leaves
 * the rounding to decimalToReal. Writing takes 18 digits from realToDecimal, then places the
 * separator and sign by string editing, and pads last. Pattern filling hands each conversion to
 * the same writers, so a number looks alike alone and inside a text. Bad user input raises
 * ConversionError, a bad pattern or decimal count std::logic_error.
 */
#include "core/numbertext.h"

#include "core/decimal.h"
#include "core/faults.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number text taken apart; the views point into the text.
struct NumberParts {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    bool negativeExponent = false;
    std::string_view exponent;
};

// A cursor that only moves forward; a take that fails leaves it where it was, so the caller can
// try something else next.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }

    bool take(char c) {
        if (!atEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // The empty word is refused because every text starts with it: an empty separator would
    // otherwise count as found, and an empty text would pass as a number.
    bool take(std::string_view word) {
        if (!word.empty() && text_.substr(pos_).starts_with(word)) {
            pos_ += word.size();
            return true;
        }
        return false;
    }

    std::string_view digits() {
        const std::size_t start = pos_;
        while (!atEnd() && isDigit(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }

    // Only the blank counts as a space; a tab or a line break is not part of a number.
    void skipBlanks() {
        while (take(' ')) {
        }
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<NumberParts> scan(std::string_view text, std::string_view separator) {
    Scanner scanner(text);
    NumberParts parts;
    scanner.skipBlanks();
    // After a plus no minus is tried, so "+-5" finds neither digits nor separator and is rejected.
    if (!scanner.take('+')) {
        parts.negative = scanner.take('-');
    }
    parts.whole = scanner.digits();
    const bool hasSeparator = scanner.take(separator);
    if (hasSeparator) {
        parts.fraction = scanner.digits();
    }
    if (parts.whole.empty() && !hasSeparator) {
        return std::nullopt;
    }
    // The exponent's digits may stay empty, which later counts as 0: "5E" reads as 5.
    if (scanner.take('E') || scanner.take('e')) {
        if (!scanner.take('+')) {
            parts.negativeExponent = scanner.take('-');
        }
        parts.exponent = scanner.digits();
    }
    scanner.skipBlanks();
    // Whatever is left over, such as a second separator or a letter, makes the whole text invalid.
    if (!scanner.atEnd()) {
        return std::nullopt;
    }
    return parts;
}

// The exponent's digits, saturated far beyond the range of extended reals so that no digit
// string can overflow the arithmetic.
long long exponentValue(const NumberParts& parts) {
    constexpr long long saturation = 1'000'000'000'000LL;
    long long value = 0;
    for (const char c : parts.exponent) {
        value = value * 10 + (c - '0');
        // Before each digit the value is below 10^12, so the product stays below 10^13 and fits a
        // long long. The sign is applied after the cut.
        if (value >= saturation) {
            value = saturation;
            break;
        }
    }
    return parts.negativeExponent ? -value : value;
}

// Values are written rounded first to this many significant digits.
constexpr int significantDigits = 18;

// Adds one to a string of decimal digits ("" counts as 0).
void increment(std::string& digits) {
    // Carries from the right: "199" becomes "200". When all digits were 9 the loop runs out and a
    // 1 goes in front, "99" giving "100".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Builds the number as a whole count of its last decimal place and puts the separator in
// afterwards. 2.5 without decimals keeps one digit, "2", and the next one, 5, raises it to "3".
std::string fixedForm(const DecimalDigits& decimal, int decimals, std::string_view separator) {
    // The digits of the value times 10^decimals, rounded half away from zero.
    const long long kept = decimal.exponent + 1LL + decimals;
    std::string scaled;
    if (kept >= significantDigits) {
        scaled = decimal.digits;
        scaled.append(static_cast<std::size_t>(kept - significantDigits), '0');
    } else if (kept >= 0) {
        // With no digit kept, the first digit alone decides: 0.5 without decimals increments the
        // empty string to "1". A negative count means a value below a tenth of the last place,
        // which stays empty and becomes zero.
        const auto keptDigits = static_cast<std::size_t>(kept);
        scaled = decimal.digits.substr(0, keptDigits);
        if (decimal.digits[keptDigits] >= '5') {
            increment(scaled);
        }
    }
    scaled.erase(0, scaled.find_first_not_of('0'));
    const bool zero = scaled.empty();
    const auto fractionDigits = static_cast<std::size_t>(decimals);
    // Zeros in front leave at least one digit before the separator: 5 hundredths go from "5" to
    // "005" and then to "0.05".
    if (scaled.size() <= fractionDigits) {
        scaled.insert(0, fractionDigits + 1 - scaled.size(), '0');
    }
    if (decimals > 0) {
        scaled.insert(scaled.size() - fractionDigits, separator);
    }
    if (decimal.negative && !zero) {
        scaled.insert(0, 1, '-');
    }
    return scaled;
}

std::string exponentForm(const DecimalDigits& decimal, std::string_view separator) {
    std::string text = decimal.negative ? "-" : "";
    const std::string_view digits(decimal.digits);
    text += digits.front();
    // The index of the last nonzero digit equals the number of digits wanted after the first: for
    // "1500..." it is 1, which leaves "5".
    const std::string_view rest = digits.substr(1, digits.find_last_not_of('0'));
    if (!rest.empty()) {
        text += separator;
        text += rest;
    }
    return text + 'E' + std::to_string(decimal.exponent);
}

// Pads on the left to `width` characters; a multi-byte separator counts as one character.
std::string padded(std::string text, int width) {
    long long characters = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted.
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    if (characters < width) {
        text.insert(0, static_cast<std::size_t>(width - characters), ' ');
    }
    return text;
}

// A width or precision in a pattern; missing digits count as 0.
int patternCount(std::string_view pattern, std::size_t& pos) {
    constexpr int largest = 999;
    int count = 0;
    while (pos < pattern.size() && isDigit(pattern[pos])) {
        count = count * 10 + (pattern[pos] - '0');
        if (count > largest) {
            throw std::logic_error("format width or precision too large");
        }
        ++pos;
    }
    return count;
}

} // namespace

Real readNumber(std::string_view text, std::string_view separator) {
    const std::optional<NumberParts> parts = scan(text, separator);
    if (!parts) {
        throw ConversionError(std::string(text));
    }
    std::string digits;
    digits.reserve(parts->whole.size() + parts->fraction.size());
    digits.append(parts->whole).append(parts->fraction);
    // The digits are joined as if there were no separator, and the exponent drops by the length of
    // the fraction: "12.5E3" becomes 125 times 10^2.
    const Real value = decimalToReal(digits, exponentValue(*parts) -
                                                 static_cast<long long>(parts->fraction.size()));
    if (std::isinf(value)) {
        throw ConversionError(std::string(text));
    }
    return parts->negative ? -value : value;
}

std::string formatFixed(Real value, int decimals, int width, std::string_view separator) {
    if (decimals < 0) {
        throw std::logic_error("negative number of decimals");
    }
    if (std::isnan(value)) {
        return padded("NAN", width);
    }
    if (std::isinf(value)) {
        return padded(value < 0 ? "-INF" : "INF", width);
    }
    // The form is chosen by the exponent after rounding to 18 digits, so a value just under 10^18
    // that rounds up to it takes the E form.
    const DecimalDigits decimal = realToDecimal(value, significantDigits);
    if (decimal.exponent >= significantDigits) {
        return padded(exponentForm(decimal, separator), width);
    }
    return padded(fixedForm(decimal, decimals, separator), width);
}

std::string formatInteger(long long value, int width) {
    return padded(std::to_string(value), width);
}

// Copies the pattern and replaces each conversion by the next argument; "%%" uses none. The
// arguments must come out even, so both too few and too many throw.
std::string formatText(std::string_view pattern, std::initializer_list<FormatArg> args,
                       std::string_view separator) {
    std::string text;
    auto arg = args.begin();
    for (std::size_t pos = 0; pos < pattern.size(); ++pos) {
        if (pattern[pos] != '%') {
            text += pattern[pos];
            continue;
        }
        ++pos;
        if (pos < pattern.size() && pattern[pos] == '%') {
            text += '%';
            continue;
        }
        const int width = patternCount(pattern, pos);
        // Kept optional to tell a missing precision from a zero one: "%5f" writes six decimals,
        // "%5.f" none.
        std::optional<int> decimals;
        if (pos < pattern.size() && pattern[pos] == '.') {
            ++pos;
            decimals = patternCount(pattern, pos);
        }
        // Reached when the pattern ends after the percent sign, its width or its precision, before
        // any letter to read.
        if (pos == pattern.size()) {
            throw std::logic_error("unfinished conversion in format pattern");
        }
        if (arg == args.end()) {
            throw std::logic_error("too few arguments for format pattern");
        }
        const char conversion = pattern[pos];
        if (conversion == 'f' && std::holds_alternative<Real>(*arg)) {
            // Six decimals without a precision, as in printf.
            text += formatFixed(std::get<Real>(*arg), decimals.value_or(6), width, separator);
        } else if (conversion == 'd' && !decimals && std::holds_alternative<int>(*arg)) {
            text += formatInteger(std::get<int>(*arg), width);
        } else {
            throw std::logic_error("format conversion does not match its argument");
        }
        ++arg;
    }
    if (arg != args.end()) {
        throw std::logic_error("too many arguments for format pattern");
    }
    return text;
}
