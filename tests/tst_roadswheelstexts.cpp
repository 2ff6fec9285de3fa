// The fourth page's actions and words without its widgets: the results of roads and wheels against
// their closed forms, the shift that closes a wheel, the error box's sentence for every formula
// that cannot be read and every one that makes no road or wheel, and the examples.
#include "core/faults.h"
#include "pages/roadswheels/roadswheelsactions.h"
#include "pages/roadswheels/roadswheelsexamples.h"
#include "pages/roadswheels/roadswheelstexts.h"

#include <QStringList>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// The expected turns in the tables are built from this double, so they carry only rounding error,
// far below the 1e-10 that checks() allows.
constexpr double pi = std::numbers::pi;

// The error is a share of the exact value, so one tolerance serves a shift of -5.9, a period of
// 1e300 and one of 6.3e-200. The exact value must not be zero: callers whose column uses 0 for
// "none" test for that first.
double relativeError(double value, double exact) {
    return std::abs(value - exact) / std::abs(exact);
}

// fromStdString reads UTF-8, which the degree sign and the true minus in the result lines need. As
// a QStringList the lines can go to QCOMPARE whole, and a failure names the first index that
// differs.
QStringList qLines(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) {
        list << QString::fromStdString(line);
    }
    return list;
}

// Stands in for the three buttons and passes on only what each action takes: the wheel ignores the
// count of periods, the road ignores both the period and the count. Exceptions pass through to the
// caller, which badInput() relies on.
PairOutcome run(const QString& button, const QString& formula, const QString& period, int periods,
                const QString& separator) {
    const std::string f = formula.toStdString();
    const std::string p = period.toStdString();
    const std::string s = separator.toStdString();
    if (button == "wheel") {
        return makeTheWheel(f, p, s);
    }
    if (button == "road") {
        return makeTheRoad(f, s);
    }
    // Any name other than "wheel" and "road" ends here, so a misspelt button in a table row runs
    // Make it close instead of failing by itself.
    return makeItClose(f, p, periods, s);
}

} // namespace

// Qt Test finds the private slots through the meta-object. It calls each slot named with _data
// first, to fill a table, then its namesake once for each row; a test without a table runs once.
// The tests share no fields, so a row or test can be added, moved or run alone. As Q_OBJECT stands
// in a .cpp file, the moc output has to be included at the file's end.
class TestRoadsWheelsTexts : public QObject {
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void hardInputs_data();
    void hardInputs();
    void badInput_data();
    void badInput();
    void shiftedRoadReadsAsTheRoadLessTheShift_data();
    void shiftedRoadReadsAsTheRoadLessTheShift();
    void everyExampleMakesItsPair();
    void messages_data();
    void messages();
    void searchThatRanOut();
    void pluralsInEnglish_data();
    void pluralsInEnglish();
};

