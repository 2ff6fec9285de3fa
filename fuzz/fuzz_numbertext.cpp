// Reads arbitrary texts as number fields and writes back what it read, and holds the exact
// conversions against glibc's, which are correctly rounded too, in the C locale.
//
// The first byte picks the separator and the decimals, the rest is the field's text. The same
// bytes also make a digit string with an exponent to read, and a bit pattern to write.
#include "core/decimal.h"
#include "core/faults.h"
#include "core/numbertext.h"

#include <locale.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what, const std::string& written, const std::string& again) {
    std::fprintf(stderr, "%s: '%s' then '%s'\n", what, written.c_str(), again.c_str());
    std::abort();
}

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

std::string hex(Real value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

bool identical(Real a, Real b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// A field's text as glibc reads it: blanks dropped, the separator a point.
std::string cText(std::string_view text, std::string_view separator) {
    std::string normalised;
    for (std::size_t pos = 0; pos < text.size();) {
        if (text.substr(pos).starts_with(separator)) {
            normalised += '.';
            pos += separator.size();
        } else {
            if (text[pos] != ' ') {
                normalised += text[pos];
            }
            ++pos;
        }
    }
    return normalised;
}

// 18 significant digits as glibc writes them.
void checkWritten(Real value) {
    char buffer[48];
    const locale_t previous = uselocale(cLocale());
    std::snprintf(buffer, sizeof buffer, "%.17Le", value);
    uselocale(previous);
    const DecimalDigits decimal = realToDecimal(value, 18);
    char mine[48];
    std::snprintf(mine, sizeof mine, "%s%c.%se%c%02d", decimal.negative ? "-" : "",
                  decimal.digits[0], decimal.digits.c_str() + 1, decimal.exponent < 0 ? '-' : '+',
                  std::abs(decimal.exponent));
    if (std::strcmp(buffer, mine) != 0) {
        fail(("wrote " + hex(value) + " differently from glibc").c_str(), mine, buffer);
    }
}

void checkField(std::string_view text, std::string_view separator, int decimals) {
    Real value = 0;
    try {
        value = readNumber(text, separator);
    } catch (const ConversionError&) {
        return; // anything else escaping is a crash
    }
    const std::string written = formatFixed(value, decimals, 6, separator);
    if (!std::isfinite(value)) {
        fail("read a value that is not finite", written, "");
    }
    // glibc reads nothing from a text without digits, where the program reads a zero.
    const std::string normalised = cText(text, separator);
    char* end = nullptr;
    Real glibc = strtold_l(normalised.c_str(), &end, cLocale());
    if (end == normalised.c_str()) {
        glibc = normalised.starts_with('-') ? -0.0L : 0.0L;
    }
    if (!identical(value, glibc)) {
        fail("read differently from glibc", hex(value), hex(glibc));
    }
    checkWritten(value);
    // Below 10^15 a written value has at most 18 significant digits, which an extended real
    // holds exactly enough to be written the same way again.
    if (std::fabs(value) < 1e15L) {
        const std::string again =
            formatFixed(readNumber(written, separator), decimals, 6, separator);
        if (again != written) {
            fail("written value reads back differently", written, again);
        }
    }
}

// Digits from the bytes after the first three, with an exponent from bytes 1 and 2 that reaches
// a little past both ends of the range.
void checkDigits(const std::uint8_t* data, std::size_t size) {
    const auto raw = static_cast<std::int16_t>(data[1] | (data[2] << 8));
    const long long exponent = raw % 5200;
    std::string digits;
    for (std::size_t i = 3; i < size; ++i) {
        digits += static_cast<char>('0' + data[i] % 10);
    }
    const Real value = decimalToReal(digits, exponent);
    const std::string text = (digits.empty() ? "0" : digits) + "e" + std::to_string(exponent);
    const Real glibc = strtold_l(text.c_str(), nullptr, cLocale());
    if (!identical(value, glibc)) {
        fail(("read " + text.substr(0, 60) + "... differently from glibc").c_str(), hex(value),
             hex(glibc));
    }
}

// Bytes 1 to 10 as an extended real, made a valid encoding.
void checkWriting(const std::uint8_t* data) {
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, data + 1, sizeof mantissa);
    std::memcpy(&signAndExponent, data + 9, sizeof signAndExponent);
    if ((signAndExponent & 0x7fff) == 0x7fff) {
        return; // infinities and not-a-numbers are written as words
    }
    constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    mantissa = (signAndExponent & 0x7fff) != 0 ? mantissa | integerBit : mantissa & ~integerBit;
    Real value = 0;
    std::memcpy(&value, &mantissa, sizeof mantissa);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof mantissa, &signAndExponent,
                sizeof signAndExponent);
    checkWritten(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view separator = (data[0] & 1) != 0 ? "," : ".";
    const int decimals = (data[0] & 2) != 0 ? 3 : 2;
    checkField(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), separator,
               decimals);
    if (size >= 3) {
        checkDigits(data, size);
    }
    if (size >= 11) {
        checkWriting(data);
    }
    return 0;
}
