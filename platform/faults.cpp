#include "platform/faults.h"

#include <cfenv>
#include <cmath>
#include <cstddef>

namespace {

// A longer text is cut, so that the error box stays readable.
constexpr std::size_t shownCharacters = 80;

// The first `count` characters of a UTF-8 text, never cutting a character in two.
std::string shortened(const std::string& text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == count) {
            return text.substr(0, i) + "...";
        }
    }
    return text;
}

} // namespace

ConversionError::ConversionError(const std::string& text)
    : BumpwalkError("'" + shortened(text, shownCharacters) +
                    "' is not a valid floating point value") {}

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
    return checked(std::log(x));
}

void resetFloatingPointState() {
    std::feclearexcept(FE_ALL_EXCEPT);
}