// Each row must stream its values in the order of the columns and in their exact types: Qt Test
// stops on a mismatch, which is why the zeros of the double columns are written 0.0 and the one of
// the int column 0.
void TestRoadsWheelsTexts::checks_data() {
    // The button pressed: "wheel" (Make the wheel), "road" (Make the road), "close" (Make it
    // close).
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("periods");
    QTest::addColumn<QString>("separator");
    // t(P) exactly; P exactly for a made road; d exactly after Make it close (0: none).
    QTest::addColumn<double>("turn");
    QTest::addColumn<double>("roadPeriod");
    QTest::addColumn<double>("shift");
    // The made road in closed form (empty: none), the cut's depth (negative: no cut).
    QTest::addColumn<QString>("road");
    QTest::addColumn<double>("depth");
    QTest::addColumn<QStringList>("lines");

    // Shared by the rows whose wheel does not cut into the road. Those rows also give a depth of
    // -1, so that checks() asks for no cut in the numbers as well as in the words.
    const QString touches = "The wheel touches the road at one point only.";
    // On y = -25 cosh(x/25) a half period X turns the wheel by atan(sinh(X/25)). With X = 25
    // asinh(1) that is atan(1) = pi/4, so a whole period gives pi/2, and four of them make a full
    // turn.
    QTest::newRow("square on catenaries")
        << "wheel"
        << "-25*cosh(x/25)"
        << "2*25*asinh(1)" << 0 << "." << pi / 2 << 0.0 << 0.0 << "" << -1.0
        << QStringList{"One period turns the wheel by 1.570796 rad (90.0000°).",
                       "The wheel closes after 4 periods.", touches};
    // The same pair as above with another separator: only the numbers in the result lines change,
    // not the turn or the way the formulas are read.
    QTest::newRow("square, decimal comma")
        << "wheel"
        << "-25*cosh(x/25)"
        << "2*25*asinh(1)" << 0 << "," << pi / 2 << 0.0 << 0.0 << "" << -1.0
        << QStringList{"One period turns the wheel by 1,570796 rad (90,0000°).",
                       "The wheel closes after 4 periods.", touches};
    // The triangle's corners cut 0.095 of the inradius deep into the bumps beside.
    QTest::newRow("triangle on catenaries")
        << "wheel"
        << "-25*cosh(x/25)"
        << "2*25*asinh(tan(pi/3))" << 0 << "." << 2 * pi / 3 << 0.0 << 0.0 << "" << 0.095 * 25
        << QStringList{"One period turns the wheel by 2.094395 rad (120.0000°).",
                       "The wheel closes after 3 periods.",
                       "The wheel cuts into the road by up to 2.380 at x = 16.563."};
    // Entry n - 5 belongs to the n-gon, whose turn a period is 2 pi / n: the first is 2 pi / 5 =
    // 1.256637 rad, or 72 degrees. Radians show seven significant digits, hence 1.047198 but
    // 0.8975979, and degrees four decimals.
    const QStringList polygons[] = {
        {"One period turns the wheel by 1.256637 rad (72.0000°).",
         "The wheel closes after 5 periods."},
        {"One period turns the wheel by 1.047198 rad (60.0000°).",
         "The wheel closes after 6 periods."},
        {"One period turns the wheel by 0.8975979 rad (51.4286°).",
         "The wheel closes after 7 periods."},
        {"One period turns the wheel by 0.7853982 rad (45.0000°).",
         "The wheel closes after 8 periods."},
        {"One period turns the wheel by 0.6981317 rad (40.0000°).",
         "The wheel closes after 9 periods."},
        {"One period turns the wheel by 0.6283185 rad (36.0000°).",
         "The wheel closes after 10 periods."},
        {"One period turns the wheel by 0.5711987 rad (32.7273°).",
         "The wheel closes after 11 periods."},
        {"One period turns the wheel by 0.5235988 rad (30.0000°).",
         "The wheel closes after 12 periods."},
    };
    // The bounds must match the array above: n = 5 reads entry 0 and n = 12 the last one, entry 7.
    // The triangle and the square have rows of their own, the triangle because it cuts into its
    // road.
    for (int n = 5; n <= 12; ++n) {
        // The period 50 asinh(tan(pi/n)) gives a half turn of atan(tan(pi/n)) = pi/n, and so 2 pi
        // / n for the whole period.
        QTest::addRow("%d-gon on catenaries", n)
            << "wheel"
            << "-25*cosh(x/25)" << QString("2*25*asinh(tan(pi/%1))").arg(n) << 0 << "."
            << 2 * pi / n << 0.0 << 0.0 << "" << -1.0 << (polygons[n - 5] + QStringList{touches});
    }
    // cos(x) - d turns the wheel by 2 pi / sqrt(d^2 - 1) a period.
    QTest::newRow("cosine road, d = sqrt(2)")
        << "wheel"
        << "cos(x)-sqrt(2)"
        << "2*pi" << 0 << "." << 2 * pi << 0.0 << 0.0 << "" << -1.0
        << QStringList{"One period turns the wheel by 6.283185 rad (360.0000°).",
                       "The wheel closes after 1 period.", touches};
    // A road with d = sqrt(n^2 + 1) closes after n periods, since the root in the turn becomes n.
    // Here sqrt(5 - 1) = 2, so a period turns the wheel by pi.
    QTest::newRow("cosine road, d = sqrt(5)")
        << "wheel"
        << "cos(x)-sqrt(5)"
        << "2*pi" << 0 << "." << pi << 0.0 << 0.0 << "" << -1.0
        << QStringList{"One period turns the wheel by 3.141593 rad (180.0000°).",
                       "The wheel closes after 2 periods.", touches};
    // sqrt(10 - 1) = 3, so three periods make one turn. The row "make the cosine road close after
    // 3" has to find this same d by search.
    QTest::newRow("cosine road, d = sqrt(10)")
        << "wheel"
        << "cos(x)-sqrt(10)"
        << "2*pi" << 0 << "." << 2 * pi / 3 << 0.0 << 0.0 << "" << -1.0
        << QStringList{"One period turns the wheel by 2.094395 rad (120.0000°).",
                       "The wheel closes after 3 periods.", touches};
    QTest::newRow("cosine road, d = sqrt(17)")
        << "wheel"
        << "cos(x)-sqrt(17)"
        << "2*pi" << 0 << "." << pi / 2 << 0.0 << 0.0 << "" << -1.0
        << QStringList{"One period turns the wheel by 1.570796 rad (90.0000°).",
                       "The wheel closes after 4 periods.", touches};
    // sqrt(4 - 1) = 1.732051 is not a whole number, so the wheel does not close. This row keeps
    // checks() from expecting the outline's ends to meet, and covers the line that gives the
    // periods in one turn.
    QTest::newRow("cosine road, d = 2")
        << "wheel"
        << "cos(x)-2"
        << "2*pi" << 0 << "." << 2 * pi / std::sqrt(3.0) << 0.0 << 0.0 << "" << -1.0
        << QStringList{"One period turns the wheel by 3.627599 rad (207.8461°).",
                       "The wheel does not close: one turn takes 1.732051 periods.", touches};
    // The shift's line comes first and the lines of an ordinary wheel follow. checks() depends on
    // that order when it drops the first line to compare the shifted road with a fresh wheel.
    QTest::newRow("make the cosine road close after 3")
        << "close"
        << "cos(x)"
        << "2*pi" << 3 << "." << 2 * pi / 3 << 0.0 << std::sqrt(10.0) << "" << -1.0
        << QStringList{
               "Shift d = 3.162278: the road y(x) \u2212 d closes the wheel after 3 periods.",
               "One period turns the wheel by 2.094395 rad (120.0000°).",
               "The wheel closes after 3 periods.", touches};
    // With n = 1 the shift is sqrt(1 + 1) = 1.414214. The line must also say "1 period", in the
    // singular.
    QTest::newRow("make the cosine road close after 1")
        << "close"
        << "cos(x)"
        << "2*pi" << 1 << "." << 2 * pi << 0.0 << std::sqrt(2.0) << "" << -1.0
        << QStringList{
               "Shift d = 1.414214: the road y(x) \u2212 d closes the wheel after 1 period.",
               "One period turns the wheel by 6.283185 rad (360.0000°).",
               "The wheel closes after 1 period.", touches};
    // From a road far below the axle the shift is negative: the road is raised.
    QTest::newRow("make a low cosine road close after 4")
        << "close"
        << "cos(x)-10"
        << "2*pi" << 4 << "." << pi / 2 << 0.0 << std::sqrt(17.0) - 10 << "" << -1.0
        << QStringList{
               "Shift d = -5.876894: the road y(x) \u2212 d closes the wheel after 4 periods.",
               "One period turns the wheel by 1.570796 rad (90.0000°).",
               "The wheel closes after 4 periods.", touches};
    // The road repeats every pi, not every 2 pi. Over one such period the integral of dx / (d +
    // sin x) at d = sqrt(2) is 2 (pi/2 - atan(1)) = pi/2.
    QTest::newRow("|sin| road, d = sqrt(2)")
        << "wheel"
        << "-abs(sin(x))-sqrt(2)"
        << "pi" << 0 << "." << pi / 2 << 0.0 << 0.0 << "" << -1.0
        << QStringList{"One period turns the wheel by 1.570796 rad (90.0000°).",
                       "The wheel closes after 4 periods.", touches};
    // The road of the row above, reached from the other side: the formula comes without its shift,
    // and the search must find sqrt(2).
    QTest::newRow("make the |sin| road close after 4")
        << "close"
        << "-abs(sin(x))"
        << "pi" << 4 << "." << pi / 2 << 0.0 << std::sqrt(2.0) << "" << -1.0
        << QStringList{
               "Shift d = 1.414214: the road y(x) \u2212 d closes the wheel after 4 periods.",
               "One period turns the wheel by 1.570796 rad (90.0000°).",
               "The wheel closes after 4 periods.", touches};
    // -|x| - d turns the wheel by 2 ln(1 + P / 2d): a wheel of logarithmic spirals.
    QTest::newRow("straight ramps")
        << "wheel"
        << "-abs(x)-10"
        << "20*(exp(pi/4)-1)" << 0 << "." << pi / 2 << 0.0 << 0.0 << "" << -1.0
        << QStringList{"One period turns the wheel by 1.570796 rad (90.0000°).",
                       "The wheel closes after 4 periods.", touches};
    // About a focus, r = a(1 - e^2) / (1 + e cos t) rolls on y = -a + a e cos(x / b), b = a
    // sqrt(1 - e^2), of period 2 pi b.
    QTest::newRow("ellipse a = 2, e = 0.5")
        << "road"
        << "1.5/(1+0.5*cos(t))"
        << "" << 0 << "." << 2 * pi << 2 * pi * std::sqrt(3.0) << 0.0 << "-2+cos(x/sqrt(3))" << -1.0
        << QStringList{"Road period P = 10.882796 (one turn of the wheel).",
                       "One period turns the wheel by 6.283185 rad (360.0000°).",
                       "The wheel closes after 1 period.", touches};
    // Here b = 3 sqrt(1 - 0.64) = 1.8 and a(1 - e^2) = 3 * 0.36 = 1.08, so the road has an
    // amplitude of a e = 2.4 and a period of 2 pi * 1.8 = 11.309734.
    QTest::newRow("ellipse a = 3, e = 0.8")
        << "road"
        << "1.08/(1+0.8*cos(t))"
        << "" << 0 << "." << 2 * pi << 2 * pi * 1.8 << 0.0 << "-3+2.4*cos(x/1.8)" << -1.0
        << QStringList{"Road period P = 11.309734 (one turn of the wheel).",
                       "One period turns the wheel by 6.283185 rad (360.0000°).",
                       "The wheel closes after 1 period.", touches};
    // A constant radius makes a flat road at y = -7, and one turn rolls out the circumference, 14
    // pi = 43.982297. The row also covers the decimal comma in the line of the road's period.
    QTest::newRow("circle") << "road"
                            << "7"
                            << "" << 0 << "," << 2 * pi << 14 * pi << 0.0 << "-7" << -1.0
                            << QStringList{
                                   "Road period P = 43,982297 (one turn of the wheel).",
                                   "One period turns the wheel by 6,283185 rad (360,0000°).",
                                   "The wheel closes after 1 period.", touches};
}

