// Roads and their wheels as the core makes them: the square's wheel is a square, the cut regions
// lie between the wheel and the road, the faults of formulas that make no pair, and the searches
// that run out of steps.
#include "core/closingshift.h"
#include "core/roadwheel.h"
#include "core/searches.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

double relativeError(double value, double exact) {
    return std::abs(value - exact) / std::abs(exact);
}

RoadWheel wheelOf(const char* road, const char* period) {
    return RoadWheel::fromRoad(Expression(ExpressionKind::Road, road), readPeriod(period));
}

} // namespace

class TestRoadWheel : public QObject {
    Q_OBJECT
private slots:
    void theSquareIsASquare();
    void cutRegionsLieBetweenTheWheelAndTheRoad();
    void cutRegionNarrowerThanTheRoadsNodes();
    void manyCutsOverManyPeriodsShareTheirRoadsNodes();
    void noRedAtTheCornersOfARoadThatOnlyTouches();
    void cutsThatSharpen_data();
    void cutsThatSharpen();
    void cutsAtCusps_data();
    void cutsAtCusps();
    void faults_data();
    void faults();
    void closingShiftOfTheCosineRoad();
    void searchesThatRunOutSaySo();
    void aRoadFarBelowItsAxleEndsItsCutSearch();
};

// The square's wheel from its road is the square of half side 25: its radius is 25 / cos of the
// angle from the nearest side's middle, and it turns by atan(sinh(X / 25)) on the first bump.
void TestRoadWheel::theSquareIsASquare() {
    const RoadWheel pair = wheelOf("-25*cosh(x/25)", "2*25*asinh(1)");
    for (int i = -400; i <= 400; ++i) {
        const double s = i * pi / 200 + 0.001;
        const double fromSide = s - pi / 2 * std::round(s / (pi / 2));
        QVERIFY2(relativeError(pair.wheelRadius(s), 25 / std::cos(fromSide)) <= 1e-11,
                 qPrintable(QString("s = %1").arg(s)));
    }
    for (int i = -50; i <= 50; ++i) {
        const double x = 25 * std::asinh(1.0) * i / 50;
        QVERIFY(std::abs(pair.turnAt(x) - std::atan(std::sinh(x / 25))) <= 1e-12);
    }
    // The road, each piece a catenary, and a vertical corner at each joint of pieces.
    const std::vector<PlanePoint> road = pair.road(-100, 100);
    QVERIFY(road.size() > 4 * 1024);
    for (std::size_t i = 1; i < road.size(); ++i) {
        QVERIFY(road[i].x >= road[i - 1].x);
    }
    QCOMPARE(road.front().x, -100.0);
    QCOMPARE(road.back().x, 100.0);
    QVERIFY(std::abs(pair.roadY(100) - -25 * std::cosh((100 - 2 * 44.068679350977151) / 25)) <=
            1e-9);
    // The outline: every point 25 from the axle across the nearest side, never nearer.
    for (const PlanePoint& p : pair.wheelOutline(10)) {
        const double turn = pair.turnAt(10);
        const double u = p.x - 10;
        // In the wheel's own frame, turned back by the wheel's turn.
        const double across = std::max(std::abs(u * std::cos(turn) - p.y * std::sin(turn)),
                                       std::abs(u * std::sin(turn) + p.y * std::cos(turn)));
        QVERIFY(std::abs(across - 25) <= 1e-9);
    }
}

// At the deepest cut the triangle's red region lies inside the wheel and below the road, and its
// depth is the cut's.
void TestRoadWheel::cutRegionsLieBetweenTheWheelAndTheRoad() {
    const RoadWheel pair = wheelOf("-25*cosh(x/25)", "2*25*asinh(tan(pi/3))");
    const WheelCut& crash = pair.cut();
    const std::vector<std::vector<PlanePoint>> regions = pair.cutRegions(crash.axleX);
    QCOMPARE(regions.size(), std::size_t{1});
    double deepest = 0;
    for (const PlanePoint& p : regions.front()) {
        QVERIFY(p.y <= pair.roadY(p.x) + 1e-9);
        deepest = std::max(deepest, pair.roadY(p.x) - p.y);
        // Inside the wheel: no farther from the axle than the wheel in that direction.
        const double angle = pair.turnAt(crash.axleX) + std::atan2(p.x - crash.axleX, -p.y);
        QVERIFY(std::hypot(p.x - crash.axleX, p.y) <= pair.wheelRadius(angle) + 1e-9);
    }
    QVERIFY2(std::abs(deepest - crash.depth) <= 1e-3, qPrintable(QString::number(deepest)));
    // Lying flat on a piece the triangle touches the road.
    QVERIFY(pair.cutRegions(0).empty());
}

