// The program's elementary functions held against MPFR, whose results are the exact values rounded
// once to the extended real (its 64-bit mantissa, its exponent range and its denormals): random
// arguments over each function's whole domain, the argument nearest to a multiple of pi/2 in every
// binade, and arguments whose values lie next to a midpoint between two extended reals. cosh and
// sinh, built from e^x, are held to the errors that realmath.h and the README give them.
#include "core/realmath.h"

#include "realbits.h"

#include <QTest>

#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(Real)

namespace {

constexpr Real infinity = std::numeric_limits<Real>::infinity();

// A value's midpoint questions need the exact value to far more bits than the 128 that the
// functions carry.
constexpr mpfr_prec_t exactBits = 256;

// The documented limit: a result may be the neighbour of the correctly rounded one only where
// the exact value lies nearer than this to the midpoint between them, in units of their spacing.
constexpr Real midpointLimit = 0x1p-61L;

// An MPFR number, freed at the end of its scope.
class Big {
public:
    explicit Big(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    Big(mpfr_prec_t precision, Real x) : Big(precision) { mpfr_set_ld(value_, x, MPFR_RNDN); }
    ~Big() { mpfr_clear(value_); }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;

    operator mpfr_ptr() { return value_; }

private:
    mpfr_t value_;
};

// While one lives, MPFR's exponents are the extended real's: it writes numbers as m 2^e with
// 1/2 <= m < 1, so the largest is below 2^16384 and the smallest denormal, 2^-16445, is 1/2 times
// 2^-16444.
class ExtendedRealRange {
public:
    ExtendedRealRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
    }
    ~ExtendedRealRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    ExtendedRealRange(const ExtendedRealRange&) = delete;
    ExtendedRealRange& operator=(const ExtendedRealRange&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

using Reference = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

struct Function {
    const char* name;
    Real (*ours)(Real);
    Reference reference;
};

// The functions that realmath.h promises to round correctly.
const Function roundedFunctions[] = {
    {"exp", expReal, mpfr_exp},       {"ln", logReal, mpfr_log},  {"sin", sinReal, mpfr_sin},
    {"cos", cosReal, mpfr_cos},       {"tan", tanReal, mpfr_tan}, {"atan", atanReal, mpfr_atan},
    {"asinh", asinhReal, mpfr_asinh},
};

const Function coshFunction{"cosh", coshReal, mpfr_cosh};
const Function sinhFunction{"sinh", sinhReal, mpfr_sinh};

const Function& roundedFunction(const QByteArray& name) {
    for (const Function& f : roundedFunctions) {
        if (name == f.name) {
            return f;
        }
    }
    qFatal("no function %s", name.constData());
}

// f(x) rounded once to the nearest extended real, ties to even.
Real rounded(const Function& f, Real x) {
    const ExtendedRealRange range;
    Big argument(64, x);
    Big value(64);
    mpfr_subnormalize(value, f.reference(value, argument, MPFR_RNDN), MPFR_RNDN);
    return mpfr_get_ld(value, MPFR_RNDN);
}

void exactly(Big& value, const Function& f, Real x) {
    Big argument(64, x);
    f.reference(value, argument, MPFR_RNDN);
}

// Why f's result `ours` at x is wrong, or nothing: it is right when it is f(x) rounded to
// nearest, or the neighbour of that on the side of a midpoint that f(x) lies within the
// documented limit of.
QByteArray wrongness(const Function& f, Real x, Real ours) {
    const Real expected = rounded(f, x);
    if (bits(ours) == bits(expected)) {
        return {};
    }
    const QByteArray what = QByteArray(f.name) + "(" + bits(x) + ") = " + bits(ours) +
                            ", correctly rounded " + bits(expected);
    if (!std::isfinite(ours) || !std::isfinite(expected) || ours == expected ||
        std::nextafter(expected, ours) != ours) {
        return what;
    }
    Big value(exactBits);
    exactly(value, f, x);
    Big midpoint(exactBits, ours);
    Big other(exactBits, expected);
    Big spacing(exactBits);
    mpfr_sub(spacing, midpoint, other, MPFR_RNDN);
    mpfr_add(midpoint, midpoint, other, MPFR_RNDN);
    mpfr_div_2ui(midpoint, midpoint, 1, MPFR_RNDN);
    Big distance(exactBits);
    mpfr_sub(distance, value, midpoint, MPFR_RNDN);
    mpfr_div(distance, distance, spacing, MPFR_RNDN);
    mpfr_abs(distance, distance, MPFR_RNDN);
    if (mpfr_cmp_ld(distance, midpointLimit) <= 0) {
        return {};
    }
    return what + ", 2^" + QByteArray::number(std::log2(mpfr_get_d(distance, MPFR_RNDN)), 'f', 1) +
           " ulp from the midpoint";
}

// The error of `ours` in units of the spacing of extended reals at the exact value.
Real errorInUlps(Real ours, Big& value) {
    Big error(exactBits, ours);
    mpfr_sub(error, error, value, MPFR_RNDN);
    const long exponent = mpfr_zero_p(value) ? 0 : mpfr_get_exp(value);
    mpfr_div_2si(error, error, std::max(exponent - 64, -16445L), MPFR_RNDN);
    return std::fabs(mpfr_get_ld(error, MPFR_RNDN));
}

Real absoluteError(Real ours, Big& value) {
    Big error(exactBits, ours);
    mpfr_sub(error, error, value, MPFR_RNDN);
    return std::fabs(mpfr_get_ld(error, MPFR_RNDN));
}

// How a row draws its arguments.
enum Draw {
    // Any finite extended real: a binade drawn evenly from all of them, denormals included, a
    // mantissa evenly within it, and either sign.
    anyFinite,
    anyPositive,
    // Evenly between low and high.
    between,
    // |x| in the binades from 2^low to 2^high, drawn evenly, either sign.
    binades,
    // 1 + d with |d| drawn as in `binades`.
    nearOne,
};

// Arguments at random, the same on every run.
class Arguments {
public:
    Real draw(int how, Real low, Real high) {
        switch (how) {
        case anyFinite:
            return signed_(inBinade(wholeBetween(-16445, 16383)));
        case anyPositive:
            return inBinade(wholeBetween(-16445, 16383));
        case between:
            return low + (high - low) * std::ldexp(static_cast<Real>(bits_()), -64);
        case binades:
            return signed_(inBinade(wholeBetween(static_cast<int>(low), static_cast<int>(high))));
        default:
            return 1 + draw(binades, low, high);
        }
    }

private:
    int wholeBetween(int low, int high) {
        return low + static_cast<int>(bits_() % static_cast<std::uint64_t>(high - low + 1));
    }

    // A mantissa of 64 random bits in the binade [2^e, 2^(e+1)); below the normal range it keeps
    // the bits that the denormals have.
    Real inBinade(int e) {
        return std::ldexp(static_cast<Real>(bits_() | (std::uint64_t{1} << 63)), e - 63);
    }

    Real signed_(Real x) { return bits_() % 2 == 0 ? x : -x; }

    std::mt19937_64 bits_{20261222};
};

// Collects the first failures of a run of samples for one message.
class Failures {
public:
    void add(const QByteArray& failure) {
        if (failure.isEmpty()) {
            return;
        }
        if (++count_ <= 5) {
            text_ += "\n  " + failure;
        }
    }
    bool none() const { return count_ == 0; }
    QByteArray message() const { return QByteArray::number(count_) + " wrong:" + text_; }

private:
    int count_ = 0;
    QByteArray text_;
};

// In every binade [2^e, 2^(e+1)) from e = 0 up, the extended real nearest to a multiple of pi/2,
// and how near: the distance of x * 2/pi from the nearest whole number.
// sin x, cos x and tan x rounded correctly come along, computed from the reduced argument (MPFR
// takes 40 us to reduce an argument near 2^16383 itself).
struct NearMultiple {
    Real x = 0;
    double distance = 0;
    Real sin = 0;
    Real cos = 0;
    Real tan = 0;
};

// sin, cos and tan of x = n pi/2 + r from r, for n modulo 4 and x >= 0.
void fillReferences(NearMultiple& near, int n, Big& r) {
    const ExtendedRealRange range;
    Big sinR(64);
    Big cosR(64);
    Big tanR(64);
    mpfr_subnormalize(sinR, mpfr_sin(sinR, r, MPFR_RNDN), MPFR_RNDN);
    mpfr_subnormalize(cosR, mpfr_cos(cosR, r, MPFR_RNDN), MPFR_RNDN);
    const bool odd = n % 2 != 0;
    mpfr_subnormalize(tanR, (odd ? mpfr_cot : mpfr_tan)(tanR, r, MPFR_RNDN), MPFR_RNDN);
    const Real s = mpfr_get_ld(sinR, MPFR_RNDN);
    const Real c = mpfr_get_ld(cosR, MPFR_RNDN);
    const Real t = mpfr_get_ld(tanR, MPFR_RNDN);
    near.sin = (n >= 2 ? -1 : 1) * (odd ? c : s);
    near.cos = (n == 1 || n == 2 ? -1 : 1) * (odd ? s : c);
    near.tan = odd ? -t : t;
}

// x = M 2^(e-63) with 2^63 <= M < 2^64, and x * 2/pi = M * (2^(e-63) * 2/pi), whose whole part
// times M only adds whole numbers: the distance is that of M theta, theta the fraction of
// 2^(e-63) * 2/pi. With q_k the denominators of theta's continued fraction and q_(k+1) the first
// at or above 2^64, every M below it is j q_k + i q_(k-1), and M theta is nearest a whole number
// at the smallest multiple j q_k that reaches 2^63 or at q_(k-1) + j q_k for the largest j that
// stays below 2^64; both are tried for every k.
std::vector<NearMultiple> nearestToMultiplesOfHalfPi() {
    constexpr int highestBinade = 16383;
    constexpr mpfr_prec_t fractionBits = 400;
    constexpr std::uint64_t lowestM = std::uint64_t{1} << 63;
    constexpr std::uint64_t highestM = std::numeric_limits<std::uint64_t>::max();
    Big twoOverPi(highestBinade + fractionBits);
    mpfr_const_pi(twoOverPi, MPFR_RNDN);
    mpfr_ui_div(twoOverPi, 2, twoOverPi, MPFR_RNDN);
    Big scaled(highestBinade + fractionBits);
    Big theta(fractionBits);
    Big rest(fractionBits);
    Big quotient(fractionBits);
    Big product(fractionBits + 64);
    Big halfPi(fractionBits);
    mpfr_const_pi(halfPi, MPFR_RNDN);
    mpfr_div_2ui(halfPi, halfPi, 1, MPFR_RNDN);

    std::vector<NearMultiple> nearest;
    for (int e = 0; e <= highestBinade; ++e) {
        mpfr_mul_2si(scaled, twoOverPi, e - 63, MPFR_RNDN);
        mpfr_frac(theta, scaled, MPFR_RNDN);

        std::vector<std::uint64_t> candidates;
        std::uint64_t previous = 0;
        std::uint64_t q = 1;
        mpfr_set(rest, theta, MPFR_RNDN);
        for (;;) {
            candidates.push_back(q >= lowestM ? q : (lowestM + q - 1) / q * q);
            mpfr_ui_div(rest, 1, rest, MPFR_RNDN);
            mpfr_floor(quotient, rest);
            mpfr_sub(rest, rest, quotient, MPFR_RNDN);
            const bool huge = mpfr_cmp_ui_2exp(quotient, 1, 64) >= 0;
            const std::uint64_t a = huge ? highestM : mpfr_get_ui(quotient, MPFR_RNDN);
            const std::uint64_t j = std::min(a, (highestM - previous) / q);
            if (j >= 1 && previous + j * q >= lowestM) {
                candidates.push_back(previous + j * q);
            }
            std::uint64_t next = 0;
            if (huge || __builtin_mul_overflow(a, q, &next) ||
                __builtin_add_overflow(next, previous, &next)) {
                break;
            }
            previous = q;
            q = next;
        }

        NearMultiple best;
        best.distance = 1;
        std::uint64_t bestM = 0;
        for (const std::uint64_t m : candidates) {
            mpfr_mul_ui(product, theta, m, MPFR_RNDN);
            mpfr_frac(product, product, MPFR_RNDN);
            if (mpfr_cmp_d(product, 0.5) > 0) {
                mpfr_ui_sub(product, 1, product, MPFR_RNDN);
            }
            const double distance = mpfr_get_d(product, MPFR_RNDN);
            if (m >= lowestM && distance < best.distance) {
                best.distance = distance;
                bestM = m;
            }
        }
        best.x = std::ldexp(static_cast<Real>(bestM), e - 63);

        // x * 2/pi modulo 4 is 4 times the fraction of M times the fraction of 2^(e-63) * 2/pi / 4;
        // n is its nearest whole number and r = (x * 2/pi - n) pi/2.
        mpfr_div_2ui(scaled, scaled, 2, MPFR_RNDN);
        mpfr_frac(theta, scaled, MPFR_RNDN);
        mpfr_mul_ui(product, theta, bestM, MPFR_RNDN);
        mpfr_frac(product, product, MPFR_RNDN);
        mpfr_mul_2ui(product, product, 2, MPFR_RNDN);
        mpfr_round(quotient, product);
        const int n = static_cast<int>(mpfr_get_si(quotient, MPFR_RNDN)) % 4;
        mpfr_sub(product, product, quotient, MPFR_RNDN);
        mpfr_mul(product, product, halfPi, MPFR_RNDN);
        fillReferences(best, n, product);
        // Odd binades give the negative argument, for both sides of the reduction.
        if (e % 2 != 0) {
            best.x = -best.x;
            best.sin = -best.sin;
            best.tan = -best.tan;
        }
        nearest.push_back(best);
    }
    return nearest;
}

const std::vector<NearMultiple>& nearMultiplesOfHalfPi() {
    static const std::vector<NearMultiple> found = nearestToMultiplesOfHalfPi();
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Real NearMultiple::*)

class TestRealMathReference : public QObject {
    Q_OBJECT
private slots:
    void correctlyRoundedAtRandom_data();
    void correctlyRoundedAtRandom();
    void correctlyRoundedNearMultiplesOfHalfPi_data();
    void correctlyRoundedNearMultiplesOfHalfPi();
    void noArgumentLiesNearerToAMultipleOfHalfPi();
    void roundedOnlyToTheNearerSideOfAnyMidpoint_data();
    void roundedOnlyToTheNearerSideOfAnyMidpoint();
    void eToTheSmallestPastOneRoundsDown();
    void coshAndSinhWithinTheirErrors_data();
    void coshAndSinhWithinTheirErrors();
    void coshAndSinhOverflowWithE();
    void sinhVanishesNearZero();
};

void TestRealMathReference::correctlyRoundedAtRandom_data() {
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<int>("how");
    QTest::addColumn<Real>("low");
    QTest::addColumn<Real>("high");
    QTest::addColumn<int>("count");

    for (const Function& f : roundedFunctions) {
        const QByteArray name = f.name;
        QTest::addRow("%s, any finite x", f.name) << name << int(anyFinite) << 0.0L << 0.0L << 4000;
    }
    QTest::newRow("exp, where it is finite and not 1")
        << QByteArray("exp") << int(between) << -11400.0L << 11357.0L << 6000;
    QTest::newRow("exp, small x") << QByteArray("exp") << int(binades) << -65.0L << -1.0L << 3000;
    QTest::newRow("ln, any positive x")
        << QByteArray("ln") << int(anyPositive) << 0.0L << 0.0L << 6000;
    QTest::newRow("ln, near 1") << QByteArray("ln") << int(nearOne) << -64.0L << -2.0L << 4000;
    for (const char* name : {"sin", "cos", "tan"}) {
        QTest::addRow("%s, |x| < 100", name)
            << QByteArray(name) << int(between) << -100.0L << 100.0L << 4000;
        QTest::addRow("%s, 2^-32 <= |x| < 2^65", name)
            << QByteArray(name) << int(binades) << -32.0L << 64.0L << 3000;
    }
    QTest::newRow("atan, |x| < 4") << QByteArray("atan") << int(between) << -4.0L << 4.0L << 4000;
    QTest::newRow("atan, 2^-32 <= |x| < 2^67")
        << QByteArray("atan") << int(binades) << -32.0L << 66.0L << 3000;
    QTest::newRow("asinh, |x| < 4") << QByteArray("asinh") << int(between) << -4.0L << 4.0L << 4000;
    QTest::newRow("asinh, 2^-32 <= |x| < 2^40")
        << QByteArray("asinh") << int(binades) << -32.0L << 39.0L << 3000;
}

void TestRealMathReference::correctlyRoundedAtRandom() {
    QFETCH(QByteArray, function);
    QFETCH(int, how);
    QFETCH(Real, low);
    QFETCH(Real, high);
    QFETCH(int, count);
    const Function& f = roundedFunction(function);
    Arguments arguments;
    Failures failures;
    for (int i = 0; i < count; ++i) {
        const Real x = arguments.draw(how, low, high);
        failures.add(wrongness(f, x, f.ours(x)));
    }
    QVERIFY2(failures.none(), failures.message());
}

void TestRealMathReference::correctlyRoundedNearMultiplesOfHalfPi_data() {
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<Real NearMultiple::*>("reference");
    QTest::newRow("sin") << QByteArray("sin") << &NearMultiple::sin;
    QTest::newRow("cos") << QByteArray("cos") << &NearMultiple::cos;
    QTest::newRow("tan") << QByteArray("tan") << &NearMultiple::tan;
}

// The reduction's hardest arguments: x * 2/pi within 2^-64 or so of a whole number, where the
// leading bits of the fraction cancel.
void TestRealMathReference::correctlyRoundedNearMultiplesOfHalfPi() {
    QFETCH(QByteArray, function);
    QFETCH(Real NearMultiple::*, reference);
    const Function& f = roundedFunction(function);
    const std::vector<NearMultiple>& near = nearMultiplesOfHalfPi();
    Failures failures;
    for (std::size_t e = 0; e < near.size(); ++e) {
        const Real x = near[e].x;
        const Real ours = f.ours(x);
        if (bits(ours) != bits(near[e].*reference)) {
            failures.add(wrongness(f, x, ours));
        }
        // MPFR's own reduction, in every 256th binade, for the one that this test does.
        if (e % 256 == 0) {
            QCOMPARE(bits(near[e].*reference), bits(rounded(f, x)));
        }
    }
    QVERIFY2(failures.none(), failures.message());
}

// What realmath.cpp counts on for the reduction's 2^-254: the fraction of x * 2/pi never comes
// nearer than 2^-76.2 to a whole number.
void TestRealMathReference::noArgumentLiesNearerToAMultipleOfHalfPi() {
    const std::vector<NearMultiple>& near = nearMultiplesOfHalfPi();
    QCOMPARE(near.size(), std::size_t{16384});
    double nearest = 1;
    for (const NearMultiple& n : near) {
        QVERIFY2(n.x != 0, "a binade without a candidate");
        nearest = std::min(nearest, n.distance);
    }
    QVERIFY2(std::log2(nearest) > -76.2, QByteArray::number(std::log2(nearest)));
    // The search finds them: the nearest of all lies far nearer than the 2^-64 or so of a binade.
    QVERIFY(std::log2(nearest) < -70);
}

// Values next to a midpoint between extended reals, from the first terms of the series. e^x for
// x = k 2^-64 and -k 2^-65: 1 + x is a midpoint for odd k, and e^x lies above it by k^2 2^-66
// and k^2 2^-67 ulp, within the documented limit for the first few k and beyond it for the rest.
// ln(1 + y) for y = k 2^-63 and -k 2^-64: y - y^2/2 is a midpoint for some k (6, 20, 28, 72 and
// so on above 1; 2, 12, 40, 56 and so on below), and the value lies beyond it by 2^-64.6 ulp for
// 1 - 2^-63, by 2^-58.8 ulp or more for the others.
void TestRealMathReference::roundedOnlyToTheNearerSideOfAnyMidpoint_data() {
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<Real>("start");
    QTest::addColumn<Real>("unit");
    QTest::newRow("e^x, x = k 2^-64") << QByteArray("exp") << 0.0L << 0x1p-64L;
    QTest::newRow("e^x, x = -k 2^-65") << QByteArray("exp") << 0.0L << -0x1p-65L;
    QTest::newRow("ln x, x = 1 + k 2^-63") << QByteArray("ln") << 1.0L << 0x1p-63L;
    QTest::newRow("ln x, x = 1 - k 2^-64") << QByteArray("ln") << 1.0L << -0x1p-64L;
}

void TestRealMathReference::roundedOnlyToTheNearerSideOfAnyMidpoint() {
    QFETCH(QByteArray, function);
    QFETCH(Real, start);
    QFETCH(Real, unit);
    const Function& f = roundedFunction(function);
    Failures failures;
    for (int k = 1; k <= 4000; ++k) {
        const Real x = start + static_cast<Real>(k) * unit;
        failures.add(wrongness(f, x, f.ours(x)));
    }
    QVERIFY2(failures.none(), failures.message());
}

// The README's example of a result on the wrong side of a midpoint: e^(2^-64) = 1 + 2^-64 +
// 2^-129 + ..., just above the midpoint between 1 and 1 + 2^-63.
void TestRealMathReference::eToTheSmallestPastOneRoundsDown() {
    const Function& e = roundedFunction("exp");
    QCOMPARE(bits(expReal(0x1p-64L)), bits(1.0L));
    QCOMPARE(bits(rounded(e, 0x1p-64L)), bits(1 + 0x1p-63L));
    QCOMPARE(wrongness(e, 0x1p-64L, 1.0L), QByteArray());
}

void TestRealMathReference::coshAndSinhWithinTheirErrors_data() {
    QTest::addColumn<bool>("isSinh");
    QTest::addColumn<int>("how");
    QTest::addColumn<Real>("low");
    QTest::addColumn<Real>("high");
    // The bound in ulps, or an absolute one, and the largest error that the samples must reach:
    // the bound is the real error, not a loose one.
    QTest::addColumn<bool>("inUlps");
    QTest::addColumn<Real>("bound");
    QTest::addColumn<Real>("reached");

    QTest::newRow("cosh, x below 2^14")
        << false << int(binades) << -70.0L << 13.0L << true << 1.1L << 0.8L;
    QTest::newRow("cosh, |x| < 30")
        << false << int(between) << -30.0L << 30.0L << true << 1.1L << 0.9L;
    QTest::newRow("sinh, 1/4 <= |x| < 2^14")
        << true << int(binades) << -2.0L << 13.0L << true << 1.7L << 1.3L;
    QTest::newRow("sinh, 1/4 <= x < 4")
        << true << int(between) << 0.25L << 4.0L << true << 1.7L << 1.4L;
    QTest::newRow("sinh, 2^-70 <= |x| < 1/4")
        << true << int(binades) << -70.0L << -3.0L << false << 0x0.cp-64L << 0x0.bp-64L;
    QTest::newRow("sinh, |x| < 1/4, down to the denormals")
        << true << int(binades) << -16445.0L << -3.0L << false << 0x0.cp-64L << 0.0L;
}

// cosh x and sinh x are (e^x + e^-x) / 2 and (e^x - e^-x) / 2 of the rounded e^x and e^-x: sinh
// loses to the cancellation near 0 whatever e^x's rounding was, 0.75 2^-64 at most, since e^x
// has an error up to 2^-64 and e^-x up to 2^-65 there.
void TestRealMathReference::coshAndSinhWithinTheirErrors() {
    QFETCH(bool, isSinh);
    QFETCH(int, how);
    QFETCH(Real, low);
    QFETCH(Real, high);
    QFETCH(bool, inUlps);
    QFETCH(Real, bound);
    QFETCH(Real, reached);
    const Function& f = isSinh ? sinhFunction : coshFunction;
    // Past this e^x is infinite; the next test takes that part.
    constexpr Real largestFinite = 0xb17217f7d1cf79abp-50L;
    Arguments arguments;
    Failures failures;
    Real largest = 0;
    for (int i = 0; i < 4000; ++i) {
        const Real x = arguments.draw(how, low, high);
        if (std::fabs(x) > largestFinite) {
            continue;
        }
        Big value(exactBits);
        exactly(value, f, x);
        const Real ours = f.ours(x);
        const Real error = inUlps ? errorInUlps(ours, value) : absoluteError(ours, value);
        largest = std::max(largest, error);
        if (error > bound) {
            failures.add(QByteArray(f.name) + "(" + bits(x) + ") = " + bits(ours) + ", off by " +
                         QByteArray::number(static_cast<double>(error), 'g', 4) +
                         (inUlps ? " ulp" : ""));
        }
    }
    QVERIFY2(failures.none(), failures.message());
    QVERIFY2(largest >= reached, QByteArray::number(static_cast<double>(largest), 'g', 4));
}

// From |x| = 11356.52, where e^|x| overflows, cosh x and sinh x are infinite while their values
// stay finite up to ln(2 x the largest extended real) = 11357.22.
void TestRealMathReference::coshAndSinhOverflowWithE() {
    constexpr Real firstInfiniteExp = 0xb17217f7d1cf79acp-50L;
    QVERIFY(std::isfinite(coshReal(std::nextafter(firstInfiniteExp, 0.0L))));
    Big largestTwice(exactBits, std::numeric_limits<Real>::max());
    mpfr_mul_2ui(largestTwice, largestTwice, 1, MPFR_RNDN);
    mpfr_log(largestTwice, largestTwice, MPFR_RNDN);
    const Real lastFinite = mpfr_get_ld(largestTwice, MPFR_RNDD);
    QVERIFY(lastFinite > 11357.21L && lastFinite < 11357.22L);
    QVERIFY(std::isinf(rounded(coshFunction, std::nextafter(lastFinite, infinity))));

    Arguments arguments;
    for (int i = 0; i < 1000; ++i) {
        const Real x = arguments.draw(between, firstInfiniteExp, lastFinite);
        QVERIFY(std::isfinite(rounded(coshFunction, x)) && std::isfinite(rounded(sinhFunction, x)));
        QCOMPARE(bits(coshReal(x)), bits(infinity));
        QCOMPARE(bits(coshReal(-x)), bits(infinity));
        QCOMPARE(bits(sinhReal(x)), bits(infinity));
        QCOMPARE(bits(sinhReal(-x)), bits(-infinity));
    }
}

// e^x and e^-x both round to 1 for |x| <= 2^-65, and their difference is nothing.
void TestRealMathReference::sinhVanishesNearZero() {
    Arguments arguments;
    for (int i = 0; i < 1000; ++i) {
        const Real x = arguments.draw(binades, -16445, -66);
        QCOMPARE(bits(sinhReal(x)), bits(0.0L));
    }
    QCOMPARE(bits(sinhReal(0x1p-65L)), bits(0.0L));
    QCOMPARE(bits(sinhReal(-0x1p-65L)), bits(0.0L));
    QCOMPARE(bits(sinhReal(std::nextafter(0x1p-65L, 1.0L))), bits(0x1p-65L));
}

QTEST_APPLESS_MAIN(TestRealMathReference)
#include "tst_realmath_reference.moc"