// Compares the words first, then the numbers behind them to a tighter tolerance than the words can
// show, then the geometry that must hold for any pair: contact under the axle, an outline that
// meets itself, and a cut that agrees with its regions.
void TestRoadsWheelsTexts::checks() {
    QFETCH(QString, button);
    QFETCH(QString, formula);
    QFETCH(QString, period);
    QFETCH(int, periods);
    QFETCH(QString, separator);
    QFETCH(double, turn);
    QFETCH(double, roadPeriod);
    QFETCH(double, shift);
    QFETCH(QString, road);
    QFETCH(double, depth);
    QFETCH(QStringList, lines);

    const PairOutcome outcome = run(button, formula, period, periods, separator);
    // A reference into the outcome, which therefore has to live until the end of the test.
    const RoadWheel& pair = outcome.pair;
    QCOMPARE(qLines(outcome.lines), lines);
    // A failure prints 17 significant digits, enough to tell any two doubles apart; the default of
    // six would often show two equal numbers.
    QVERIFY2(relativeError(pair.turnPerPeriod(), turn) <= 1e-10,
             qPrintable(QString::number(pair.turnPerPeriod(), 'g', 17)));
    // Zero means that the row gives no period, as for a wheel made from a road, where the period
    // was typed. The test also keeps relativeError() from dividing by zero.
    if (roadPeriod != 0) {
        QVERIFY2(relativeError(pair.period(), roadPeriod) <= 1e-10,
                 qPrintable(QString::number(pair.period(), 'g', 17)));
    }
    // Zero means that the button was not Make it close. The test is against zero and not for a
    // positive value because a raised road has a negative shift.
    if (shift != 0) {
        QVERIFY2(relativeError(outcome.shift, shift) <= 1e-10,
                 qPrintable(QString::number(outcome.shift, 'g', 17)));
        // The shifted road's text makes the same wheel again.
        const PairOutcome again = makeTheWheel(outcome.roadText, period.toStdString(), ".");
        // mid(1) drops the shift's line, which only Make it close writes. The fresh wheel is made
        // with a point as separator, so a row with a shift must use the point too.
        QCOMPARE(qLines(again.lines), lines.mid(1));
    } else {
        // Without a shift there is no new road to offer, so its text must be empty.
        QVERIFY(outcome.roadText.empty());
    }

    // Tolerances on lengths below are shares of the largest radius, so that a wheel of radius 7
    // and one of radius 50 are held to the same relative precision.
    const double scale = pair.maxRadius();
    const double P = pair.period();
    if (!road.isEmpty()) {
        // The closed form is read by the same parser as a typed road, and then compared with the
        // road that was computed from the wheel.
        const Expression exact(ExpressionKind::Road, road.toStdString());
        // From one period before the origin to three after it, so the road must also repeat
        // correctly outside the one period that was computed. The offset of 0.1234 keeps the
        // samples off the even divisions of the period.
        for (int i = -100; i <= 300; ++i) {
            const double x = P * i / 100.0 + 0.1234;
            QVERIFY2(std::abs(pair.roadY(x) - exact(x)) <= 1e-10 * scale,
                     qPrintable(QString("x = %1").arg(x)));
        }
    }
    // The spoke at the wheel's turn reaches the road under the axle, wherever the axle is; and the
    // outline ends where it starts when the wheel closes.
    for (int i = -50; i <= 150; ++i) {
        // The axle too runs from -P to 3P, with an offset of its own. The wheel's turn goes on
        // growing from period to period, and its radius must still match the road there.
        const double axleX = P * i / 50.0 + 0.0321;
        const PlanePoint contact = pair.contactPoint(axleX);
        // The contact point lies straight under the axle: the wheel rolls without the axle rising,
        // since the axle moves along y = 0.
        QCOMPARE(contact.x, axleX);
        // The road lies below the axle, so its y is negative and the spoke's length is -y. The sum
        // of the two must vanish: a circle of radius 7 on the road y = -7 gives 7 + (-7) = 0.
        QVERIFY2(std::abs(pair.wheelRadius(pair.turnAt(axleX)) + contact.y) <= 1e-10 * scale,
                 qPrintable(QString("X = %1").arg(axleX)));
    }
    // An axle part of the way through the period, so that the outline is taken turned and moved
    // and not only in its starting position.
    const std::vector<PlanePoint> outline = pair.wheelOutline(0.3 * P);
    // The least number of points a drawn outline may have; with fewer, the two ends compared below
    // would say little about the curve between them.
    QVERIFY(outline.size() >= 2048);
    // A wheel that does not close has ends that stay apart, as for cos(x)-2, so the comparison is
    // made only when the pair says it closes.
    if (pair.closing().closes) {
        QVERIFY(std::hypot(outline.front().x - outline.back().x,
                           outline.front().y - outline.back().y) <= 1e-9 * scale);
    }

    const WheelCut& crash = pair.cut();
    // A depth of zero or more in the row means that a cut is expected; -1 means none.
    QCOMPARE(crash.cuts, depth >= 0);
    if (depth >= 0) {
        // The tolerance is absolute and wide because the row's depth comes from a rounded factor:
        // 0.095 * 25 = 2.375, while the program finds 2.380.
        QVERIFY2(std::abs(crash.depth - depth) <= 0.01, qPrintable(QString::number(crash.depth)));
        // The cut repeats with the road, so its place is given once, in the half-open period from
        // 0 to P.
        QVERIFY(crash.axleX >= 0 && crash.axleX < P);
        // With the axle at the deepest cut there must be something to show as cut, or the depth
        // and the regions would disagree.
        QVERIFY(!pair.cutRegions(crash.axleX).empty());
    } else {
        // QCOMPARE on doubles is relative, and against zero it passes only for an exact zero. A
        // wheel that just touches must therefore report 0, not a leftover of rounding.
        QCOMPARE(crash.depth, 0.0);
        // Sixteen axle positions spread over one period; a wheel without a cut must yield no
        // region at any of them.
        for (int i = 0; i < 16; ++i) {
            QVERIFY(pair.cutRegions(P * i / 16.0).empty());
        }
    }
}