void TestRoadWheel::cutRegionNarrowerThanTheRoadsNodes() {
    // Far along this road a region's two crossings lie closer together than the road's nodes:
    // the region is the wheel's part alone, with no road point between them.
    const RoadWheel pair = wheelOf("-exp(x) - 24.07920874198489", "2*25*asinh(1)");
    for (const std::vector<PlanePoint>& region : pair.cutRegions(47263130.013747826)) {
        QVERIFY(region.size() >= 2);
    }
}

// The wheel of -1 - 1e6 x^2 reaches a million times farther than its axle's height: half a turn
// of it cuts the road some 900 times, each cut over thousands of periods. Each cut's road back
// alone would take 65536 nodes, 40 million points together (640 MB, and most of a second to
// make); they share a budget instead, and each cut still closes along the road.
void TestRoadWheel::manyCutsOverManyPeriodsShareTheirRoadsNodes() {
    const RoadWheel pair = wheelOf("-1-1e6*x^2", "2");
    const std::vector<std::vector<PlanePoint>> regions = pair.cutRegions(0.3);
    QVERIFY(regions.size() > 800);
    std::size_t points = 0;
    for (const std::vector<PlanePoint>& region : regions) {
        points += region.size();
        QVERIFY(region.size() >= 2);
    }
    // The wheel's parts take a point a spoke, 2048 to 8192 spokes a turn; two road points a
    // node at most, where the nodes of neighbouring periods meet.
    QVERIFY2(double(points) <= 8192 + 2 * RoadWheel::mostCutRoadNodes + 4 * double(regions.size()),
             qPrintable(QString::number(points)));
}

// The road -1 - |sin x| has a corner at every multiple of pi, where the tables' turn strays from
// the quadrature's: its wheel only touches, and no position of the axle shows a cut region, over
// the corners and between them.
void TestRoadWheel::noRedAtTheCornersOfARoadThatOnlyTouches() {
    const RoadWheel pair = wheelOf("-1-abs(sin(x))", "2*25*asinh(tan(pi/6))");
    QVERIFY(!pair.cut().cuts);
    std::vector<double> axles;
    for (int k = 0; k <= 1000; ++k) {
        axles.push_back(3 * pair.period() * k / 1000);
    }
    // The corners of a period, from -P/2 to P/2, in three periods.
    for (int period = 0; period < 3; ++period) {
        for (int corner = -4; corner <= 4; ++corner) {
            for (int j = -5; j <= 5; ++j) {
                axles.push_back(period * pair.period() + corner * pi + j * 1e-3);
            }
        }
    }
    for (const double axleX : axles) {
        QVERIFY2(pair.cutRegions(axleX).empty(), qPrintable(QString("X = %1").arg(axleX)));
    }
}

