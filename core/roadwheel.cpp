#include "core/roadwheel.h"

#include "core/intervals.h"
#include "core/parts.h"
#include "core/periodtable.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

using namespace periodtable;

namespace {

// The turn closes after N periods when 2 pi / t(P) is this close (relative) to the whole number N:
// far above the tables' error, far below anything a typed road misses by.
constexpr double closingTolerance = 1e-9;

// Periods, turns and road lengths beyond these cannot be divided into the tables' nodes and
// wrapped into one period in double precision.
constexpr double smallest = 1e-300;
constexpr double largest = 1e300;

// Whether a period is one the tables can hold; `text` is the period as typed, or empty for one
// given as a number.
void checkPeriod(double value, std::string_view text) {
    const auto fault = [&](RoadWheelFaultKind kind) {
        return RoadWheelError({kind, ExpressionKind::Period, std::string(text), 0, 0, value, 0, 0,
                               RoadWheelSearch::Turn});
    };
    if (!std::isfinite(value)) {
        throw fault(RoadWheelFaultKind::PeriodNotFinite);
    }
    if (value <= 0) {
        throw fault(RoadWheelFaultKind::PeriodNotPositive);
    }
    if (value < smallest) {
        throw fault(RoadWheelFaultKind::PeriodTooSmall);
    }
    if (value > largest) {
        throw fault(RoadWheelFaultKind::PeriodTooLarge);
    }
}

// Calls each(j, formula) for j from 0 to count - 1, the range in parts, each part on a thread of
// its own, the first with `formula` and the others with copies of it (a formula evaluates in
// place): the same values and faults as one after the other on one formula.
template <class Each> void inPartsOf(std::size_t count, const Expression& formula, Each each) {
    inParts(count, 64, [&](std::size_t from, std::size_t to) {
        const std::optional<Expression> copy =
            from == 0 ? std::nullopt : std::optional<Expression>(formula);
        const Expression& own = copy ? *copy : formula;
        for (std::size_t j = from; j < to; ++j) {
            each(j, own);
        }
    });
}

} // namespace

RoadWheel::RoadWheel(TypedCurve shape, const Expression& formula, double shift)
    : shape_(shape), formula_(formula), shift_(shift) {}

RoadWheel RoadWheel::fromRoad(const Expression& road, double period, double shift) {
    RoadWheel pair(TypedCurve::Road, road, shift);
    pair.buildFromRoad(period);
    pair.finish();
    return pair;
}

RoadWheel RoadWheel::fromWheel(const Expression& wheel) {
    RoadWheel pair(TypedCurve::Wheel, wheel, 0);
    pair.buildFromWheel();
    pair.finish();
    return pair;
}