// Steps, cusps, roads almost at the axle and very large or very small lengths. A row may list
// fewer lines than the program writes: hardInputs() then compares those and leaves the rest open.
void TestRoadsWheelsTexts::hardInputs_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("periods");
    QTest::addColumn<QString>("separator");
    // The leading lines of the results, and the value they are written from: the turn a period,
    // the shift after Make it close, the road's period after Make the road.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("exact");
    // Each exact value is independent of the program: the closed form where there is one, else
    // mpmath 1.3.0 at 30 digits (tanh-sinh quadrature split at the road's peaks, findroot for a
    // shift), rounded to 17 digits.
    // A road with a step at the period's ends: the wheel cuts into it by up to the step's height
    // as the axle nears the step, e^(1/2) - e^(-1/2) = 1.0421906109874947 for e^x.
    QTest::newRow("a step at the period's ends")
        << "wheel"
        << "-exp(x)"
        << "1" << 0 << "."
        << QStringList{"One period turns the wheel by 1.042191 rad (59.7131\u00B0).",
                       "The wheel does not close: one turn takes 6.028825 periods.",
                       "The wheel cuts into the road by up to 1.042 at x = 0.5000."}
        // e^(1/2) - e^(-1/2)
        << 1.0421906109874947;
    // x - d with its step of 2 at the period's ends; ln((d + 1) / (d - 1)) = pi / 2.
    QTest::newRow("a ramp's step")
        << "close"
        << "x"
        << "2" << 4 << "."
        << QStringList{"Shift d = 1.524869: the road y(x) \u2212 d closes the wheel after 4 "
                       "periods.",
                       "One period turns the wheel by 1.570796 rad (90.0000\u00B0).",
                       "The wheel closes after 4 periods.",
                       "The wheel cuts into the road by up to 2.000 at x = 1.000."} // coth(pi / 4)
        << 1.5248686188220641;
    // The radius jumps from 2 pi + 1 back to 1: a step of 2 pi in its road.
    QTest::newRow("a wheel whose radius jumps")
        << "road"
        << "t+1"
        << "" << 0 << "."
        << QStringList{"Road period P = 26.022394 (one turn of the wheel).",
                       "One period turns the wheel by 6.283185 rad (360.0000\u00B0).",
                       "The wheel closes after 1 period.",
                       "The wheel cuts into the road by up to 6.283 at x = 0.000."} // 2 pi^2 + 2 pi
        << 26.022394109358304;
    // Near each zero of sin the road almost meets the axle and the wheel spins fast. The turn is
    // close to 2 ln(2 / 1e-9) = 42.8328, nearly all of it gathered at the two ends of the arch.
    QTest::newRow("a road 1e-9 below the axle")
        << "wheel"
        << "-1e-9-abs(sin(x))"
        << "pi" << 0 << "."
        << QStringList{"One period turns the wheel by 42.832826 rad (2454.1402\u00B0).",
                       "The wheel does not close: one turn takes 0.1466909 periods.",
                       "The wheel touches the road at one point only."}
        << 42.832826035012713;
    // One period turns the wheel 2.4 times, most of it where the road nears the axle: the wheel
    // only touches the road (its deepest point is the rounding's, about 1e-15 below).
    QTest::newRow("a wheel that turns 2.4 times a period")
        << "wheel"
        << "-0.001-abs(sin(x))"
        << "pi" << 0 << "."
        << QStringList{"One period turns the wheel by 15.201812 rad (870.9997\u00B0).",
                       "The wheel does not close: one turn takes 0.4133182 periods.",
                       "The wheel touches the road at one point only."}
        // 2 * integral from 0 to pi/2 of dx / (0.001 + sin x)
        << 15.201812019991887;
    // Straight ramps again, with P / 2d = 2 / 2e-12 = 1e12. The row stops before the line on
    // cutting or touching, so that line is not compared.
    QTest::newRow("a road 1e-12 below the axle")
        << "wheel"
        << "-1e-12-abs(x)"
        << "2" << 0 << "."
        << QStringList{"One period turns the wheel by 55.262042 rad (3166.2818\u00B0).",
                       "The wheel does not close: one turn takes 0.1136980 periods."}
        // 2 ln(1e12 + 1)
        << 55.262042231859096;
    // The integrand reaches 1e9 at x = 0 but stays near that height only where sqrt(x) is below
    // 1e-9, that is for x under 1e-18. Steps of an even width would miss the peak.
    QTest::newRow("a cusp 1e-9 below the axle")
        << "wheel"
        << "-sqrt(abs(x))-1e-9"
        << "2" << 0 << "."
        << QStringList{"One period turns the wheel by 4.000000 rad (229.1831\u00B0)."}
        // 4 (1 - e ln((1 + e) / e)), e = 1e-9
        << 3.9999999171069366;
    // The cosine road with d = 2, stretched a million times in x. The turn grows by the same
    // factor, from 3.627599 to 3627598.73, and one turn takes 1.732051e-6 periods in place of
    // 1.732051.
    QTest::newRow("a period of two million pi")
        << "wheel"
        << "-2-cos(x*1e-6)"
        << "2*pi*1e6" << 0 << ","
        << QStringList{"One period turns the wheel by 3627598,728468 rad (207846096,9083\u00B0).",
                       "The wheel does not close: one turn takes 1,732051e-6 periods."}
        // 2 pi 1e6 / sqrt(3)
        << 3627598.7284684357;
    // At a depth of 1 the turn equals the period. Its square would overflow a double, while the
    // angle in degrees, 5.7e301, still fits.
    QTest::newRow("a period of 1e300")
        << "wheel"
        << "-1"
        << "1e300" << 0 << "."
        << QStringList{"One period turns the wheel by 1.000000000000e300 rad "
                       "(5.729577951308e301\u00B0).",
                       "The wheel does not close: one turn takes 6.283185e-300 periods.",
                       "The wheel touches the road at one point only."}
        << 1e300;
    // The opposite extreme: the square of 1e-200 underflows to zero, so a computation that squares
    // the radius would lose this wheel.
    QTest::newRow("a wheel of radius 1e-200")
        << "road"
        << "1e-200"
        << "" << 0 << "."
        << QStringList{"Road period P = 6.283185e-200 (one turn of the wheel).",
                       "One period turns the wheel by 6.283185 rad (360.0000\u00B0).",
                       "The wheel closes after 1 period.",
                       "The wheel touches the road at one point only."} // 2 pi 1e-200
        << 6.2831853071795865e-200;
    // The valley at x = 0 goes down to about -5.2e21, where neighbouring doubles lie about a
    // million apart and a shift of 6 vanishes. Almost the whole turn of 2 pi / 12 comes from the
    // half of the period where cos(x) is negative and the road is nearly flat.
    QTest::newRow("a shift far above a deep valley")
        << "close"
        << "-exp(50*cos(x))"
        << "2*pi" << 12 << "."
        << QStringList{"Shift d = 6.138749: the road y(x) \u2212 d closes the wheel after 12 "
                       "periods.",
                       "One period turns the wheel by 0.5235988 rad (30.0000\u00B0).",
                       "The wheel closes after 12 periods."}
        << 6.1387490592331246;
}

