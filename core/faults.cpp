/*
 * Turns zero divisors, infinities and not-a-numbers into typed exceptions whose translated message
 * is built as they are constructed; divide and logarithm test their operands first and pass the
 * other results through checked.
 */
#include "core/faults.h"

#include "core/realmath.h"
#include "core/spoken.h"

#include <cfenv>
#include <cmath>
#include <cstddef>

namespace {

// A longer text is cut, so that the error box stays readable.
constexpr std::size_t shownCharacters = 80;

struct Faults {
    SPOKEN_CONTEXT(Faults)
};

} // namespace

std::string shortenedText(const std::string& text) {
    std::size_t characters = 0;
    std::size_t end = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        // The start byte of the 81st character marks the cut: 80 two-byte letters stay whole at
        // 160 bytes, and with one more the text ends at byte 160, plus the dots.
        if (!continuation && characters++ == shownCharacters) {
            end = i;
            break;
        }
    }
    return end < text.size() ? text.substr(0, end) + "..." : text;
}

ConversionError::ConversionError(const std::string& text)
    : BumpwalkError(
          filled(Faults::tr("'%1' is not a valid floating point value"), {shortenedText(text)})) {}

ZeroDivideError::ZeroDivideError() : BumpwalkError(Faults::tr("Floating point division by zero")) {}

InvalidOperationError::InvalidOperationError()
    : BumpwalkError(Faults::tr("Invalid floating point operation")) {}

OverflowError::OverflowError() : BumpwalkError(Faults::tr("Floating point overflow")) {}

Real checked(Real result) {
    if (std::isnan(result)) {
        throw InvalidOperationError();
    }
    if (std::isinf(result)) {
        throw OverflowError();
    }
    return result;
}

Real divide(Real a, Real b) {
    // The divisor is tested before dividing, because the infinity of 1 / 0 would reach checked and
    // be reported as an overflow.
    if (b == 0) {
        if (a == 0) {
            throw InvalidOperationError();
        }
        throw ZeroDivideError();
    }
    return checked(a / b);
}

Real logarithm(Real x) {
    if (x == 0) {
        throw ZeroDivideError();
    }
    if (x < 0) {
        throw InvalidOperationError();
    }
    return checked(logReal(x));
}

void resetFloatingPointState() {
    // The rounding mode stays as it is.
    std::feclearexcept(FE_ALL_EXCEPT);
}
