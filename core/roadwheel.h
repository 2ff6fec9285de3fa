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
// Integrals are Boost.Math's adaptive Gauss-Kronrod quadrature, roots Boost.Math's TOMS 748 and
// extrema Boost.Math's Brent minimiser; formulas are read by muparser (core/expression.h).
//
// Every function that reads user input throws a BumpwalkError (ExpressionError for a formula that
// cannot be read, RoadWheelError for one that reads but gives no road or wheel) whose message()
// is a sentence for the error box, with its numbers in the given decimal separator.
#pragma once

#include "core/expression.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A formula that reads but makes no road or wheel: the road reaches the axle, the wheel is not
// positive, a value or the period is not finite, no shift closes the wheel.
class RoadWheelError : public BumpwalkError {
public:
    using BumpwalkError::BumpwalkError;
};

// A point in the page's units, y up, the axle's line at y = 0.
struct LabPoint {
    double x = 0;
    double y = 0;
};

// Which of the two the user typed.
enum class LabShape { Road, Wheel };

struct LabClosing {
    // One turn of the wheel takes a whole number of periods: 2 pi / t(P) is within 1e-9 (relative)
    // of the whole number `periods`, and that number is at least 1.
    bool closes = false;
    int periods = 0;
    // 2 pi / t(P), the periods one turn takes.
    double periodsPerTurn = 0;
};

// Found by a search of the wheel's lower half at 128 axle positions a period (up to 512 for a
// wheel that turns more than once a period), against the road's cubic grid, with every deepest
// place refined by Brent's method on the exact road: a cut too narrow to show between the search's
// spokes and positions can go unseen.
struct LabCrash {
    // Some point of the wheel lies below the road, by more than 1e-9 of the wheel's largest
    // radius, at some position of the axle.
    bool cuts = false;
    // How far the wheel reaches below the road at its worst: the largest vertical distance from
    // a point of the wheel up to the road above it.
    double depth = 0;
    // The axle's x where the cut is deepest, in [0, P); of equally deep cuts (within 1e-9 of the
    // largest radius), the first.
    double axleX = 0;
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
    static RoadWheel fromRoad(const Expression& road, double period, std::string_view separator,
                              double shift = 0);
    // The road of the wheel r = wheel(t), t from 0 to 2 pi. Throws RoadWheelError when the wheel
    // has no finite value, or is not positive, somewhere in the turn, or when its road's period
    // would lie beyond 1e-300 to 1e300.
    static RoadWheel fromWheel(const Expression& wheel, std::string_view separator);

    LabShape shape() const { return shape_; }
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

    const LabClosing& closing() const { return closing_; }
    const LabCrash& crash() const { return crash_; }

    // The wheel's turn T(X) with its axle at (X, 0), for any X (T(0) = 0 for a typed road).
    double turnAt(double axleX) const;
    // The wheel's radius at its angle s, for any s.
    double wheelRadius(double angle) const;
    // The road's y at x, for any x.
    double roadY(double x) const;
    // Where the wheel with its axle at (X, 0) touches the road: (X, roadY(X)).
    LabPoint contactPoint(double axleX) const;

    // The wheel's outline with its axle at (X, 0): the spokes from s = T(X) - pi to T(X) + pi in
    // order, so the curve is closed when the wheel closes (first and last point equal). At least
    // 2048 points a turn; a jump of the radius (a road with a step) is a radial segment.
    std::vector<LabPoint> wheelOutline(double axleX) const;
    // The road from x = from to x = to (from < to) as a polyline through the table's nodes, its
    // ends included; a step of the road is a vertical segment.
    std::vector<LabPoint> road(double from, double to) const;
    // The parts of the wheel, with its axle at (X, 0), that lie below the road: each a closed
    // polygon (the last point joins the first), along the wheel's outline under the road and back
    // along the road. Empty where the wheel only touches the road.
    std::vector<std::vector<LabPoint>> cutRegions(double axleX) const;

private:
    RoadWheel(LabShape shape, const Expression& formula, double shift);

    void buildFromRoad(double period, std::string_view separator);
    void buildFromWheel(std::string_view separator);
    void finish();

    double typedValue(double v) const { return formula_(v) - shift_; }
    double radiusAtX(double x) const;
    double radiusAtT(double s) const;
    // t of x and x of t within the one period of the tables.
    double tableTurn(double x) const;
    double tableX(double t) const;
    // The road's radius from the uniform grid (cubic Lagrange), for the crash search.
    double gridRadius(double x) const;
    // The depth of the wheel's spoke s below the road, exactly, with the axle at X.
    double depth(double axleX, double turn, double angle) const;
    struct Spoke {
        double angle;
        double radius;
    };
    std::vector<Spoke> spokes(double from, double to, int fewestPerTurn, int mostPerTurn) const;
    LabClosing findClosing() const;
    LabCrash findCrash() const;

    LabShape shape_;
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
    LabClosing closing_;
    LabCrash crash_;
};

// The period typed as a formula: its value. Throws ExpressionError or RoadWheelError when it is
// not a finite number from 1e-300 to 1e300.
double readPeriod(std::string_view text, std::string_view separator);

// The three lines of the results text for a road and its wheel, such as
//   One period turns the wheel by 1.570796 rad (90.0000°).
//   The wheel closes after 4 periods.
//   The wheel touches the road at one point only.
// or, for the second and third,
//   The wheel does not close: one turn takes 2.374113 periods.
//   The wheel cuts into the road by up to 2.380 at x = 12.345.
// Numbers are rounded to 12 significant digits before they are written, so that Linux and Windows
// write the same text.
std::vector<std::string> resultLines(const RoadWheel& pair, std::string_view separator);
// Shift d = 3.162278: the road y(x) − d closes the wheel after 3 periods.
std::string shiftLine(double shift, int periods, std::string_view separator);
// Road period P = 10.882796 (one turn of the wheel).
std::string roadPeriodLine(double period, std::string_view separator);
// The road's text shifted down by d, for the road field: "cos(x) - 3.1622776601683795" (the
// shortest decimal that reads back as d, with a point). The text reads as (text) - d.
std::string shiftedRoadText(std::string_view road, double shift);

// What one of the page's buttons gives: the pair to draw and roll, the results text, and after
// "Make it close" the shift and the shifted road's text (otherwise shift 0 and an empty text).
struct LabOutcome {
    RoadWheel pair;
    std::vector<std::string> lines;
    double shift = 0;
    std::string roadText;
};

// "Make the wheel": the road's and the period's texts as typed.
LabOutcome makeTheWheel(std::string_view road, std::string_view period, std::string_view separator);
// "Make the road": the wheel's text as typed. The first line is roadPeriodLine.
LabOutcome makeTheRoad(std::string_view wheel, std::string_view separator);
// "Make it close": the shift d that makes the road y(x) - d close the wheel after `periods`
// periods (1 or more), found by TOMS 748 on a bracket widened from the road's highest point. The
// road may reach the axle before it is shifted. Throws RoadWheelError when no d gives it (a road
// whose turn stays below 2 pi / N even when it nearly touches the axle). The first line is
// shiftLine.
LabOutcome makeItClose(std::string_view road, std::string_view period, int periods,
                       std::string_view separator);

// The page's "Examples": a typed road with its period, or a typed wheel (period empty).
struct LabExample {
    std::string_view name;
    LabShape shape;
    std::string_view formula;
    std::string_view period;
};
std::span<const LabExample> labExamples();