// Compares the leading lines and one number to 1e-12, a hundred times tighter than checks(), which
// the exact values allow because they are given to 17 digits.
void TestRoadsWheelsTexts::hardInputs() {
    QFETCH(QString, button);
    QFETCH(QString, formula);
    QFETCH(QString, period);
    QFETCH(int, periods);
    QFETCH(QString, separator);
    QFETCH(QStringList, lines);
    QFETCH(double, exact);

    const PairOutcome outcome = run(button, formula, period, periods, separator);
    // Takes as many of the program's lines as the row lists. If the program writes fewer, the
    // lists differ in length and the test fails.
    QCOMPARE(qLines(outcome.lines).mid(0, lines.size()), lines);
    // The number that the button is pressed for: the shift it searched, the period of the road it
    // made, or the turn of the wheel. The row's exact value has to be of the same kind.
    const double value = button == "close"  ? outcome.shift
                         : button == "road" ? outcome.pair.period()
                                            : outcome.pair.turnPerPeriod();
    QVERIFY2(relativeError(value, exact) <= 1e-12, qPrintable(QString::number(value, 'g', 17)));
}

// One row for each way an input is refused, with the whole sentence. The sentences quote what was
// typed and say where it fails, so positions, digits and hints are all part of what is compared.
void TestRoadsWheelsTexts::badInput_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("periods");
    QTest::addColumn<QString>("message");

    // The text has five characters, and the missing parenthesis is reported one past the last of
    // them, at position 6.
    QTest::newRow("unclosed parenthesis")
        << "wheel"
        << "cos(x"
        << "2*pi" << 0 << "The road y(x) = cos(x cannot be read: missing \")\" at position 6.";
    // The period is centred on x = 0, so x runs to P/2 = 25 asinh(1) = 22.034340, where y = x is
    // highest. That highest point is the one named, not the first crossing at x = 0.
    QTest::newRow("road reaching the axle")
        << "wheel"
        << "x"
        << "2*25*asinh(1)" << 0
        << "The road y(x) = x reaches the axle: y = 22.034340 at x = 22.034340, and the road must "
           "stay below y = 0 all along the period.";
    // Touching counts as reaching: cos(0) - 1 is exactly 0, and the wheel would have no radius
    // there.
    QTest::newRow("road touching the axle")
        << "wheel"
        << "cos(x)-1"
        << "2*pi" << 0
        << "The road y(x) = cos(x)-1 reaches the axle: y = 0.000000 at x = 0.000000, and the road "
           "must stay below y = 0 all along the period.";
    // Between the nodes: the highest point is found from the nodes beside it.
    QTest::newRow("road reaching the axle between nodes")
        << "wheel"
        << "-(x-0.001)^2"
        << "2" << 0
        << "The road y(x) = -(x-0.001)^2 reaches the axle: y = -1.880791e-37 at x = 0.001000000, "
           "and the "
           "road must stay below y = 0 all along the period.";
    // With P = 2 the period starts at x = -1, where the logarithm is not defined, so the left end
    // is the point named.
    QTest::newRow("road without a value")
        << "wheel"
        << "ln(x)-5"
        << "2" << 0 << "The road y(x) = ln(x)-5 has no finite value at x = -1.000000.";
    // The road fails at a single point, in the middle of the period, and is finite everywhere
    // else.
    QTest::newRow("road infinite at the middle")
        << "wheel"
        << "-1/abs(x)"
        << "2" << 0 << "The road y(x) = -1/abs(x) has no finite value at x = 0.000000.";
    QTest::newRow("road in t") << "wheel"
                               << "-1-t"
                               << "1" << 0
                               << "The road y(x) = -1-t cannot be read: unknown name \"t\" at "
                                  "position 4 (the road y(x) is a formula in x).";
    // The period may be a formula, so the sentence gives both the text as typed and its value.
    QTest::newRow("negative period")
        << "wheel"
        << "-1"
        << "1-2" << 0 << "The period P = 1-2 is -1.000000: a period must be positive.";
    // e^-20 = 2.0611536224385578e-9 at t = pi, below 1e-12 of the largest radius e^20.
    QTest::newRow("wheel that nearly reaches its centre")
        << "road"
        << "exp(20*cos(t))"
        << "" << 0
        << "The wheel r(t) = exp(20*cos(t)) is not positive for every t: r = 2.061154e-9 at t = "
           "3.141593.";
    // Three rows show how a comma gets its hint. Inside the parentheses of a function, as here,
    // the hint is about the single argument.
    QTest::newRow("comma between a function's arguments")
        << "wheel"
        << "-2-sin(x,1)"
        << "2*pi" << 0
        << "The road y(x) = -2-sin(x,1) cannot be read: unexpected \",\" at position 9 (each "
           "function takes one argument, with no comma).";
    // Between two digits the comma is taken for a decimal separator, and the hint shows how to
    // write the number with a point.
    QTest::newRow("comma as a decimal separator")
        << "wheel"
        << "-2-cos(x)"
        << "2,5" << 0
        << "The period P = 2,5 cannot be read: unexpected \",\" at position 2 (decimals are "
           "written with a point, as in 2.5).";
    // After a closing parenthesis neither case fits, so the comma is only reported as unexpected,
    // without a hint.
    QTest::newRow("comma after a parenthesis")
        << "wheel"
        << "-2-(x),1"
        << "2*pi" << 0
        << "The road y(x) = -2-(x),1 cannot be read: unexpected \",\" at position 7.";
    // Under the limit of 1000 characters, so it is read as a number, but far beyond the largest
    // double, about 1.8e308. The period and the number are each cut to 80 characters in the
    // sentence.
    QTest::newRow("a number of 900 digits")
        << "wheel"
        << "-1" << QString(900, '7') << 0
        << "The period P = " + QString(80, '7') + "... cannot be read: the number \"" +
               QString(80, '7') + "...\" is too large at position 1.";
    // 3 + 2 * 494 + 1 = 992 characters, just within the limit. The quote is cut after 80, that is
    // 3 + 2 * 38 + 1, while the position still counts along the full text.
    QTest::newRow("an unreadable formula of 992 characters")
        << "wheel"
        << "-1-" + QString("x*").repeated(494) + ")"
        << "2*pi" << 0
        << "The road y(x) = -1-" + QString("x*").repeated(38) +
               "x... cannot be read: missing "
               "operand before \")\" at position 992.";
    // The shift that closes it, d = -1 + 7.2e-11 ((2 + d)^2 = 1 + (12e-6)^2), would bring the
    // road's top, at y = -1, within a millionth of its height of the axle.
    QTest::newRow("a shift too close to the axle")
        << "close"
        << "-2-cos(x/1e-6)"
        << "2*pi*1e-6" << 12
        << "No shift d closes the wheel after 12 periods: even raised until it nearly touches the "
           "axle, the road turns the wheel by only 0.003216989 rad a period, short of the "
           "0.5235988 rad that it needs.";
    // The turn can only come close to 4 sqrt(P/2) = 4 rad, short of the 2 pi needed to close after
    // one period. The road starts just below the axle here, where the row "no shift closes" starts
    // on it.
    QTest::newRow("a cusp that turns the wheel less than once")
        << "close"
        << "-sqrt(abs(x))-1e-9"
        << "2" << 1
        << "No shift d closes the wheel after 1 period: even raised until it nearly touches the "
           "axle, the road turns the wheel by only 4.000000 rad a period, short of the 6.283185 "
           "rad that it needs.";
    QTest::newRow("zero period") << "wheel"
                                 << "-1"
                                 << "0" << 0
                                 << "The period P = 0 is zero: a period must be positive.";
    // Division by zero gives infinity, which is named as such and not as a period out of range.
    QTest::newRow("infinite period") << "wheel"
                                     << "-1"
                                     << "1/0" << 0 << "The period P = 1/0 has no finite value.";
    // 1e-310 is positive and can be stored, but only as a subnormal number with fewer digits, so
    // it falls under the lower bound of 1e-300.
    QTest::newRow("period too small to divide")
        << "wheel"
        << "-1"
        << "1e-310" << 0
        << "The period P = 1e-310 is too small to compute with: a period must be at least 1e-300.";
    QTest::newRow("period in x") << "wheel"
                                 << "-1"
                                 << "2*x" << 0
                                 << "The period P = 2*x cannot be read: unknown name \"x\" at "
                                    "position 3 (the period is a number, with no variable).";
    QTest::newRow("empty period")
        << "wheel"
        << "-1"
        << "" << 0 << "The period P is empty: type a number or a formula such as 2*pi.";
    // The lowest radius is the one quoted: cos(t) already reaches zero at pi/2, but the sentence
    // names -1 at t = pi.
    QTest::newRow("wheel not positive")
        << "road"
        << "cos(t)"
        << "" << 0
        << "The wheel r(t) = cos(t) is not positive for every t: r = -1.000000 at t = 3.141593.";
    // The lowest radius is named, found between the nodes.
    QTest::newRow("wheel negative in part of the turn")
        << "road"
        << "0.5+sin(t)"
        << "" << 0
        << "The wheel r(t) = 0.5+sin(t) is not positive for every t: r = -0.5000000 at t = "
           "4.712389.";
    // The radius is positive at every other angle and infinite only at t = pi, so this must be
    // found as a missing value and not as a radius that is too small.
    QTest::newRow("wheel with a pole")
        << "road"
        << "1/(t-pi)^2"
        << "" << 0 << "The wheel r(t) = 1/(t-pi)^2 has no finite value at t = 3.141593.";
    QTest::newRow("wheel in x") << "road"
                                << "x"
                                << "" << 0
                                << "The wheel r(t) = x cannot be read: unknown name \"x\" at "
                                   "position 1 (the wheel r(t) is a formula in t).";
    // -sqrt|x| turns the wheel by at most 4 sqrt(P / 2) a period, however high it is raised: 4
    // here.
    QTest::newRow("no shift closes")
        << "close"
        << "-sqrt(abs(x))"
        << "2" << 1
        << "No shift d closes the wheel after 1 period: even raised until it nearly touches the "
           "axle, the road turns the wheel by only 4.000000 rad a period, short of the 6.283185 "
           "rad that it needs.";
    // The road and the period are both readable here; it is the count of 0 that is refused.
    QTest::newRow("close after no period")
        << "close"
        << "cos(x)"
        << "2*pi" << 0 << "The wheel can close only after 1 period or more.";
    // The road's missing value is reported as it would be for Make the wheel, not as a shift that
    // could not be found.
    QTest::newRow("close a road without a value")
        << "close"
        << "sqrt(x)"
        << "2" << 3 << "The road y(x) = sqrt(x) has no finite value at x = -1.000000.";
    // 2 + 500 * 7 = 3502 characters. The sentence gives the length and does not quote the formula.
    QTest::newRow("thousands of characters")
        << "wheel"
        << "-1" + QString("-cos(x)").repeated(500) << "2*pi" << 0
        << "The road y(x) is too long to read: 3502 characters, at most 1000.";
}

