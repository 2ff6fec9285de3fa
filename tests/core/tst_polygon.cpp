// Polygon wheels of any number of sides on their roads: the wheel's numbers, the road's rows, the
// exact rolling, the corners, and the triangle's cut.
#include "core/catenary.h"
#include "core/numbertext.h"
#include "core/polygon.h"

#include <QList>
#include <QPoint>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Real pi = std::numbers::pi_v<Real>;
// The wheel rests at (51, 133) in the 193 rows of the picture; the road's top is on row 158.
const Point rest{51, 133};
constexpr int pictureWidth = 585;

QString fixed3(Real value) {
    return QString::fromStdString(formatFixed(value, 3, 0, "."));
}

// The gap between the road and the outline of the wheel centred at x, in every quarter of a column
// the wheel spans.
QList<std::pair<Real, Real>> gaps(const PolygonRoad& road, Real x) {
    QList<std::pair<Real, Real>> found;
    const Real reach = std::ceil(road.numbers().R);
    const std::vector<RealPoint> outline = road.corners(x);
    for (Real column = x - reach; column <= x + reach; column += 0.25L) {
        if (const std::optional<Real> bottom = outlineBottomRow(outline, column)) {
            found.push_back({column, road.roadRow(column) - *bottom});
        }
    }
    return found;
}

} // namespace

class TestPolygon : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void numbersSolveTheCatenaryEquations();
    void fewerThanThreeSidesIsNoPolygon();
    void roadRows_data();
    void roadRows();
    void turnsExactly_data();
    void turnsExactly();
    void cornersAtRest_data();
    void cornersAtRest();
    void touchesTheRoadAtOnePoint_data();
    void touchesTheRoadAtOnePoint();
    void theTriangleCutsIntoItsRoad();
};

void TestPolygon::numbers_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<QStringList>("figures");
    // side, R, H, S, A, C
    QTest::newRow("triangle") << 3 << QStringList{"86.603", "50.000", "25.000",
                                                  "43.301", "32.924", "25.000"};
    // The first page's bump.
    QTest::newRow("square") << 4 << QStringList{"50.000", "35.355", "10.355",
                                                "25.000", "22.034", "25.000"};
    QTest::newRow("hexagon") << 6 << QStringList{"28.868", "28.868", "3.868",
                                                 "14.434", "13.733", "25.000"};
    QTest::newRow("octagon") << 8 << QStringList{"20.711", "27.060", "2.060",
                                                 "10.355", "10.080", "25.000"};
    QTest::newRow("dodecagon") << 12 << QStringList{"13.397", "25.882", "0.882",
                                                    "6.699",  "6.621",  "25.000"};
}

void TestPolygon::numbers() {
    QFETCH(int, sides);
    QFETCH(QStringList, figures);
    const PolygonNumbers n = polygonNumbers(sides);
    QCOMPARE(n.sides, sides);
    QCOMPARE((QStringList{fixed3(n.side), fixed3(n.R), fixed3(n.H), fixed3(n.S), fixed3(n.A),
                          fixed3(n.C)}),
             figures);
}

void TestPolygon::numbersSolveTheCatenaryEquations() {
    // The bump of half width A under C = r is H high with the half arc length S: what the second
    // page solves for.
    for (int sides = fewestSides; sides <= 24; ++sides) {
        const PolygonNumbers n = polygonNumbers(sides);
        QVERIFY(std::fabs(CatenaryHeight(n.A, n.C) - n.H) < 1e-15L);
        QVERIFY(std::fabs(CatenaryArcLength(n.A, n.C) - n.S) < 1e-15L);
    }
}

void TestPolygon::fewerThanThreeSidesIsNoPolygon() {
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, polygonNumbers(2));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, PolygonRoad(0, rest));
}

void TestPolygon::roadRows_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("lowestRow");
    // The road's lowest pixel lies Trunc(r cosh(d / r)) below the axle for the column nearest to a
    // cusp, within a row of H below the top.
    QTest::newRow("triangle") << 3 << 182;
    QTest::newRow("square") << 4 << 168;
    QTest::newRow("pentagon") << 5 << 163;
    QTest::newRow("hexagon") << 6 << 161;
    QTest::newRow("octagon") << 8 << 160;
    QTest::newRow("dodecagon") << 12 << 158;
}

void TestPolygon::roadRows() {
    QFETCH(int, sides);
    QFETCH(int, lowestRow);
    const PolygonRoad road(sides, rest);
    const PolygonNumbers& n = road.numbers();
    int lowest = 0;
    for (int x = 0; x < pictureWidth; ++x) {
        lowest = std::max(lowest, road.roadPixelRow(x));
        QVERIFY(road.roadPixelRow(x) >= 158);
    }
    QCOMPARE(lowest, lowestRow);
    QVERIFY(std::fabs(Real(lowest - 158) - n.H) <= 1);
    // Every piece's centre is an apex on row 158, a cusp A to either side on row 133 + R.
    for (int k = -2; k < 20; ++k) {
        const Real centre = Real(rest.x) + Real(k) * 2 * n.A;
        QVERIFY(std::fabs(road.roadRow(centre) - 158) < 1e-12L);
        QVERIFY(std::fabs(road.roadRow(centre + n.A) - (133 + n.R)) < 1e-12L);
        QVERIFY(std::fabs(road.roadRow(centre - n.A) - (133 + n.R)) < 1e-12L);
        if (centre >= 0 && centre < pictureWidth) {
            QCOMPARE(road.roadPixelRow(truncToInt(centre)), 158);
        }
    }
}

