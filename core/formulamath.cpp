#include "core/formulamath.h"

#include "core/realmath.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace formulamath {

namespace {

// Below this magnitude the functions whose formulas subtract nearly equal numbers near zero use
// their series instead: its terms from x^15 on are below 2^-64 of the value.
constexpr Real seriesBound = 0x1p-4L;

// c0 + c1 y + c2 y^2 + ... by Horner's rule.
template <std::size_t N> Real polynomial(Real y, const std::array<Real, N>& coefficients) {
    Real sum = coefficients[N - 1];
    for (std::size_t k = N - 1; k-- > 0;) {
        sum = sum * y + coefficients[k];
    }
    return sum;
}

// The series' coefficients: sin r / r and cos r in r^2, ln m / 2s in s^2 (see lnOf), and sinh
// x / x, tanh x / x and atanh x / x in x^2.
constexpr std::array<Real, 13> sinSeries{1,
                                         -1.0L / 6,
                                         1.0L / 120,
                                         -1.0L / 5040,
                                         1.0L / 362880,
                                         -1.0L / 39916800,
                                         1.0L / 6227020800,
                                         -1.0L / 1307674368000,
                                         1.0L / 355687428096000,
                                         -1.0L / 121645100408832000,
                                         1.0L / 51090942171709440000.0L,
                                         -1.0L / 25852016738884976640000.0L,
                                         1.0L / 15511210043330985984000000.0L};
constexpr std::array<Real, 13> cosSeries{1,
                                         -1.0L / 2,
                                         1.0L / 24,
                                         -1.0L / 720,
                                         1.0L / 40320,
                                         -1.0L / 3628800,
                                         1.0L / 479001600,
                                         -1.0L / 87178291200,
                                         1.0L / 20922789888000,
                                         -1.0L / 6402373705728000,
                                         1.0L / 2432902008176640000.0L,
                                         -1.0L / 1124000727777607680000.0L,
                                         1.0L / 620448401733239439360000.0L};
constexpr std::array<Real, 16> lnSeries{
    1,         1.0L / 3,  1.0L / 5,  1.0L / 7,  1.0L / 9,  1.0L / 11, 1.0L / 13, 1.0L / 15,
    1.0L / 17, 1.0L / 19, 1.0L / 21, 1.0L / 23, 1.0L / 25, 1.0L / 27, 1.0L / 29, 1.0L / 31};
constexpr std::array<Real, 7> sinhSeries{
    1, 1.0L / 6, 1.0L / 120, 1.0L / 5040, 1.0L / 362880, 1.0L / 39916800, 1.0L / 6227020800};
constexpr std::array<Real, 7> tanhSeries{
    1, -1.0L / 3, 2.0L / 15, -17.0L / 315, 62.0L / 2835, -1382.0L / 155925, 21844.0L / 6081075};
constexpr std::array<Real, 8> atanhSeries{1,        1.0L / 3,  1.0L / 5,  1.0L / 7,
                                          1.0L / 9, 1.0L / 11, 1.0L / 13, 1.0L / 15};

double rounded(Real value) {
    return static_cast<double>(value);
}

// ln 10, worked out once at the first use.
Real ln10() {
    static const Real value = logReal(10);
    return value;
}

// The fast kernels below work in extended reals alone: their 64 bits leave eleven guard bits
// above the double's 53, so that a few extended ulp of error stay far inside one double ulp. The
// slower realmath functions take the arguments they do not cover.

// pi/2 in three parts, the first two of 44 bits, so that k times them is exact for |k| < 2^20.
constexpr Real piOver2A = 0xc90fdaa2217p-43L;
constexpr Real piOver2B = -0xe7b9676733bp-88L;
constexpr Real piOver2C = 0xb80dc1cd129024e1p-155L;
constexpr Real twoOverPi = 0xa2f9836e4e44152ap-64L;
// Below this the reduction by the three parts is good to far more than 64 bits: no double lies
// nearer than about 2^-61 to a multiple of pi/2.
constexpr double fastReduction = 0x1p20;

// ln 2 in two parts, the first of 52 bits, so that k times it is exact for |k| < 2^12.
constexpr Real ln2A = 0xb17217f7d1cf8p-52L;
constexpr Real ln2B = -0xca86c3898cff81a1p-117L;
constexpr Real invLn2 = 0xb8aa3b295c17f0bcp-63L;

// x rounded to the nearest whole number, halves away from zero, its sign kept on a zero: what
// std::round gives, for |x| < 2^62, without its call and without a conversion to an integer.
// Adding and taking away 1.5 * 2^63 rounds to the nearest, a half to the even neighbour, which
// is moved away from zero; each step is exact.
Real roundedWhole(Real x) {
    constexpr Real shifter = 0x1.8p63L;
    const Real nearest = (x + shifter) - shifter;
    const Real whole = std::fabs(x - nearest) == 0.5L ? x + std::copysign(0.5L, x) : nearest;
    return whole == 0 ? std::copysign(Real{0}, x) : whole;
}

// 2^n for |n| <= 1022, from its bits.
double powerOfTwo(int n) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(n + 1023) << 52);
}

// x = quadrant * pi/2 + r with |r| <= pi/4 (a little more), for |x| < fastReduction.
struct Quarter {
    long long quadrant;
    Real r;
};

