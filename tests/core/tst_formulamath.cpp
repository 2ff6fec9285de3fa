// The formulas' functions held against MPFR's correctly rounded doubles: random arguments over
// each function's domain, with its edges and the small arguments where a formula of differences
// would lose its digits, each within one ulp of the double.
#include "core/formulamath.h"

#include <QTest>

#include <mpfr.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using Double = double (*)(double);
using Exact = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The double MPFR rounds f(x) to.
double exactly(Exact f, double x) {
    mpfr_t a;
    mpfr_t r;
    // 53 bits are a double's own precision, so `a` takes x unchanged and the result is rounded
    // once, as f writes it. With more bits in r, mpfr_get_d would round a second time and could
    // land on the neighbouring double.
    mpfr_init2(a, 53);
    mpfr_init2(r, 53);
    mpfr_set_d(a, x, MPFR_RNDN);
    f(r, a, MPFR_RNDN);
    const double value = mpfr_get_d(r, MPFR_RNDN);
    mpfr_clear(a);
    mpfr_clear(r);
    return value;
}

int exactAbs(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rounding) {
    return mpfr_abs(r, a, rounding);
}

// The arguments: random ones spread over the binades from `smallest` to `largest` in magnitude,
// both signs unless `positive`, and the given edges.
std::vector<double> arguments(double smallest, double largest, bool positive,
                              std::vector<double> edges) {
    // The fixed seed repeats the same arguments on every run, so a failing x comes back.
    std::mt19937_64 random(20240611);
    // Drawing the exponent, not x itself, gives each binade an equal share: from 1e-300 to 1 it
    // runs from about -996.6 to 0. `smallest` must be above zero for its logarithm.
    std::uniform_real_distribution<double> exponent(std::log2(smallest), std::log2(largest));
    std::vector<double> found = std::move(edges);
    for (int i = 0; i < 4000; ++i) {
        const double x = std::exp2(exponent(random));
        // Odd turns are negated unless `positive`. Edges are not mirrored, which is why asin lists
        // both 1 and -1.
        found.push_back(positive || i % 2 == 0 ? x : -x);
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Double)
Q_DECLARE_METATYPE(Exact)

class TestFormulaMath : public QObject {
    Q_OBJECT
private slots:
    void withinOneUlp_data();
    void withinOneUlp();
};

void TestFormulaMath::withinOneUlp_data() {
    QTest::addColumn<Double>("function");
    QTest::addColumn<Exact>("exact");
    QTest::addColumn<std::vector<double>>("xs");
    const auto row = [](const char* name, Double f, Exact e, std::vector<double> xs) {
        QTest::newRow(name) << f << e << std::move(xs);
    };
    // Near 1e22 neighbouring doubles lie 2^21 apart, far more than a period, so the result hangs
    // on reducing the argument by pi without losing digits.
    row("sin", formulamath::sin, mpfr_sin, arguments(1e-300, 1e22, false, {0, 1e300}));
    row("cos", formulamath::cos, mpfr_cos, arguments(1e-300, 1e22, false, {0, 1e300}));
    row("tan", formulamath::tan, mpfr_tan, arguments(1e-300, 1e22, false, {0}));
    row("asin", formulamath::asin, mpfr_asin, arguments(1e-300, 1, false, {0, 1, -1}));
    row("acos", formulamath::acos, mpfr_acos, arguments(1e-300, 1, false, {0, 1, -1}));
    row("atan", formulamath::atan, mpfr_atan, arguments(1e-300, 1e300, false, {0}));
    // 700 stays below the overflow near 710; an infinite result could not pass the comparison in
    // withinOneUlp.
    row("sinh", formulamath::sinh, mpfr_sinh, arguments(1e-300, 700, false, {0, 0.0625}));
    row("cosh", formulamath::cosh, mpfr_cosh, arguments(1e-300, 700, false, {0}));
    row("tanh", formulamath::tanh, mpfr_tanh, arguments(1e-300, 1e3, false, {0, 0.0625, 23}));
    row("asinh", formulamath::asinh, mpfr_asinh, arguments(1e-300, 1e300, false, {0}));
    row("acosh", formulamath::acosh, mpfr_acosh,
        arguments(1, 1e300, true, {1, 1 + 0x1p-52, 1 + 1e-10}));
    // 1 - 2^-53 is the last double below 1, where atanh becomes infinite.
    row("atanh", formulamath::atanh, mpfr_atanh,
        arguments(1e-300, 1 - 0x1p-53, false, {0, 0.0625, 1 - 0x1p-53}));
    row("exp", formulamath::exp, mpfr_exp, arguments(1e-300, 700, false, {0}));
    row("ln", formulamath::ln, mpfr_log, arguments(1e-300, 1e300, true, {1, 1 + 0x1p-52}));
    row("log10", formulamath::log10, mpfr_log10, arguments(1e-300, 1e300, true, {1, 10, 1000}));
    row("sqrt", formulamath::sqrt, mpfr_sqrt, arguments(1e-300, 1e300, true, {0, 2}));
    row("abs", formulamath::abs, exactAbs, arguments(1e-300, 1e300, false, {0}));
}

void TestFormulaMath::withinOneUlp() {
    QFETCH(Double, function);
    QFETCH(Exact, exact);
    QFETCH(std::vector<double>, xs);
    for (const double x : xs) {
        const double value = function(x);
        const double reference = exactly(exact, x);
        // The step from the reference's magnitude to the next double away from zero: 2^-52 for a
        // reference of 1. For a reference of 0 it is the smallest denormal, so the function must
        // return zero or that denormal. A NaN fails the comparison.
        const double ulp =
            std::nextafter(std::abs(reference), std::numeric_limits<double>::infinity()) -
            std::abs(reference);
        QVERIFY2(std::abs(value - reference) <= ulp, qPrintable(QString("x = %1: %2, exactly %3")
                                                                    .arg(x, 0, 'g', 17)
                                                                    .arg(value, 0, 'g', 17)
                                                                    .arg(reference, 0, 'g', 17)));
    }
}

QTEST_APPLESS_MAIN(TestFormulaMath)
#include "tst_formulamath.moc"
