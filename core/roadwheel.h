// Roads and the wheels that roll on them with the axle level: from a typed road its wheel, from a
// typed wheel its road, whether the wheel closes, the shift of the road that makes it close, and
// whether the wheel cuts into the road. The roads-and-wheels page draws and rolls what this
// computes; nothing here draws.
//
// The geometry, in the page's units with y up: the axle moves along y = 0; the road is y = f(x),
// below the axle (f < 0); the wheel is r(t) in polar coordinates about the axle, t the wheel's
// angle measured from the spoke that points straight down when the axle is at x = 0.
// - Road -> wheel: t(x) = integral from 0 to x of dx / (-f), and r(t(x)) = -f(x). The road is
//   typed as one period, x from -P/2 to P/2, and repeated.
// - Wheel -> road: x(t) = integral from 0 to t of r dt, and f(x(t)) = -r(t). One turn of the
//   wheel, t from 0 to 2 pi, is one period of the road, x from 0 to P = x(2 pi).
// - With the axle at X the wheel has turned by T(X) = t(X): its contact point is its spoke at
//   angle T(X), and its spoke at angle s points at (s - T(X)) counterclockwise from straight
//   down, reaching (X + r(s) sin(s - T(X)), -r(s) cos(s - T(X))). A growing X turns the wheel
//   clockwise, the sense of rolling to the right.
// Integrals are Boost.Math's Gauss-Kronrod quadrature, roots Boost.Math's TOMS 748 and extrema
// Boost.Math's Brent minimiser, each with a limit on its steps (core/searches.h); formulas are read
// by muparser (core/expression.h). The one-period tables and their interpolation are in
// core/periodtable.h, the search for cuts in core/wheelcut.h, the closing shift in
// core/closingshift.h.
//
// Every function that reads user input throws ExpressionError for a formula that cannot be read,
// RoadWheelError (core/roadwheelfault.h) for one that reads but gives no road or wheel; the page
// puts their faults into words.
#pragma once

#include "core/expression.h"
#include "core/formulabounds.h"
#include "core/roadwheelfault.h"
#include "core/wheelcut.h"

#include <optional>
#include <string_view>
#include <vector>

// A point in the page's units, y up, the axle's line at y = 0.
struct PlanePoint {
    double x = 0;
    double y = 0;
};

// Which of the two the user typed.
enum class TypedCurve { Road, Wheel };

struct WheelClosing {
    // One turn of the wheel takes a whole number of periods: 2 pi / t(P) is within 1e-9 (relative)
    // of the whole number `periods`, and that number is at least 1.
    bool closes = false;
    int periods = 0;
    // 2 pi / t(P), the periods one turn takes.
    double periodsPerTurn = 0;
};

// A road and its wheel, kept as dense tables (1024 nodes a period, cubic Hermite between them with
// the exact slopes dt/dx = 1/r) together with the typed formula for exact values: fine enough that
// a drawing is exact to far better than a tenth of a pixel. Copies are independent; a RoadWheel
// is not thread-safe (its formula is evaluated in place).
class RoadWheel {
public:
    // The wheel of the road y = road(x) - shift, one period from -P/2 to P/2, repeated. Throws
    // RoadWheelError when the road has no finite value, or is not below the axle, somewhere in the
    // period; when P is not a finite number from 1e-300 to 1e300; when the turn per period is too
    // large or too small to compute (beyond 1e300 or below 1e-300).
    static RoadWheel fromRoad(const Expression& road, double period, double shift = 0);
    // The road of the wheel r = wheel(t), t from 0 to 2 pi. Throws RoadWheelError when the wheel
    // has no finite value, or is not positive, somewhere in the turn, or when its road's period
    // would lie beyond 1e-300 to 1e300.
    static RoadWheel fromWheel(const Expression& wheel);

    TypedCurve shape() const { return shape_; }
    // The period P of the road.
    double period() const { return period_; }
    // Where the period's table starts: -P/2 for a typed road, 0 for a typed wheel.
    double periodStart() const { return x0_; }
    // t(P): the wheel's turn, in radians, while the axle moves by one period.
    double turnPerPeriod() const { return turn_; }
    // The smallest and largest radius of the wheel: the road's highest y is -minRadius(), its
    // lowest -maxRadius().
    double minRadius() const { return rhoMin_; }
    double maxRadius() const { return rhoMax_; }

    const WheelClosing& closing() const { return closing_; }
    const WheelCut& cut() const { return cut_; }
    // The cut again, with its bound proven (findWheelCut in core/wheelcut.h): the same search,
    // then the branch and bound, which may meet a deeper cut. A tenth of a second to seconds,
    // where cut() takes milliseconds: for a caller that can wait. Throws RoadWheelError when a
    // search runs out of steps, and Stopped when the computation is asked to stop.
    WheelCut provenCut() const;

    // The wheel's turn T(X) with its axle at (X, 0), for any X (T(0) = 0 for a typed road).
    double turnAt(double axleX) const;
    // The wheel's radius at its angle s, for any s.
    double wheelRadius(double angle) const;
    // The road's y at x, for any x.
    double roadY(double x) const;
    // Where the wheel with its axle at (X, 0) touches the road: (X, roadY(X)).
    PlanePoint contactPoint(double axleX) const;

