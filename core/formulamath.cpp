#include "core/formulamath.h"

#include "core/realmath.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>

namespace formulamath {

namespace {

// Below this magnitude the functions whose formulas subtract nearly equal numbers near zero use
// their series instead: its terms from x^15 on are below 2^-64 of the value.
constexpr Real seriesBound = 0x1p-4L;

// c0 + c1 y + c2 y^2 + ... by Horner's rule.
Real polynomial(Real y, std::initializer_list<Real> coefficients) {
    Real sum = 0;
    for (auto it = std::rbegin(coefficients); it != std::rend(coefficients); ++it) {
        sum = sum * y + *it;
    }
    return sum;
}

double rounded(Real value) {
    return static_cast<double>(value);
}

// ln 10, worked out once at the first use.
Real ln10() {
    static const Real value = logReal(10);
    return value;
}

} // namespace

double sin(double x) {
    return rounded(sinReal(x));
}

double cos(double x) {
    return rounded(cosReal(x));
}

double tan(double x) {
    return rounded(tanReal(x));
}

double asin(double x) {
    if (!(std::fabs(x) <= 1)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // asin x = atan(x / sqrt(1 - x^2)); at x = +-1 the quotient is infinite and its arc pi/2.
    const Real v = x;
    return rounded(atanReal(v / std::sqrt((1 - v) * (1 + v))));
}

double acos(double x) {
    if (!(std::fabs(x) <= 1)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // acos x = 2 atan(sqrt((1 - x) / (1 + x))), which nothing cancels in.
    const Real v = x;
    return rounded(2 * atanReal(std::sqrt((1 - v) / (1 + v))));
}

double atan(double x) {
    return rounded(atanReal(x));
}

double sinh(double x) {
    const Real v = x;
    if (std::fabs(v) < seriesBound) {
        const Real y = v * v;
        return rounded(v * polynomial(y, {1, 1.0L / 6, 1.0L / 120, 1.0L / 5040, 1.0L / 362880,
                                          1.0L / 39916800, 1.0L / 6227020800}));
    }
    return rounded(sinhReal(v));
}

double cosh(double x) {
    return rounded(coshReal(x));
}

double tanh(double x) {
    const Real v = x;
    if (std::fabs(v) < seriesBound) {
        const Real y = v * v;
        return rounded(v * polynomial(y, {1, -1.0L / 3, 2.0L / 15, -17.0L / 315, 62.0L / 2835,
                                          -1382.0L / 155925, 21844.0L / 6081075}));
    }
    if (std::fabs(v) > 23) {
        // 1 - tanh|x| = 2 / (e^2|x| + 1) lies below half an ulp of 1.
        return v > 0 ? 1.0 : -1.0;
    }
    const Real e = expReal(2 * v);
    return rounded((e - 1) / (e + 1));
}

double asinh(double x) {
    return rounded(asinhReal(x));
}

double acosh(double x) {
    if (!(x >= 1)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // acosh x = asinh(sqrt(x^2 - 1)), with x^2 - 1 = (x - 1)(x + 1) exact in extended reals.
    const Real v = x;
    return rounded(asinhReal(std::sqrt((v - 1) * (v + 1))));
}

double atanh(double x) {
    const Real v = x;
    if (std::fabs(v) < seriesBound) {
        const Real y = v * v;
        return rounded(v * polynomial(y, {1, 1.0L / 3, 1.0L / 5, 1.0L / 7, 1.0L / 9, 1.0L / 11,
                                          1.0L / 13, 1.0L / 15}));
    }
    if (!(std::fabs(v) <= 1)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return rounded(logReal((1 + v) / (1 - v)) / 2);
}

double exp(double x) {
    return rounded(expReal(x));
}

double ln(double x) {
    return rounded(logReal(x));
}

double log10(double x) {
    return rounded(logReal(x) / ln10());
}

double sqrt(double x) {
    return std::sqrt(x);
}

double abs(double x) {
    return std::fabs(x);
}

} // namespace formulamath
