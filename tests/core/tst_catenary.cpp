// The two catenary functions and the faults of the arithmetic beneath them.
#include "core/catenary.h"
#include "core/faults.h"
#include "core/numbertext.h"

#include <QTest>

#include <functional>
#include <limits>

// The data tables below have columns of this type, and QFETCH finds a column's type through Qt's
// meta-type system.
Q_DECLARE_METATYPE(Real)

namespace {

// The name of the fault that `f` stops with, or "none".
QByteArray faultOf(const std::function<void()>& f) {
    // An exception of another type is not turned into a name here: it leaves the function and
    // fails the test.
    try {
        f();
    } catch (const ZeroDivideError&) {
        return "division by zero";
    } catch (const InvalidOperationError&) {
        return "invalid operation";
    } catch (const OverflowError&) {
        return "overflow";
    }
    return "none";
}

// Two decimals, padded on the left to six characters, which is why the expected texts below begin
// with blanks. Values too long for that, such as those near the overflow, come out with an
// exponent instead.
QByteArray written(Real value) {
    return QByteArray::fromStdString(formatFixed(value, 2, 6, "."));
}

} // namespace

// Each test runs once per row of the table that its _data method fills. The first two tests put
// both catenary functions through the same arguments; the third calls the arithmetic helpers
// directly, so a wrong fault can be traced to the layer it comes from.
class TestCatenary : public QObject {
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void faults_data();
    void faults();
    void arithmeticFaults_data();
    void arithmeticFaults();
};

void TestCatenary::values_data() {
    QTest::addColumn<Real>("A");
    QTest::addColumn<Real>("C");
    QTest::addColumn<QByteArray>("height");
    QTest::addColumn<QByteArray>("arcLength");

    // With A/C = 1 the height is 20 * (cosh 1 - 1) = 10.86 and the arc length 20 * sinh 1 = 23.50.
    QTest::newRow("start values") << 20.0L << 20.0L << QByteArray(" 10.86") << QByteArray(" 23.50");
    QTest::newRow("near the solution")
        << 22.03L << 25.0L << QByteArray(" 10.35") << QByteArray(" 24.99");
    // The height keeps its sign when A changes sign and the arc length follows it; for C it is the
    // other way round.
    QTest::newRow("negative A") << -20.0L << 20.0L << QByteArray(" 10.86") << QByteArray("-23.50");
    QTest::newRow("negative C") << 20.0L << -20.0L << QByteArray("-10.86") << QByteArray(" 23.50");
    QTest::newRow("both negative")
        << -20.0L << -20.0L << QByteArray("-10.86") << QByteArray("-23.50");
    QTest::newRow("low point") << 0.0L << 5.0L << QByteArray("  0.00") << QByteArray("  0.00");
    // Here A/C is a millionth: the height, about A * A / (2C) = 0.0000005, vanishes in two
    // decimals, while the arc is as long as A.
    QTest::newRow("flat curve") << 1.0L << 1e6L << QByteArray("  0.00") << QByteArray("  1.00");
    // e^11356 / 2 = 3.524572899992831219...e4931; 1/(4R) is far too small to show.
    QTest::newRow("near the overflow") << 11356.0L << 1.0L << QByteArray("3.52457289999283122E4931")
                                       << QByteArray("3.52457289999283122E4931");
    QTest::newRow("near the overflow, negative")
        << -11356.0L << 1.0L << QByteArray("3.52457289999283122E4931")
        << QByteArray("-3.52457289999283122E4931");
}

void TestCatenary::values() {
    QFETCH(Real, A);
    QFETCH(Real, C);
    QFETCH(QByteArray, height);
    QFETCH(QByteArray, arcLength);
    QCOMPARE(written(CatenaryHeight(A, C)), height);
    QCOMPARE(written(CatenaryArcLength(A, C)), arcLength);
}

void TestCatenary::faults_data() {
    QTest::addColumn<Real>("A");
    QTest::addColumn<Real>("C");
    QTest::addColumn<QByteArray>("fault");

    QTest::newRow("C = 0") << 20.0L << 0.0L << QByteArray("division by zero");
    // Zero over zero has a fault of its own, so the numerator matters even when C is zero.
    QTest::newRow("A = C = 0") << 0.0L << 0.0L << QByteArray("invalid operation");
    // The largest extended real is about e^11356.5, so 11356 in the table above still fits and
    // 11357 does not.
    QTest::newRow("e^x overflows") << 11357.0L << 1.0L << QByteArray("overflow");
    // e^-11370 is still above zero, but its reciprocal is beyond the largest real.
    QTest::newRow("e^x is denormal") << -11370.0L << 1.0L << QByteArray("overflow");
    QTest::newRow("A/C = 12000") << 24000.0L << 2.0L << QByteArray("overflow");
    // e^-12000 rounds to zero, yet the fault must stay an overflow and not become a division by
    // zero.
    QTest::newRow("A/C = -12000, e^x is zero") << -24000.0L << 2.0L << QByteArray("overflow");
    QTest::newRow("A/C overflows") << 1e4000L << 1e-4000L << QByteArray("overflow");
    // A/C is 10000 and its cosh, near 4.4e4342, fits; the product with 1e4900 does not.
    QTest::newRow("C times cosh overflows") << 1e4904L << 1e4900L << QByteArray("overflow");
}

void TestCatenary::faults() {
    QFETCH(Real, A);
    QFETCH(Real, C);
    QFETCH(QByteArray, fault);
    // The results are dropped: what counts is that both functions stop with the same fault.
    QCOMPARE(faultOf([&] { CatenaryHeight(A, C); }), fault);
    QCOMPARE(faultOf([&] { CatenaryArcLength(A, C); }), fault);
}

void TestCatenary::arithmeticFaults_data() {
    QTest::addColumn<std::function<void()>>("operation");
    QTest::addColumn<QByteArray>("fault");

    const Real infinity = std::numeric_limits<Real>::infinity();
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    QTest::newRow("divide by zero")
        << std::function<void()>([] { divide(1, 0); }) << QByteArray("division by zero");
    QTest::newRow("zero by zero") << std::function<void()>([] { divide(0, 0); })
                                  << QByteArray("invalid operation");
    QTest::newRow("quotient overflows")
        << std::function<void()>([] { divide(1e4000L, 1e-4000L); }) << QByteArray("overflow");
    // The quotient, 1e-8000, rounds to zero. That is no fault, because checked refuses only
    // infinities and NaN.
    QTest::newRow("quotient underflows")
        << std::function<void()>([] { divide(1e-4000L, 1e4000L); }) << QByteArray("none");
    // The logarithm's own test for zero must come before checked, which would report the infinite
    // result as an overflow.
    QTest::newRow("logarithm of zero")
        << std::function<void()>([] { logarithm(0); }) << QByteArray("division by zero");
    QTest::newRow("logarithm of a negative")
        << std::function<void()>([] { logarithm(-1); }) << QByteArray("invalid operation");
    // The value is captured by copy, because the lambda runs in arithmeticFaults, after this
    // function and its locals are gone.
    QTest::newRow("infinite result")
        << std::function<void()>([=] { checked(infinity); }) << QByteArray("overflow");
    QTest::newRow("not a number") << std::function<void()>([=] { checked(nan); })
                                  << QByteArray("invalid operation");
}

void TestCatenary::arithmeticFaults() {
    QFETCH(std::function<void()>, operation);
    QFETCH(QByteArray, fault);
    QCOMPARE(faultOf(operation), fault);
}

QTEST_APPLESS_MAIN(TestCatenary)
#include "tst_catenary.moc"