    // The wheel's outline with its axle at (X, 0): the spokes from s = T(X) - pi to T(X) + pi in
    // order, so the curve is closed when the wheel closes (first and last point equal). At least
    // 2048 points a turn; a jump of the radius (a road with a step) is a radial segment.
    std::vector<PlanePoint> wheelOutline(double axleX) const;
    // The road from x = from to x = to (from < to) as a polyline through the table's nodes, its
    // ends included; a step of the road is a vertical segment. Over more than `mostNodes` nodes,
    // every second, fourth... node; over more periods than that, the ends alone.
    static constexpr double mostRoadNodes = 65536;
    std::vector<PlanePoint> road(double from, double to, double mostNodes = mostRoadNodes) const;
    // The parts of the wheel, with its axle at (X, 0), that lie below the road: each a closed
    // polygon (the last point joins the first), along the wheel's outline under the road and back
    // along the road. Empty where the wheel only touches the road. The roads back share
    // `mostCutRoadNodes` nodes between them, so that a wheel with many cuts, each over many
    // periods, does not take millions of points (and their memory) to draw.
    static constexpr double mostCutRoadNodes = 262144;
    std::vector<std::vector<PlanePoint>> cutRegions(double axleX) const;

private:
    RoadWheel(TypedCurve shape, const Expression& formula, double shift);

    void buildFromRoad(double period);
    void buildFromWheel();
    void finish();

    double typedValue(double v) const { return formula_(v) - shift_; }
    double radiusAtX(double x) const;
    double radiusAtT(double s) const;
    // t of x and x of t within the one period of the tables.
    double tableTurn(double x) const;
    double tableX(double t) const;
    // The road's radius from the uniform grid (cubic Lagrange), for the search for cuts.
    double gridRadius(double x) const;
    // Per piece of the grid, a bound below every value gridRadius gives there.
    std::vector<double> gridLows() const;
    // T(x) by quadrature from the nearest node of a typed road's table, or from the table where
    // its cubic holds the quadrature's turn; the table's own turn for a typed wheel, whose road is
    // made from it.
    double exactTurn(double x) const;
    // A typed road's T(x) by quadrature from the nearer node of x's interval.
    double integratedTurn(double x) const;
    // Whether the turn in a typed road's node interval k is integrated rather than taken from the
    // table's cubic: found at the first use, and kept.
    bool integratesTurn(std::size_t k) const;
    // Bounds of the road's radius and of its slope over [from, to] within the one period, and over
    // any [a, b] (see CutGeometry::radiusBounds).
    SlopeBounds pieceBounds(double from, double to) const;
    SlopeBounds radiusBounds(double a, double b) const;
    // The bounds of the typed formula, where they hold the tables' radii, and over the whole
    // period.
    void makeBounds();
    // The depth of the wheel's spoke s below the road, exactly, with the axle at X.
    double depth(double axleX, double turn, double angle) const;
    // The same depth as the search for cuts judges it: the spoke named by the road's point it
    // touches, with the turns there and at the axle by quadrature where the table's turn strays
    // (exactTurn). Near a corner of a typed road the table's turn is off by more than the cut's
    // tolerance.
    double searchedDepth(double axleX, double angle) const;
    struct Spoke {
        double angle;
        double radius;
    };
    std::vector<Spoke> spokes(double from, double to, int fewestPerTurn, int mostPerTurn) const;
    WheelClosing findClosing() const;
    WheelCut findCut();
    // The search for cuts over the tables, proving its bound when `prove` is set.
    WheelCut searchCut(bool prove) const;

    TypedCurve shape_;
    Expression formula_;
    double shift_;
    double period_ = 0;
    double turn_ = 0;
    double x0_ = 0;
    double t0_ = 0;
    double rhoMin_ = 0;
    double rhoMax_ = 0;
    // One period's nodes: x, t and the radius -f(x) = r(t); the road's nodes are evenly spaced in
    // x, the wheel's in t.
    std::vector<double> xs_;
    std::vector<double> ts_;
    std::vector<double> rhos_;
    // The road's radius on an even grid in x with one node beyond each end of the period.
    std::vector<double> grid_;
    double gridStep_ = 0;
    // Per node interval of a typed road, where its turn comes from, once a search has asked: the
    // quadrature costs as much as the interval's own integral, and most intervals are never asked
    // about.
    enum class TurnSource : unsigned char { Unknown, Table, Quadrature };
    mutable std::vector<TurnSource> turnSources_;
    std::optional<FormulaBounds> bounds_;
    SlopeBounds periodBounds_;
    WheelClosing closing_;
    WheelCut cut_;
};

// The period typed as a formula: its value. Throws ExpressionError or RoadWheelError when it is
// not a finite number from 1e-300 to 1e300.
double readPeriod(std::string_view text);
// The same with the names of `parameters` bound to their values (see Expression).
double readPeriod(std::string_view text, ParameterTable parameters);
