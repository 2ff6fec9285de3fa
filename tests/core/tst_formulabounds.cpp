// The bounds of a formula over an interval hold every value the formula computes there and its
// slopes hold every chord's, read the
// language as the formula does (the signs below powers, powers right-associative, the results'
// minus sign), are tight where the interval is small, and are not offered for a formula read with
// parameters.
#include "core/formulabounds.h"

#include <QTest>

#include <cmath>
#include <optional>

class TestFormulaBounds : public QObject {
    Q_OBJECT
private slots:
    void holdTheComputedValues_data();
    void holdTheComputedValues();
    void readAsTheFormulaReads_data();
    void readAsTheFormulaReads();
    void tightOnSmallIntervals();
    void noBoundsWithParameters();
    void wholePowers();
};

void TestFormulaBounds::holdTheComputedValues_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("catenary") << "-25*cosh(x/25)" << -20.0 << 20.0;
    QTest::newRow("fast waves") << "-2-cos(100000*x)" << -3.14 << 3.14;
    QTest::newRow("corner") << "-1-abs(x)^1.5" << -1.0 << 1.0;
    QTest::newRow("step") << "-exp(6*x)" << -0.5 << 0.5;
    QTest::newRow("every function")
        << "sin(x)+tan(x/3)+asin(x/2)+acos(x/2)+atan(x)+sinh(x)+tanh(x)+asinh(x)+acosh(2+x*x)"
           "+atanh(x/2)+ln(2+x)+log10(2+x)+sqrt(2+x)+e^x/pi"
        << -1.0 << 1.0;
    QTest::newRow("powers of a negative base") << "x^3-x^-2+(-x)^4" << -2.0 << -0.5;
    QTest::newRow("large arguments") << "sin(x*1e15)*cos(x)" << 1e3 << 1e3 + 1;
    QTest::newRow("cusp") << "-sqrt(abs(x))-1e-9" << -1.0 << 1.0;
    QTest::newRow("square of a negative x") << "-1-x^2" << -1.0 << 1.0;
}

void TestFormulaBounds::holdTheComputedValues() {
    QFETCH(QString, formula);
    QFETCH(double, from);
    QFETCH(double, to);
    const Expression road(ExpressionKind::Road, formula.toStdString());
    const std::optional<FormulaBounds> bounds = FormulaBounds::of(road);
    QVERIFY(bounds);
    // Each of many small intervals, and the whole, holds the values at its ends and inside.
    constexpr int pieces = 2000;
    const ValueBounds whole = (*bounds)(from, to);
    for (int i = 0; i < pieces; ++i) {
        const double a = from + (to - from) * i / pieces;
        const double b = from + (to - from) * (i + 1) / pieces;
        const ValueBounds piece = (*bounds)(a, b);
        for (const double x : {a, a + (b - a) / 3, b}) {
            const double v = road(x);
            QVERIFY2(piece.low <= v && v <= piece.high,
                     qPrintable(QString("%1 at %2 outside [%3, %4]")
                                    .arg(v, 0, 'g', 17)
                                    .arg(x, 0, 'g', 17)
                                    .arg(piece.low, 0, 'g', 17)
                                    .arg(piece.high, 0, 'g', 17)));
            QVERIFY(whole.low <= v && v <= whole.high);
            const ValueBounds point = (*bounds)(x, x);
            QVERIFY(point.low <= v && v <= point.high);
        }
        // The mean value theorem: the chord's slope is one of the derivative's values, to the
        // rounding of the two values it is made of.
        const SlopeBounds slopes = bounds->slopes(a, b);
        const double chord = (road(b) - road(a)) / (b - a);
        const double rounding = 4e-16 * (std::abs(road(a)) + std::abs(road(b))) / (b - a);
        QVERIFY2(slopes.slope.low - rounding <= chord && chord <= slopes.slope.high + rounding,
                 qPrintable(QString("%1 on [%2, %3] outside [%4, %5]")
                                .arg(chord, 0, 'g', 17)
                                .arg(a, 0, 'g', 17)
                                .arg(b, 0, 'g', 17)
                                .arg(slopes.slope.low, 0, 'g', 17)
                                .arg(slopes.slope.high, 0, 'g', 17)));
    }
}

void TestFormulaBounds::readAsTheFormulaReads_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("value");
    QTest::newRow("sign below the power") << "-2^2" << -4.0;
    QTest::newRow("signed exponent") << "2^-2" << 0.25;
    QTest::newRow("right-associative") << "2^3^2" << 512.0;
    QTest::newRow("minus sign") << "3\u22122*x" << 1.0;
    QTest::newRow("decimals") << ".5+5.+1e-1+1E+1" << 15.6;
    QTest::newRow("sign after an operator") << "2*-x+-(-x)" << -1.0;
    QTest::newRow("constants") << "pi*e" << M_PI * M_E;
    QTest::newRow("blanks") << " ( x + 1 ) ^ 2 " << 4.0;
}

void TestFormulaBounds::readAsTheFormulaReads() {
    QFETCH(QString, formula);
    QFETCH(double, value);
    const Expression road(ExpressionKind::Road, formula.toStdString());
    QCOMPARE(road(1), value);
    const ValueBounds at = FormulaBounds::of(road).value()(1, 1);
    QVERIFY(at.low <= value && value <= at.high);
    QVERIFY(at.high - at.low <= 1e-12 * std::abs(value));
}

void TestFormulaBounds::tightOnSmallIntervals() {
    const Expression road(ExpressionKind::Road, "-2-cos(100000*x)");
    const FormulaBounds bounds = FormulaBounds::of(road).value();
    const ValueBounds wide = bounds(0, 1);
    QVERIFY(wide.low >= -3 - 1e-14 && wide.high <= -1 + 1e-14);
    // A millionth of a wave: the values stray by about (2 pi 1e-6)^2 / 2 from -3.
    const ValueBounds small = bounds(0, 2 * M_PI * 1e-11);
    QVERIFY(small.low >= -3 - 1e-14 && small.high <= -3 + 1e-10);
}

void TestFormulaBounds::noBoundsWithParameters() {
    double a = 2;
    const Expression road(ExpressionKind::Road, "-a-cos(x)", {{"a", &a}});
    QVERIFY(!FormulaBounds::of(road));
    QVERIFY(FormulaBounds::of(Expression(ExpressionKind::Road, "-2-cos(x)")));
}

// A whole exponent is a product of the base, whatever its sign: x^2 over [-1, 1] is [0, 1].
void TestFormulaBounds::wholePowers() {
    const FormulaBounds square = FormulaBounds::of(Expression(ExpressionKind::Road, "x^2")).value();
    const ValueBounds all = square(-1, 1);
    QVERIFY(all.low <= 0 && all.low >= -1e-300 && all.high >= 1 && all.high <= 1 + 1e-15);
    const SlopeBounds slopes = square.slopes(-1, 1);
    QVERIFY(slopes.slope.low >= -2 - 1e-14 && slopes.slope.high <= 2 + 1e-14);
}

QTEST_APPLESS_MAIN(TestFormulaBounds)
#include "tst_formulabounds.moc"