Quarter quarter(double x) {
    const Real v = x;
    const Real k = roundedWhole(v * twoOverPi);
    // Through a double, exact for |k| < 2^20, which converts to an integer without the x87
    // control word's change an extended real's conversion takes.
    return {static_cast<long long>(static_cast<double>(k)) & 3,
            ((v - k * piOver2A) - k * piOver2B) - k * piOver2C};
}

// sin r and cos r for |r| <= pi/4: Taylor series to r^25 and r^24, whose next terms lie below
// 2^-80.
Real sinKernel(Real r) {
    const Real y = r * r;
    return r * polynomial(y, sinSeries);
}

Real cosKernel(Real r) {
    const Real y = r * r;
    return polynomial(y, cosSeries);
}

// e^v for |v| <= 1000, where k ln 2 is exact: e^v = 2^k e^r with |r| <= ln2 / 2, e^r by its
// Taylor series to r^21.
Real expKernel(Real v) {
    const Real k = roundedWhole(v * invLn2);
    const Real r = (v - k * ln2A) - k * ln2B;
    static constexpr std::array<Real, 22> inverseFactorials = [] {
        std::array<Real, 22> c{};
        c[0] = 1;
        for (std::size_t n = 1; n < c.size(); ++n) {
            c[n] = c[n - 1] / static_cast<Real>(n);
        }
        return c;
    }();
    // 2^k in two exact factors (|k| <= 1443), which std::ldexp's call would give alike: the
    // products stay far inside the extended real's range.
    const auto n = static_cast<int>(static_cast<double>(k));
    return polynomial(r, inverseFactorials) * powerOfTwo(n / 2) * powerOfTwo(n - n / 2);
}

// e^v for any v: 0 and infinity beyond what a double or an extended real holds.
Real expOf(Real v) {
    if (std::isnan(v)) {
        return v;
    }
    if (std::fabs(v) > 1000) {
        return v > 0 ? std::numeric_limits<Real>::infinity() : 0;
    }
    return expKernel(v);
}

// ln x for a positive finite double x: x = m 2^e with sqrt(1/2) <= m < sqrt(2), and ln m =
// 2 atanh s with s = (m - 1) / (m + 1), |s| <= 0.172, by its series to s^31.
Real lnOf(double x) {
    int e = 0;
    Real m = std::frexp(static_cast<Real>(x), &e);
    if (m < 0.70710678118654752440L) {
        m *= 2;
        --e;
    }
    const Real s = (m - 1) / (m + 1);
    const Real y = s * s;
    const Real series = polynomial(y, lnSeries);
    return e * ln2A + (e * ln2B + 2 * s * series);
}

// ln x for any double: realmath's answers where x is not positive and finite.
Real lnReal(double x) {
    return x > 0 && std::isfinite(x) ? lnOf(x) : logReal(x);
}

} // namespace

double sin(double x) {
    if (!(std::fabs(x) < fastReduction)) {
        return rounded(sinReal(x));
    }
    const Quarter q = quarter(x);
    const Real value = q.quadrant % 2 == 0 ? sinKernel(q.r) : cosKernel(q.r);
    return rounded(q.quadrant < 2 ? value : -value);
}

double cos(double x) {
    if (!(std::fabs(x) < fastReduction)) {
        return rounded(cosReal(x));
    }
    const Quarter q = quarter(x);
    const Real value = q.quadrant % 2 == 0 ? cosKernel(q.r) : sinKernel(q.r);
    return rounded(q.quadrant == 0 || q.quadrant == 3 ? value : -value);
}

double tan(double x) {
    if (!(std::fabs(x) < fastReduction)) {
        return rounded(tanReal(x));
    }
    // tan(r + pi/2) = -cos r / sin r.
    const Quarter q = quarter(x);
    const Real s = sinKernel(q.r);
    const Real c = cosKernel(q.r);
    return rounded(q.quadrant % 2 == 0 ? s / c : -(c / s));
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
        return rounded(v * polynomial(y, sinhSeries));
    }
    const Real e = expOf(v);
    return rounded((e - 1 / e) / 2);
}

double cosh(double x) {
    const Real e = expOf(x);
    return rounded((e + 1 / e) / 2);
}

double tanh(double x) {
    const Real v = x;
    if (std::fabs(v) < seriesBound) {
        const Real y = v * v;
        return rounded(v * polynomial(y, tanhSeries));
    }
    if (std::fabs(v) > 23) {
        // 1 - tanh|x| = 2 / (e^2|x| + 1) lies below half an ulp of 1.
        return v > 0 ? 1.0 : -1.0;
    }
    const Real e = expOf(2 * v);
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
        return rounded(v * polynomial(y, atanhSeries));
    }
    if (!(std::fabs(v) <= 1)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return rounded(logReal((1 + v) / (1 - v)) / 2);
}

double exp(double x) {
    return rounded(expOf(x));
}

double ln(double x) {
    return rounded(lnReal(x));
}

double log10(double x) {
    return rounded(lnReal(x) / ln10());
}

double sqrt(double x) {
    return std::sqrt(x);
}

double abs(double x) {
    return std::fabs(x);
}

} // namespace formulamath