// Each row must end in an exception of the program's own error class; another type would not be
// caught here and would fail the test.
void TestRoadsWheelsTexts::badInput() {
    QFETCH(QString, button);
    QFETCH(QString, formula);
    QFETCH(QString, period);
    QFETCH(int, periods);
    QFETCH(QString, message);
    try {
        run(button, formula, period, periods, ".");
        // QFAIL records the failure and returns from the function, so a row that is accepted
        // cannot pass unnoticed.
        QFAIL("no error");
    } catch (const BumpwalkError& e) {
        QCOMPARE(QString::fromStdString(e.message()), message);
    }
}

// Both sides of the promise are in the table: the exact text that is written, and a road and shift
// from which the values can be computed again.
void TestRoadsWheelsTexts::shiftedRoadReadsAsTheRoadLessTheShift_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<double>("shift");
    QTest::addColumn<QString>("text");
    // The shift is written with all the digits needed to read back the same double,
    // 3.1622776601683795, and not with the seven of the result lines.
    QTest::newRow("cosine") << "cos(x)" << std::sqrt(10.0) << "cos(x) - 3.1622776601683795";
    // The last operator binds tighter than the minus added after it.
    QTest::newRow("power of a sign") << "2^-x" << 0.5 << "2^-x - 0.5";
    // A negative shift is written as a sum: taking away -2.25 becomes "+ 2.25".
    QTest::newRow("raised") << "-x^2-1" << -2.25 << "-x^2-1 + 2.25";
    // Blanks at the end are dropped before the shift is added. A small shift comes out in exponent
    // form, 1e-07, which the reader must accept.
    QTest::newRow("blanks after") << "-abs(x)  " << 1e-7 << "-abs(x) - 1e-07";
    // A shift of zero leaves the text as it was, with no "- 0" after it.
    QTest::newRow("no shift") << "-1" << 0.0 << "-1";
}