void RoadWheel::buildFromRoad(double period) {
    checkPeriod(period, {});
    period_ = period;
    x0_ = -period / 2;
    const double step = period / nodes;
    const std::vector<double> ys = nodeValues(formula_, shift_, x0_, step);
    const auto [topX, topY] =
        highest([this](double x) { return typedValue(x); }, ys, x0_, step, formula_, shift_);
    if (topY >= -touchTolerance * dropNear(ys, x0_, step, topX, topY)) {
        throw roadWheelError(RoadWheelFaultKind::ReachesTheAxle, formula_, shift_, topX, topY);
    }
    xs_.resize(nodes + 1);
    rhos_.resize(nodes + 1);
    for (int k = 0; k <= nodes; ++k) {
        xs_[k] = x0_ + k * step;
        rhos_[k] = -ys[k];
    }
    // Between the nodes the road is checked where the quadrature looks.
    const auto slowness = [this](const Expression& formula) {
        return [this, &formula](double x) {
            const double y = formula(x) - shift_;
            if (!std::isfinite(y)) {
                throw roadWheelError(RoadWheelFaultKind::NoFiniteValue, formula, shift_, x);
            }
            if (y >= 0) {
                throw roadWheelError(RoadWheelFaultKind::ReachesTheAxle, formula, shift_, x, y);
            }
            return 1 / -y;
        };
    };
    // From the middle node out: to the right, then to the left.
    constexpr int middle = nodes / 2;
    const auto intervalOfStep = [](std::size_t j) {
        return static_cast<int>(j) < middle ? middle + static_cast<int>(j)
                                            : nodes - 1 - static_cast<int>(j);
    };
    std::vector<double> parts(nodes);
    inPartsOf(nodes, formula_, [&](std::size_t j, const Expression& formula) {
        const int k = intervalOfStep(j);
        parts[j] = nodeIntegral(slowness(formula), xs_[k], xs_[k + 1], formula, shift_);
    });
    ts_.assign(nodes + 1, 0);
    for (std::size_t j = 0; j < parts.size(); ++j) {
        const int k = intervalOfStep(j);
        if (k >= middle) {
            ts_[k + 1] = ts_[k] + parts[j];
        } else {
            ts_[k] = ts_[k + 1] - parts[j];
        }
    }
    t0_ = ts_.front();
    turn_ = ts_.back() - ts_.front();
    if (!(turn_ <= largest)) {
        throw roadWheelError(RoadWheelFaultKind::TurnTooLarge, formula_, shift_);
    }
    if (turn_ < smallest) {
        throw roadWheelError(RoadWheelFaultKind::TurnTooSmall, formula_, shift_);
    }
    grid_.assign(rhos_.begin(), rhos_.end());
}

void RoadWheel::buildFromWheel() {
    constexpr double step = twoPi / nodes;
    rhos_ = nodeValues(formula_, 0, 0, step);
    // The lowest radius is the highest of the radii negated.
    std::vector<double> negated(rhos_.size());
    std::transform(rhos_.begin(), rhos_.end(), negated.begin(), std::negate<>());
    const auto [lowT, minusR] =
        highest([this](double t) { return -typedValue(t); }, negated, 0, step, formula_, 0);
    if (-minusR <= touchTolerance * *std::max_element(rhos_.begin(), rhos_.end())) {
        throw roadWheelError(RoadWheelFaultKind::NotPositive, formula_, 0, lowT, -minusR);
    }
    ts_.resize(nodes + 1);
    for (int k = 0; k <= nodes; ++k) {
        ts_[k] = k * step;
    }
    const auto radius = [](const Expression& formula) {
        return [&formula](double t) {
            const double r = formula(t);
            if (!std::isfinite(r)) {
                throw roadWheelError(RoadWheelFaultKind::NoFiniteValue, formula, 0, t);
            }
            if (r <= 0) {
                throw roadWheelError(RoadWheelFaultKind::NotPositive, formula, 0, t, r);
            }
            return r;
        };
    };
    std::vector<double> parts(nodes);
    inPartsOf(nodes, formula_, [&](std::size_t k, const Expression& formula) {
        parts[k] = nodeIntegral(radius(formula), ts_[k], ts_[k + 1], formula, 0);
    });
    xs_.assign(nodes + 1, 0);
    for (int k = 0; k < nodes; ++k) {
        xs_[k + 1] = xs_[k] + parts[k];
    }
    period_ = xs_.back();
    if (!(period_ <= largest)) {
        throw roadWheelError(RoadWheelFaultKind::RoadTooLong, formula_, 0);
    }
    if (period_ < smallest) {
        throw roadWheelError(RoadWheelFaultKind::RoadTooShort, formula_, 0);
    }
    x0_ = 0;
    t0_ = 0;
    turn_ = twoPi;
    const double gridStep = period_ / nodes;
    grid_.resize(nodes + 1);
    for (int i = 0; i <= nodes; ++i) {
        grid_[i] = typedValue(tableTurn(i * gridStep));
    }
}