void TestPolygon::turnsExactly_data() {
    QTest::addColumn<int>("sides");
    for (const int sides : {3, 4, 5, 6, 8, 12}) {
        QTest::addRow("%d sides", sides) << sides;
    }
}

void TestPolygon::turnsExactly() {
    QFETCH(int, sides);
    const PolygonRoad road(sides, rest);
    const Real A = road.numbers().A;
    const Real step = 2 * pi / Real(sides);
    for (int k = 0; k < 12; ++k) {
        const Real centre = Real(rest.x) + Real(k) * 2 * A;
        // Flat on every piece's centre, a corner down on every cusp: 2 pi / n per bump.
        QVERIFY(std::fabs(road.turnAt(centre) - Real(k) * step) < 1e-15L);
        QVERIFY(std::fabs(road.turnAt(centre + A) - (Real(k) + 0.5L) * step) < 1e-15L);
        QVERIFY(std::fabs(road.turnAt(centre + A - 1e-9L) - road.turnAt(centre + A + 1e-9L)) <
                1e-9L);
    }
}

void TestPolygon::cornersAtRest_data() {
    QTest::addColumn<int>("sides");
    QTest::addColumn<QList<QPoint>>("corners");
    // Corner 0 the lower right one, then clockwise on the screen; the bottom side lies on the
    // road's top, row 158, and offsets that are whole only within rounding truncate toward the
    // centre.
    QTest::newRow("triangle") << 3 << QList<QPoint>{{94, 158}, {8, 158}, {51, 83}};
    QTest::newRow("square") << 4 << QList<QPoint>{{76, 158}, {26, 158}, {26, 108}, {76, 109}};
    QTest::newRow("hexagon") << 6 << QList<QPoint>{{65, 158}, {37, 158}, {23, 133},
                                                   {37, 108}, {65, 108}, {79, 133}};
}

void TestPolygon::cornersAtRest() {
    QFETCH(int, sides);
    QFETCH(QList<QPoint>, corners);
    const PolygonRoad road(sides, rest);
    QList<QPoint> got;
    for (const Point& p : road.cornerPixels(rest)) {
        got << QPoint(p.x, p.y);
    }
    QCOMPARE(got, corners);
    for (const RealPoint& p : road.corners(200.5L)) {
        QVERIFY(std::fabs(std::sqrt((p.x - 200.5L) * (p.x - 200.5L) + (p.y - 133) * (p.y - 133)) -
                          road.numbers().R) < 1e-12L);
    }
}

void TestPolygon::touchesTheRoadAtOnePoint_data() {
    QTest::addColumn<int>("sides");
    for (const int sides : {4, 5, 6, 8, 12}) {
        QTest::addRow("%d sides", sides) << sides;
    }
}

void TestPolygon::touchesTheRoadAtOnePoint() {
    QFETCH(int, sides);
    const PolygonRoad road(sides, rest);
    const Real A = road.numbers().A;
    // Across a whole bump, and through the next cusp. The road under a wheel that rolls exactly is
    // as steep where it touches as the wheel's side: right below the centre.
    for (Real x = Real(rest.x); x <= Real(rest.x) + 2 * A + 1; x += 0.75L) {
        QVERIFY(std::fabs(road.roadRow(x) - outlineBottomRow(road.corners(x), x).value()) < 1e-12L);
        for (const auto& [column, gap] : gaps(road, x)) {
            const bool apart = std::fabs(column - x) >= 0.5L;
            QVERIFY2(apart ? gap > 1e-6L : gap > -1e-12L,
                     qPrintable(
                         QString("the wheel at %1, column %2").arg(double(x)).arg(double(column))));
        }
    }
    for (int x = rest.x; x < pictureWidth; ++x) {
        QVERIFY(road.cutPixels(x).empty());
    }
}

void TestPolygon::theTriangleCutsIntoItsRoad() {
    const PolygonRoad road(3, rest);
    const Real A = road.numbers().A;
    Real deepest = 0;
    for (Real x = Real(rest.x); x <= Real(rest.x) + 2 * A; x += 0.125L) {
        for (const auto& gap : gaps(road, x)) {
            deepest = std::max(deepest, -gap.second);
        }
    }
    QVERIFY2(deepest > 2.35L && deepest < 2.4L, qPrintable(QString::number(double(deepest))));

    // Lying flat on a piece it touches the road; rolled on, its corners cut into the bumps beside.
    QVERIFY(road.cutPixels(rest.x).empty());
    int cutFrames = 0;
    for (int x = rest.x; x < pictureWidth; ++x) {
        const std::vector<Point> cut = road.cutPixels(x);
        cutFrames += cut.empty() ? 0 : 1;
        for (const Point& p : cut) {
            QVERIFY(Real(p.y) > road.roadRow(p.x));
            QVERIFY(Real(p.y) <= outlineBottomRow(road.corners(x), p.x).value());
        }
    }
    QVERIFY(cutFrames > 100);
}

QTEST_MAIN(TestPolygon)
#include "tst_polygon.moc"