// Roads whose cuts grow sharper: steps ever higher at the period's ends, corners there ever
// sharper, and waves ever more frequent, up to a thousand in one period, whose cut the search
// follows wave by wave; and roads whose wheel only touches however fast it turns. Each proves its
// bound. (Ten and a hundred thousand waves take seconds: bench/bench_cuts.cpp.) The depths are
// independent of the program: a step's height in closed form; for the waves a dense scan of the
// axle's and the spoke's places over one wave with the closed-form turn, 2 / (k sqrt 3) atan(tan(k
// x / 2) / sqrt 3), its deepest point zoomed in on with mpmath at 30 digits (negative: no cut).
void TestRoadWheel::cutsThatSharpen_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("period");
    QTest::addColumn<double>("depth");
    // The first place in [0, P) where the cut is deepest: a step's cut as the axle nears the
    // step at x = 1/2; each wave's cut at the first of its two mirror images, in the first wave.
    QTest::addColumn<double>("place");
    // A step of e^(a/2) - e^(-a/2) = 2 sinh(a/2).
    for (const double a : {1.0, 3.0, 6.0}) {
        QTest::addRow("step of -exp(%g*x)", a)
            << QString("-exp(%1*x)").arg(a) << "1" << 2 * std::sinh(a / 2) << 0.5;
    }
    QTest::newRow("10 waves") << "-2-cos(10*x)"
                              << "2*pi" << 1.9236575901138435 << 0.26962;
    QTest::newRow("100 waves") << "-2-cos(100*x)"
                               << "2*pi" << 1.9992463299330624 << 0.027006;
    QTest::newRow("1000 waves") << "-2-cos(1000*x)"
                                << "2*pi" << 1.9999924642558365 << 0.0027006;
    QTest::newRow("2.4 turns a period, touching") << "-0.001-abs(sin(x))"
                                                  << "pi" << -1.0 << 0.0;
    QTest::newRow("6.8 turns a period, touching") << "-1e-9-abs(sin(x))"
                                                  << "pi" << -1.0 << 0.0;
    QTest::newRow("a corner at the period's ends, touching") << "-1-abs(x)"
                                                             << "2" << -1.0 << 0.0;
    QTest::newRow("step of -exp(10*x)") << "-exp(10*x)"
                                        << "1" << 2 * std::sinh(5.0) << 0.5;
    // Corners at the period's ends ever sharper, the slopes there 2, 4 and 8: the turn is
    // atan(x) in closed form, the deepest points from tests/core/cutreference.py.
    QTest::newRow("corners of slope 2") << "-1-x^2"
                                        << "2" << 0.19632514363471931 << 0.27911512973655761;
    QTest::newRow("corners of slope 4") << "-1-x^2"
                                        << "4" << 2.7514905030052481 << 0.51496334157564227;
    QTest::newRow("corners of slope 8") << "-1-x^2"
                                        << "8" << 14.696098439234863 << 1.3724548436007187;
}

void TestRoadWheel::cutsThatSharpen() {
    QFETCH(QString, road);
    QFETCH(QString, period);
    QFETCH(double, depth);
    QFETCH(double, place);
    const RoadWheel pair = wheelOf(road.toStdString().c_str(), period.toStdString().c_str());
    const WheelCut cut = pair.cut();
    QCOMPARE(cut.cuts, depth > 0);
    // The bound holds the independent depth and closes on the depth found, or on its printed
    // digits: no cut is deeper. Proving it finds the same cut.
    const WheelCut proven = pair.provenCut();
    const double unit = std::min(1.0, pair.maxRadius());
    QVERIFY2(proven.bound >= depth, qPrintable(QString::number(proven.bound, 'g', 17)));
    QVERIFY2(proven.bound <= std::max(cutThreshold * unit, cut.depth + cutPrecision * unit) ||
                 std::round(proven.bound * 1000) == std::round(cut.depth * 1000),
             qPrintable(QString::number(proven.bound, 'g', 17)));
    QCOMPARE(proven.depth, cut.depth);
    QCOMPARE(proven.axleX, cut.axleX);
    QVERIFY(std::isinf(cut.bound));
    if (depth > 0) {
        QVERIFY2(relativeError(cut.depth, depth) <= 1e-8,
                 qPrintable(QString::number(cut.depth, 'g', 17)));
        // To the four digits the results print.
        QVERIFY2(relativeError(cut.axleX, place) <= 5e-5,
                 qPrintable(QString::number(cut.axleX, 'g', 17)));
    }
}