void RoadWheel::finish() {
    gridStep_ = period_ / nodes;
    // One node beyond each end, from the neighbouring periods, for the cubic's stencil.
    const double before = grid_[nodes - 1];
    const double after = grid_[1];
    grid_.insert(grid_.begin(), before);
    grid_.push_back(after);
    const auto [low, high] = std::minmax_element(rhos_.begin(), rhos_.end());
    rhoMin_ = *low;
    rhoMax_ = *high;
    closing_ = findClosing();
    cut_ = findCut();
}

double RoadWheel::tableTurn(double x) const {
    const std::size_t k =
        shape_ == TypedCurve::Road ? nodeIndex((x - x0_) / (period_ / nodes)) : intervalOf(xs_, x);
    return hermite(xs_[k], xs_[k + 1], ts_[k], ts_[k + 1], 1 / rhos_[k], 1 / rhos_[k + 1], x);
}

double RoadWheel::tableX(double t) const {
    const std::size_t k =
        shape_ == TypedCurve::Wheel ? nodeIndex((t - t0_) / (twoPi / nodes)) : intervalOf(ts_, t);
    return hermite(ts_[k], ts_[k + 1], xs_[k], xs_[k + 1], rhos_[k], rhos_[k + 1], t);
}

double RoadWheel::radiusAtX(double x) const {
    double whole = 0;
    const double u = wrap(x, x0_, period_, whole);
    return shape_ == TypedCurve::Road ? -typedValue(u) : typedValue(tableTurn(u));
}

double RoadWheel::radiusAtT(double s) const {
    double whole = 0;
    const double v = wrap(s, t0_, turn_, whole);
    return shape_ == TypedCurve::Road ? -typedValue(tableX(v)) : typedValue(v);
}

double RoadWheel::turnAt(double axleX) const {
    double whole = 0;
    const double u = wrap(axleX, x0_, period_, whole);
    return tableTurn(u) + whole * turn_;
}

double RoadWheel::wheelRadius(double angle) const {
    return radiusAtT(angle);
}

double RoadWheel::roadY(double x) const {
    return -radiusAtX(x);
}

PlanePoint RoadWheel::contactPoint(double axleX) const {
    return {axleX, roadY(axleX)};
}

double RoadWheel::gridRadius(double x) const {
    const double u = (x - x0_) / gridStep_;
    const double local = u - std::floor(u / nodes) * nodes;
    const std::size_t k = nodeIndex(local);
    const double f = local - static_cast<double>(k);
    // Cubic Lagrange through the nodes k - 1 .. k + 2 (grid_ starts one node early).
    const double* g = grid_.data() + k;
    return -g[0] * f * (f - 1) * (f - 2) / 6 + g[1] * (f + 1) * (f - 1) * (f - 2) / 2 -
           g[2] * (f + 1) * f * (f - 2) / 2 + g[3] * (f + 1) * f * (f - 1) / 6;
}

std::vector<double> RoadWheel::gridLows() const {
    // Between the nodes k + 1 and k + 2 the cubic is their chord plus f (f - 1) times a line
    // that runs from half the second difference at the one to half that at the other, |f (f - 1)|
    // at most 1/4: the cubic lies within an eighth of the larger second difference below the
    // lower node. Its rounding, a few units in the last place of the largest radius, is left
    // room for a thousand times over.
    double scale = 0;
    for (const double g : grid_) {
        scale = std::max(scale, std::abs(g));
    }
    std::vector<double> lows(grid_.size() - 3);
    for (std::size_t k = 0; k < lows.size(); ++k) {
        const double* g = grid_.data() + k;
        const double bend =
            std::max(std::abs(g[0] - 2 * g[1] + g[2]), std::abs(g[1] - 2 * g[2] + g[3]));
        lows[k] = std::min(g[1], g[2]) - bend / 8 - 1e-12 * scale;
    }
    return lows;
}