// Compares the text, then reads it back and compares values, since a text can look right and still
// bind wrongly. For 2^-x and 0.5 at x = 0 the value must be 1 - 0.5 = 0.5, not 2^-0.5 = 0.707.
void TestRoadsWheelsTexts::shiftedRoadReadsAsTheRoadLessTheShift() {
    QFETCH(QString, road);
    QFETCH(double, shift);
    QFETCH(QString, text);
    const std::string shifted = shiftedRoadText(road.toStdString(), shift);
    QCOMPARE(QString::fromStdString(shifted), text);
    const Expression original(ExpressionKind::Road, road.toStdString());
    const Expression reread(ExpressionKind::Road, shifted);
    for (const double x : {-2.5, -0.3, 0.0, 0.7, 3.0}) {
        // QCOMPARE's tolerance is relative, so the sample points must stay away from the zeros of
        // the shifted roads; a new row has to keep to that.
        QCOMPARE(reread(x), original(x) - shift);
    }
}

// Runs every example through the action that suits its shape. An exception from either action
// fails the test, so each one must be readable and make a pair that closes.
void TestRoadsWheelsTexts::everyExampleMakesItsPair() {
    QStringList names;
    for (const RoadWheelExample& example : roadWheelExamples()) {
        // The name is taken with its length, so the text need not end in a zero byte.
        names << QString::fromUtf8(example.name.data(), qsizetype(example.name.size()));
        // Each example gets its own parameter values, shared with the action so that its formulas
        // can use them.
        auto values = std::make_shared<ParameterValues>(exampleParameters(example));
        const PairOutcome outcome = example.shape == TypedCurve::Road
                                        ? makeTheWheel(example.formula, example.period, ".", values)
                                        : makeTheRoad(example.formula, ".", values);
        QVERIFY(outcome.pair.closing().closes);
        // A road needs a typed period, while a wheel's period follows from its turn. So the period
        // is empty exactly when the example is a wheel.
        QCOMPARE(example.period.empty(), example.shape == TypedCurve::Wheel);
    }
    // These names must be present, but the list may hold others. The elements are plain string
    // literals, so each pass makes a new QString, and the loop takes it by value.
    for (const QString name :
         {"Square on catenaries", "Triangle on catenaries", "Hexagon on catenaries",
          "Ellipse about a focus", "Cosine road", "|sin| road", "Straight ramps"}) {
        QVERIFY2(names.contains(name), qPrintable(name));
    }
}