// Cusps at the road's top, ever sharper, high and low, on periods long and short, where the
// depth has a kink along the places whose wheel point reaches the cusp and falls off from it as a
// root of the distance: each cut has two mirror images, at X and P - X, equally deep. Independent
// depths and places from tests/core/cutreference.py, which follows the kinks: the depth to 1e-8,
// the place the first image's (of equally deep cuts the first in [0, P)) to 1e-6, both to the
// digits the results print, and the bound holds the depth and proves its three decimals.
void TestRoadWheel::cutsAtCusps_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("period");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("place");
    QTest::newRow("square root") << "-1-abs(x)^0.5"
                                 << "2" << 0.16552381879817157 << 0.45714634583313973;
    QTest::newRow("fourth root") << "-1-abs(x)^0.25"
                                 << "2" << 0.40311495819318877 << 0.46786250137336172;
    QTest::newRow("square root, period 1") << "-1-abs(x)^0.5"
                                           << "1" << 0.16552381879817157 << 0.45714636587039692;
    QTest::newRow("fourth root, period 1") << "-1-abs(x)^0.25"
                                           << "1" << 0.40311495819318832 << 0.46786248827782728;
    QTest::newRow("fourth root, period 4") << "-1-abs(x)^0.25"
                                           << "4" << 0.40311495819318965 << 0.46786248319659229;
    QTest::newRow("square root, 2 below the axle")
        << "-2-abs(x)^0.5"
        << "3" << 0.17287718775455829 << 0.64102100299288978;
    QTest::newRow("square root, 0.5 below the axle")
        << "-0.5-abs(x)^0.5"
        << "2" << 0.15416095702399968 << 0.33098816583551205;
    QTest::newRow("square root, 1e-9 below the axle")
        << "-sqrt(abs(x))-1e-9"
        << "2" << 0.081064657025925635 << 0.10365671439038548;
    QTest::newRow("square root, 1e-9 below the axle, period 4")
        << "-sqrt(abs(x))-1e-9"
        << "4" << 0.081064657025925843 << 0.10365671627140394;
    QTest::newRow("cube root") << "-1-abs(x)^(1/3)"
                               << "2" << 0.3063302257932925 << 0.47908391232565739;
    QTest::newRow("fourth root, 0.5 below the axle")
        << "-0.5-abs(x)^0.25"
        << "3" << 0.39789490214353607 << 0.3757730834032067;
    QTest::newRow("tenth root") << "-1-abs(x)^0.1"
                                << "2" << 0.65584591583328655 << 0.37195177446152172;
}

void TestRoadWheel::cutsAtCusps() {
    QFETCH(QString, road);
    QFETCH(QString, period);
    QFETCH(double, depth);
    QFETCH(double, place);
    const RoadWheel pair = wheelOf(road.toStdString().c_str(), period.toStdString().c_str());
    const WheelCut cut = pair.cut();
    QVERIFY(cut.cuts);
    QVERIFY2(relativeError(cut.depth, depth) <= 1e-8,
             qPrintable(QString::number(cut.depth, 'g', 17)));
    QVERIFY2(relativeError(cut.axleX, place) <= 1e-6,
             qPrintable(QString::number(cut.axleX, 'g', 17)));
    // The four significant digits the results print.
    QCOMPARE(QString::number(cut.axleX, 'g', 4), QString::number(place, 'g', 4));
    QCOMPARE(QString::number(cut.depth, 'g', 4), QString::number(depth, 'g', 4));
    const WheelCut proven = pair.provenCut();
    QVERIFY2(proven.bound >= depth, qPrintable(QString::number(proven.bound, 'g', 17)));
    QCOMPARE(std::round(proven.bound * 1000), std::round(depth * 1000));
    QCOMPARE(proven.depth, cut.depth);
    QCOMPARE(proven.axleX, cut.axleX);
}

void TestRoadWheel::faults_data() {
    // The button's texts: a road and its period, or a wheel (period empty).
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("at");
    QTest::addColumn<double>("value");

    QTest::newRow("road reaching the axle")
        << "x"
        << "2*25*asinh(1)" << int(RoadWheelFaultKind::ReachesTheAxle) << 25 * std::asinh(1.0)
        << 25 * std::asinh(1.0);
    QTest::newRow("road without a value")
        << "ln(x)-5"
        << "2" << int(RoadWheelFaultKind::NoFiniteValue) << -1.0 << 0.0;
    QTest::newRow("negative period")
        << "-1"
        << "1-2" << int(RoadWheelFaultKind::PeriodNotPositive) << 0.0 << -1.0;
    QTest::newRow("period too small")
        << "-1"
        << "1e-310" << int(RoadWheelFaultKind::PeriodTooSmall) << 0.0 << 1e-310;
    QTest::newRow("wheel not positive") << "cos(t)"
                                        << "" << int(RoadWheelFaultKind::NotPositive) << pi << -1.0;
}