double RoadWheel::exactTurn(double x) const {
    if (shape_ == TypedCurve::Wheel) {
        return turnAt(x);
    }
    double whole = 0;
    const double u = wrap(x, x0_, period_, whole);
    const std::size_t k = nodeIndex((u - x0_) / (period_ / nodes));
    return integratesTurn(k) ? integratedTurn(x) : tableTurn(u) + whole * turn_;
}

double RoadWheel::integratedTurn(double x) const {
    double whole = 0;
    const double u = wrap(x, x0_, period_, whole);
    const std::size_t k = nodeIndex((u - x0_) / (period_ / nodes));
    // From the nearer of the interval's two nodes.
    const bool fromLeft = u - xs_[k] <= xs_[k + 1] - u;
    const double a = fromLeft ? xs_[k] : u;
    const double b = fromLeft ? u : xs_[k + 1];
    const double part = b > a
                            ? nodeIntegral([this](double v) { return 1 / -(formula_(v) - shift_); },
                                           a, b, formula_, shift_)
                            : 0;
    return (fromLeft ? ts_[k] + part : ts_[k + 1] - part) + whole * turn_;
}

bool RoadWheel::integratesTurn(std::size_t k) const {
    // The table's cubic gives the turn where it meets the quadrature at the interval's middle to
    // a few units in the last place; elsewhere (a sharp peak of 1/r) the turn is integrated.
    if (turnSources_[k] == TurnSource::Unknown) {
        const double middle = xs_[k] + (xs_[k + 1] - xs_[k]) / 2;
        const double exact = integratedTurn(middle);
        turnSources_[k] = std::abs(tableTurn(middle) - exact) > 1e-14 * (std::abs(exact) + turn_)
                              ? TurnSource::Quadrature
                              : TurnSource::Table;
    }
    return turnSources_[k] == TurnSource::Quadrature;
}

double RoadWheel::depth(double axleX, double turn, double angle) const {
    const double r = radiusAtT(angle);
    const double delta = angle - turn;
    return r * std::cos(delta) - radiusAtX(axleX + r * std::sin(delta));
}

double RoadWheel::searchedDepth(double axleX, double angle) const {
    if (shape_ == TypedCurve::Wheel) {
        return depth(axleX, turnAt(axleX), angle);
    }
    double whole = 0;
    const double v = wrap(angle, t0_, turn_, whole);
    const double u = tableX(v) + whole * period_;
    const double r = radiusAtX(u);
    const double delta = exactTurn(u) - exactTurn(axleX);
    return r * std::cos(delta) - radiusAtX(axleX + r * std::sin(delta));
}

SlopeBounds RoadWheel::pieceBounds(double from, double to) const {
    using namespace intervals;
    if (shape_ == TypedCurve::Road) {
        const SlopeBounds f = bounds_->slopes(from, to);
        return {bounds(Interval(shift_, shift_) - of(f.value)), bounds(-of(f.slope))};
    }
    // The wheel's road: the radius r(t(x)) and its slope r'(t) t'(x) = r'(t) / r, the table's
    // turn t(x) rising between its ends (checked in makeBounds), to its rounding.
    const double reach = 1e-14 * twoPi;
    const SlopeBounds r =
        bounds_->slopes(below(tableTurn(from)) - reach, above(tableTurn(to)) + reach);
    return {r.value, bounds(of(r.slope) / of(r.value))};
}

SlopeBounds RoadWheel::radiusBounds(double a, double b) const {
    using namespace intervals;
    if (!(b - a < period_)) {
        return periodBounds_;
    }
    double whole = 0;
    const double end = x0_ + period_;
    const double from = std::max(x0_, below(wrap(a, x0_, period_, whole)));
    const double to = above(b - whole * period_);
    if (to <= end) {
        return pieceBounds(from, std::min(to, end));
    }
    const SlopeBounds first = pieceBounds(from, end);
    const SlopeBounds second = pieceBounds(x0_, std::min(to - period_, end));
    const Interval radius = hull(of(first.value), of(second.value));
    // Across the seam a step has no slope.
    const Interval slope =
        rhos_.front() == rhos_.back() ? hull(of(first.slope), of(second.slope)) : entire;
    return {bounds(radius), bounds(slope)};
}