// The kind travels through the table as an int and is turned back into an ExpressionKind in
// messages(). Position 0 marks a fault of the whole text, such as an empty one, since places in
// the text count from 1.
void TestRoadsWheelsTexts::messages_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");

    const int road = int(ExpressionKind::Road);
    const int wheel = int(ExpressionKind::Wheel);
    const int period = int(ExpressionKind::Period);
    // The frame of every road sentence about a text that cannot be read. Its final full stop is
    // here, so the reasons in the rows go without one.
    const QString cannot = "The road y(x) = %1 cannot be read: %2.";
    const auto row = [&](const char* name, const QString& text, int position,
                         const QString& reason) {
        // arg with two texts replaces both markers in one pass, so a marker inside the formula
        // would not be filled by the reason.
        QTest::newRow(name) << road << text << position << cannot.arg(text, reason);
    };
    row("missing parenthesis", "cos(x", 6, "missing \")\" at position 6");
    // Blanks count towards the position: 2 + 5 + 2 = 9 characters, so the place is 10. Two
    // parentheses are open, but only one is reported.
    row("missing parenthesis after blanks", "  (x+(1  ", 10, "missing \")\" at position 10");
    row("missing operand", "2+", 3, "missing operand at position 3");
    row("missing operand in parentheses", "x*(2+)", 6,
        "missing operand before \")\" at position 6");
    // Nothing follows the parenthesis, so the missing operand is reported before the missing ")".
    row("opened and nothing", "(", 2, "missing operand at position 2");
    row("sign alone", "-", 2, "missing operand at position 2");
    row("unexpected operator", "x+*2", 3, "unexpected operator \"*\" at position 3");
    // A second sign in a row is refused, though a sign after the power, as in 2^-x, can be read.
    row("two signs", "--x", 2, "unexpected operator \"-\" at position 2");
    row("operator first", "*x", 1, "unexpected operator \"*\" at position 1");
    row("product without *", "2x", 2, "missing operator before \"x\" at position 2");
    row("two numbers", "2 3", 3, "missing operator before \"3\" at position 3");
    row("function after a number", "2cos(x)", 2, "missing operator before \"cos\" at position 2");
    row("parenthesis after a constant", "pi(2)", 3, "missing operator before \"(\" at position 3");
    row("closing too many", "cos(x))", 7, "\")\" without a matching \"(\" at position 7");
    row("no argument", "cos()", 5, "missing argument of cos at position 5");
    // The position is that of the function's name, not of the argument, because the name is what
    // lacks its parentheses.
    row("function without parentheses", "cos x", 1,
        "cos without its argument in parentheses at position 1 (write cos(x))");
    row("unknown name", "foo(x)", 1, "unknown name \"foo\" at position 1");
    // The parser library's own names must not leak into the accepted formulas; where there is a
    // counterpart, the sentence suggests it.
    row("muparser's constant", "2*_pi", 3, "unknown name \"_pi\" at position 3 (write pi)");
    row("muparser's log", "log(x)", 1,
        "unknown name \"log\" at position 1 (ln is the natural logarithm, log10 the common one)");
    row("muparser's sum", "sum(x)", 1, "unknown name \"sum\" at position 1");
    // The variable of the other curve gets a hint about which variable belongs here. A name that
    // means nothing, such as y in the next row, gets none.
    row("the wheel's variable", "x*t", 3,
        "unknown name \"t\" at position 3 (the road y(x) is a formula in x)");
    row("no implicit variable", "x+y", 3, "unknown name \"y\" at position 3");
    // The number is quoted up to where it breaks off, "1.5e", without the sign that follows.
    row("broken exponent", "1.5e+x", 1, "\"1.5e\" is not a number at position 1");
    row("letter in a number", "2e", 1, "\"2e\" is not a number at position 1");
    row("number too large", "1e400", 1, "the number \"1e400\" is too large at position 1");
    // "2.5" is a whole number by itself, so ".3" counts as a second number with no operator before
    // it, at position 4.
    row("two points", "2.5.3", 4, "missing operator before \".3\" at position 4");
    row("decimal comma", "2,5*x", 2,
        "unexpected \",\" at position 2 (decimals are written with a point, as in 2.5)");
    // Assignment, comparison, condition and strings are part of the parser library's language;
    // from here on the rows make sure that a formula cannot use them.
    row("assignment", "x=3", 2, "unexpected \"=\" at position 2");
    row("comparison", "x<2", 2, "unexpected \"<\" at position 2");
    row("condition", "x?1:2", 2, "unexpected \"?\" at position 2");
    // The double quote is itself shown between single quotes, as the usual double ones would make
    // it unreadable.
    row("string", "\"a\"", 1, "unexpected '\"' at position 1");
    // Positions count characters, not bytes.
    row("letter beyond ASCII", "x*\u00e9", 3, "unexpected \"\u00e9\" at position 3");
    // A character that cannot be seen is named by its code point. The escape takes exactly four
    // hexadecimal digits, so the 1 after it is a character of its own.
    row("invisible character", "x+\u00a01", 3, "unexpected character U+00A0 at position 3");
    QTest::newRow("wheel in x") << wheel << "2*x" << 3
                                << "The wheel r(t) = 2*x cannot be read: unknown name \"x\" at "
                                   "position 3 (the wheel r(t) is a formula in t).";
    QTest::newRow("period with a variable")
        << period << "t" << 1
        << "The period P = t cannot be read: unknown name \"t\" at position 1 (the period is a "
           "number, with no variable).";
    QTest::newRow("empty road") << road << "" << 0
                                << "The road y(x) is empty: type a formula in x.";
    // Blanks alone count as empty, so the user is asked for a formula instead of being told of a
    // missing operand at some position.
    QTest::newRow("blank wheel") << wheel << "   " << 0
                                 << "The wheel r(t) is empty: type a formula in t.";
    QTest::newRow("empty period")
        << period << "" << 0 << "The period P is empty: type a number or a formula such as 2*pi.";
    // One character over the limit of 1000. The length is tested before the content, or this text
    // would be an unknown name.
    QTest::newRow("too long")
        << road << QString("x").repeated(1001) << 0
        << "The road y(x) is too long to read: 1001 characters, at most 1000.";
}

// Only constructs the expression, with no road or wheel, since reading the text is already enough
// to raise these errors. The sentence and the position are compared apart, because faults of the
// whole text have no place in their sentence.
void TestRoadsWheelsTexts::messages() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, message);
    try {
        const Expression expression(ExpressionKind(kind), text.toStdString());
        QFAIL(qPrintable("read as a formula: " + text));
    } catch (const ExpressionError& e) {
        QCOMPARE(QString::fromStdString(expressionMessage(e.fault())), message);
        QCOMPARE(int(e.position()), position);
    }
}

// A search that ran out of steps is named, never taken for a result.
void TestRoadsWheelsTexts::searchThatRanOut() {
    // The fault is filled in by hand, so the sentences can be compared without an input that
    // exhausts a search. The kind of formula is left at its default, which the sentence shows to
    // be the road.
    RoadWheelFault fault;
    fault.kind = RoadWheelFaultKind::SearchExhausted;
    fault.formula = "-2-cos(x)";
    fault.shift = 0.5;
    fault.search = RoadWheelSearch::Shift;
    // A shift other than zero is written into the quoted formula, so the reader sees the road that
    // was being computed and not only the one typed.
    QCOMPARE(QString::fromStdString(roadWheelMessage(fault, ".")),
             "The road y(x) = -2-cos(x) - 0.5 cannot be computed: the search for the shift that "
             "closes its wheel ran out of steps before it settled.");
    // The same fault is used again, so each field that differs must be set anew. A shift left at
    // 0.5 would add " - 0.5" to the wheel's formula.
    fault.formulaKind = ExpressionKind::Wheel;
    fault.formula = "2+sin(t)";
    fault.shift = 0;
    fault.search = RoadWheelSearch::Turn;
    QCOMPARE(QString::fromStdString(roadWheelMessage(fault, ".")),
             "The wheel r(t) = 2+sin(t) cannot be computed: the search for the length of its road "
             "ran out of steps before it settled.");
}

// Writes the program's main function. It needs only the class's declaration, so the test defined
// after it is run like the others.
QTEST_MAIN(TestRoadsWheelsTexts)
void TestRoadsWheelsTexts::pluralsInEnglish_data() {
    // Only the count changes between the rows; the shift is fixed in the test.
    QTest::addColumn<int>("periods");
    QTest::addColumn<QString>("line");
    QTest::newRow("one") << 1
                         << "Shift d = 2.500000: the road y(x) \u2212 d closes the wheel after 1 "
                            "period.";
    QTest::newRow("two") << 2
                         << "Shift d = 2.500000: the road y(x) \u2212 d closes the wheel after 2 "
                            "periods.";
}

// Without Qt's translations, a text with plural forms is the English of its source.
void TestRoadsWheelsTexts::pluralsInEnglish() {
    QFETCH(int, periods);
    QFETCH(QString, line);
    // Calls the line's writer directly, without a search. The count picks the singular or the
    // plural, and 2.5 is padded to seven significant digits, 2.500000.
    QCOMPARE(QString::fromStdString(shiftLine(2.5, periods, ".")), line);
}

#include "tst_roadswheelstexts.moc"