void TestRoadWheel::faults() {
    QFETCH(QString, formula);
    QFETCH(QString, period);
    QFETCH(int, kind);
    QFETCH(double, at);
    QFETCH(double, value);
    try {
        if (period.isEmpty()) {
            RoadWheel::fromWheel(Expression(ExpressionKind::Wheel, formula.toStdString()));
        } else {
            wheelOf(formula.toStdString().c_str(), period.toStdString().c_str());
        }
        QFAIL("no fault");
    } catch (const RoadWheelError& e) {
        const RoadWheelFault& fault = e.fault();
        QCOMPARE(int(fault.kind), kind);
        QVERIFY2(std::abs(fault.at - at) <= 1e-9 * std::max(1.0, std::abs(at)),
                 qPrintable(QString::number(fault.at, 'g', 17)));
        QVERIFY2(std::abs(fault.value - value) <= 1e-9 * std::max(1.0, std::abs(value)),
                 qPrintable(QString::number(fault.value, 'g', 17)));
        QCOMPARE(QString::fromStdString(fault.formula),
                 period.isEmpty() || kind < int(RoadWheelFaultKind::PeriodNotFinite) ? formula
                                                                                     : period);
    }
}

// cos(x) - d turns the wheel by 2 pi / sqrt(d^2 - 1) a period: d = sqrt(N^2 + 1) closes it after
// N periods; a turn of more than 2 pi a period is out of reach of the road that stays below.
void TestRoadWheel::closingShiftOfTheCosineRoad() {
    const Expression road(ExpressionKind::Road, "cos(x)");
    for (int n = 1; n <= 12; ++n) {
        const double shift = closingShift(road, 2 * pi, n);
        QVERIFY2(relativeError(shift, std::sqrt(n * n + 1.0)) <= 1e-10,
                 qPrintable(QString("N = %1: %2").arg(n).arg(shift, 0, 'g', 17)));
    }
    try {
        closingShift(road, 2 * pi, 0);
        QFAIL("closed after no period");
    } catch (const RoadWheelError& e) {
        QCOMPARE(e.fault().kind, RoadWheelFaultKind::TooFewPeriods);
    }
}

// Each search given too few steps says that it did not settle; given enough, that it did.
void TestRoadWheel::searchesThatRunOutSaySo() {
    const auto bump = [](double x) { return -(x - 0.3) * (x - 0.3); };
    QVERIFY(!maximise(bump, -1, 1, 3).settled);
    const ExtremumOutcome top = maximise(bump, -1, 1, 100);
    QVERIFY(top.settled);
    QVERIFY(std::abs(top.at - 0.3) <= 1e-7);

    const auto cubic = [](double x) { return x * x * x - 2; };
    QVERIFY(!findRoot(cubic, 0, 2, -2, 6, 2).settled);
    const RootOutcome root = findRoot(cubic, 0, 2, -2, 6, 100);
    QVERIFY(root.settled);
    QVERIFY(relativeError(root.at, std::cbrt(2.0)) <= 1e-13);

    // 1 / sqrt|x| closes in on its singularity by halving: a few pieces are not enough.
    const auto singular = [](double x) { return 1 / std::sqrt(std::abs(x)); };
    QVERIFY(!integrate(singular, 0, 1, 1e-13, 8).settled);
    const IntegralOutcome whole = integrate(singular, 0, 1, 1e-13, 4000);
    QVERIFY(whole.settled);
    QVERIFY2(relativeError(whole.value, 2) <= 1e-10,
             qPrintable(QString::number(whole.value, 'g', 17)));
}

// So far below the axle that the wheel turns by a hair a period: the spokes' periods are counted
// in numbers too large to step by one, and the search for a cut still ends.
void TestRoadWheel::aRoadFarBelowItsAxleEndsItsCutSearch() {
    const RoadWheel pair = wheelOf("-6e+60", "2*25*asinh(1)");
    QVERIFY(!pair.cut().cuts);
}

QTEST_MAIN(TestRoadWheel)
#include "tst_roadwheel.moc"