void RoadWheel::makeBounds() {
    using namespace intervals;
    bounds_ = FormulaBounds::of(formula_);
    if (!bounds_) {
        return;
    }
    // A wheel's road is bounded through the table's turn, which must rise between the nodes: so
    // it does where the cubic's end slopes are at most three times the chord's.
    if (shape_ == TypedCurve::Wheel) {
        for (int k = 0; k < nodes; ++k) {
            const double chord = (ts_[k + 1] - ts_[k]) / (xs_[k + 1] - xs_[k]);
            if (!(1 / rhos_[k] <= 3 * chord && 1 / rhos_[k + 1] <= 3 * chord)) {
                bounds_.reset();
                return;
            }
        }
    }
    Interval radius(rhos_.front(), rhos_.front());
    Interval slope = of(pieceBounds(xs_.front(), xs_.front()).slope);
    for (int k = 0; k <= nodes; ++k) {
        const SlopeBounds at = pieceBounds(xs_[k], xs_[k]);
        // The second reading of the formula must hold the first one's values.
        if (!(at.value.low <= rhos_[k] && rhos_[k] <= at.value.high)) {
            bounds_.reset();
            return;
        }
        if (k < nodes) {
            const SlopeBounds piece = pieceBounds(xs_[k], xs_[k + 1]);
            radius = hull(radius, of(piece.value));
            slope = hull(slope, of(piece.slope));
        }
    }
    periodBounds_ = {bounds(radius), bounds(rhos_.front() == rhos_.back() ? slope : entire)};
}

WheelCut RoadWheel::findCut() {
    if (shape_ == TypedCurve::Road) {
        turnSources_.assign(nodes, TurnSource::Unknown);
    }
    makeBounds();
    return searchCut(false);
}

WheelCut RoadWheel::provenCut() const {
    return searchCut(true);
}

WheelCut RoadWheel::searchCut(bool prove) const {
    CutGeometry geometry;
    geometry.period = period_;
    geometry.start = x0_;
    geometry.turn = turn_;
    geometry.minRadius = rhoMin_;
    geometry.maxRadius = rhoMax_;
    geometry.xs = xs_;
    geometry.ts = ts_;
    geometry.rhos = rhos_;
    geometry.radius = [this](double x) { return radiusAtX(x); };
    geometry.quickRadius = [this](double x) { return gridRadius(x); };
    geometry.quickLows = gridLows();
    geometry.turnAt = [this](double x) { return exactTurn(x); };
    if (bounds_) {
        geometry.radiusBounds = [this](double a, double b) { return radiusBounds(a, b); };
    }
    const std::optional<WheelCut> cut = findWheelCut(geometry, prove);
    if (!cut) {
        throw searchExhausted(RoadWheelSearch::Cut, formula_, shift_);
    }
    return *cut;
}

WheelClosing RoadWheel::findClosing() const {
    WheelClosing closing;
    closing.periodsPerTurn = twoPi / turn_;
    const double whole = std::round(closing.periodsPerTurn);
    closing.closes = whole >= 1 && whole <= std::numeric_limits<int>::max() &&
                     std::abs(closing.periodsPerTurn - whole) <= closingTolerance * whole;
    closing.periods = closing.closes ? static_cast<int>(whole) : 0;
    return closing;
}

namespace {

double periodValue(const Expression& period) {
    const double value = period();
    checkPeriod(value, period.text());
    return value;
}

} // namespace

double readPeriod(std::string_view text) {
    return periodValue(Expression(ExpressionKind::Period, text));
}

double readPeriod(std::string_view text, ParameterTable parameters) {
    return periodValue(Expression(ExpressionKind::Period, text, std::move(parameters)));
}
