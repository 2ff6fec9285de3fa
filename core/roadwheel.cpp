#include "core/roadwheel.h"

#include "core/numbertext.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double twoPi = 2 * pi;

// Nodes of the tables in one period. A power of two, so that the node spacing and the middle node
// x = 0 are exact.
constexpr int nodes = 1024;

// Each node interval is integrated to this relative accuracy; the sum over a period keeps it to
// about 1e-13.
constexpr double quadratureTolerance = 1e-13;
// Boost's Gauss-Kronrod compares the tolerance, scaled by the interval's length, with an error
// estimate that is not, and floors the estimate at twice the rounding error: below about eight
// halvings of [-1, 1] no interval can pass any more. Each node interval is therefore integrated
// as [-1, 1], and the halvings stop there; a smooth interval passes at once, one with a kink
// within halves towards it.
constexpr unsigned quadratureDepth = 8;

// The turn closes after N periods when 2 pi / t(P) is this close (relative) to the whole number N:
// far above the tables' error, far below anything a typed road misses by.
constexpr double closingTolerance = 1e-9;

// A point of the wheel lower than the road by more than this share of the largest radius cuts:
// rounding in the tables and the formula stays a thousand times below it.
constexpr double cutTolerance = 1e-9;

// A road that comes this close to the axle, relative to its depth, touches it: the wheel's radius
// would be nothing there, and the turn across it without end. Likewise a wheel's radius.
constexpr double touchTolerance = 1e-12;

// Periods, turns and road lengths beyond these cannot be divided into the tables' nodes and
// wrapped into one period in double precision.
constexpr double smallest = 1e-300;
constexpr double largest = 1e300;

// Boost's Brent minimiser takes at most half the mantissa's bits; iterations are bounded so that a
// formula that is not a number somewhere cannot keep it going.
constexpr int brentBits = std::numeric_limits<double>::digits / 2;
constexpr std::uintmax_t brentIterations = 100;

// Rounded to 12 significant digits before it is written, so that the last bits in which the
// systems' mathematical libraries differ never show.
double stable(double value) {
    if (!std::isfinite(value) || value == 0) {
        return value;
    }
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::scientific, 11);
    double rounded = value;
    std::from_chars(digits.data(), written.ptr, rounded);
    return rounded;
}

std::string number(double value, int decimals, std::string_view separator) {
    return formatFixed(stable(value), decimals, 0, separator);
}

template <class F> double integral(F f, double a, double b) {
    const double middle = a + (b - a) / 2;
    const double half = (b - a) / 2;
    return half * boost::math::quadrature::gauss_kronrod<double, 15>::integrate(
                      [&](double u) { return f(middle + half * u); }, -1.0, 1.0, quadratureDepth,
                      quadratureTolerance);
}

// The largest value of f on [a, b] and where it is.
template <class F> std::pair<double, double> maximise(F f, double a, double b) {
    std::uintmax_t iterations = brentIterations;
    const auto [at, value] = boost::math::tools::brent_find_minima([&f](double v) { return -f(v); },
                                                                   a, b, brentBits, iterations);
    return {at, -value};
}

// A root of f between a and b (in either order), where f changes sign.
template <class F> double root(F f, double a, double b, double fa, double fb) {
    if (a > b) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    std::uintmax_t iterations = brentIterations;
    const auto [low, high] = boost::math::tools::toms748_solve(
        f, a, b, fa, fb, boost::math::tools::eps_tolerance<double>(48), iterations);
    return low + (high - low) / 2;
}

// The cubic through (x0, y0) and (x1, y1) with slopes m0 and m1 there.
double hermite(double x0, double x1, double y0, double y1, double m0, double m1, double x) {
    const double h = x1 - x0;
    const double u = (x - x0) / h;
    const double v = 1 - u;
    return y0 * (1 + 2 * u) * v * v + m0 * h * u * v * v + y1 * u * u * (3 - 2 * u) -
           m1 * h * u * u * v;
}

// v as an offset into the period [start, start + length] and the whole periods before it.
double wrap(double v, double start, double length, double& whole) {
    whole = std::floor((v - start) / length);
    return std::clamp(v - whole * length, start, start + length);
}

// The node interval that u, counted in node spacings from the first node, falls into; the first
// or last one for a u outside the table or not a number.
std::size_t nodeIndex(double u) {
    if (!(u > 0)) {
        return 0;
    }
    return u < nodes - 1 ? static_cast<std::size_t>(u) : std::size_t{nodes - 1};
}

// The index of the interval [values[k], values[k + 1]] that holds v, for increasing values.
std::size_t intervalOf(const std::vector<double>& values, double v) {
    const auto above = std::upper_bound(values.begin() + 1, values.end() - 1, v);
    return static_cast<std::size_t>(above - values.begin()) - 1;
}

std::string subject(const Expression& formula, double shift) {
    return "The " + std::string(expressionName(formula.kind())) + " = " +
           (shift == 0 ? formula.text() : shiftedRoadText(formula.text(), shift));
}

RoadWheelError noFiniteValue(const Expression& formula, double shift, double at,
                             std::string_view separator) {
    return RoadWheelError(subject(formula, shift) + " has no finite value at " +
                          std::string(expressionVariable(formula.kind())) + " = " +
                          number(at, 6, separator) + ".");
}

RoadWheelError reachesTheAxle(const Expression& road, double shift, double x, double y,
                              std::string_view separator) {
    return RoadWheelError(subject(road, shift) + " reaches the axle: y = " +
                          number(y, 6, separator) + " at x = " + number(x, 6, separator) +
                          ", and the road must stay below y = 0 all along the period.");
}

// Whether a period is one the tables can hold; the message names it as `name` ("The period P =
// 2*pi").
void checkPeriod(double value, const std::string& name, std::string_view separator) {
    if (!std::isfinite(value)) {
        throw RoadWheelError(name + " has no finite value.");
    }
    if (value <= 0) {
        throw RoadWheelError(name + " is " + number(value, 6, separator) +
                             ": a period must be positive.");
    }
    if (value < smallest) {
        throw RoadWheelError(name + " is too small to compute with: a period must be at least " +
                             "1e-300.");
    }
    if (value > largest) {
        throw RoadWheelError(name + " is too large to compute with: a period must be at most " +
                             "1e300.");
    }
}

RoadWheelError notPositive(const Expression& wheel, double t, double r,
                           std::string_view separator) {
    return RoadWheelError(subject(wheel, 0) + " is not positive for every t: r = " +
                          number(r, 6, separator) + " at t = " + number(t, 6, separator) + ".");
}

// The formula's values at the nodes from `start` in steps of `step`; the first one that is not
// finite is an error.
std::vector<double> nodeValues(const Expression& formula, double shift, double start, double step,
                               std::string_view separator) {
    std::vector<double> values(nodes + 1);
    for (int k = 0; k <= nodes; ++k) {
        const double v = start + k * step;
        values[k] = formula(v) - shift;
        if (!std::isfinite(values[k])) {
            throw noFiniteValue(formula, shift, v, separator);
        }
    }
    return values;
}

// The highest of the values at the nodes, refined between its neighbours: where and how high.
template <class F>
std::pair<double, double> highest(F f, const std::vector<double>& values, double start,
                                  double step) {
    const auto k =
        static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
    const double a = start + std::max(k - 1, 0) * step;
    const double b = start + std::min(k + 1, nodes) * step;
    const auto refined = maximise(f, a, b);
    if (std::isfinite(refined.second) && refined.second > values[k]) {
        return refined;
    }
    return {start + k * step, values[k]};
}

} // namespace

RoadWheel::RoadWheel(LabShape shape, const Expression& formula, double shift)
    : shape_(shape), formula_(formula), shift_(shift) {}

RoadWheel RoadWheel::fromRoad(const Expression& road, double period, std::string_view separator,
                              double shift) {
    RoadWheel pair(LabShape::Road, road, shift);
    pair.buildFromRoad(period, separator);
    pair.finish();
    return pair;
}

RoadWheel RoadWheel::fromWheel(const Expression& wheel, std::string_view separator) {
    RoadWheel pair(LabShape::Wheel, wheel, 0);
    pair.buildFromWheel(separator);
    pair.finish();
    return pair;
}

void RoadWheel::buildFromRoad(double period, std::string_view separator) {
    checkPeriod(period, "The period P", separator);
    period_ = period;
    x0_ = -period / 2;
    const double step = period / nodes;
    const std::vector<double> ys = nodeValues(formula_, shift_, x0_, step, separator);
    const auto [topX, topY] = highest([this](double x) { return typedValue(x); }, ys, x0_, step);
    const double deepest = -*std::min_element(ys.begin(), ys.end());
    if (topY >= -touchTolerance * deepest) {
        throw reachesTheAxle(formula_, shift_, topX, topY, separator);
    }
    xs_.resize(nodes + 1);
    rhos_.resize(nodes + 1);
    for (int k = 0; k <= nodes; ++k) {
        xs_[k] = x0_ + k * step;
        rhos_[k] = -ys[k];
    }
    // Between the nodes the road is checked where the quadrature looks.
    const auto slowness = [&](double x) {
        const double y = typedValue(x);
        if (!std::isfinite(y)) {
            throw noFiniteValue(formula_, shift_, x, separator);
        }
        if (y >= 0) {
            throw reachesTheAxle(formula_, shift_, x, y, separator);
        }
        return 1 / -y;
    };
    ts_.assign(nodes + 1, 0);
    constexpr int middle = nodes / 2;
    for (int k = middle; k < nodes; ++k) {
        ts_[k + 1] = ts_[k] + integral(slowness, xs_[k], xs_[k + 1]);
    }
    for (int k = middle - 1; k >= 0; --k) {
        ts_[k] = ts_[k + 1] - integral(slowness, xs_[k], xs_[k + 1]);
    }
    t0_ = ts_.front();
    turn_ = ts_.back() - ts_.front();
    if (!(turn_ <= largest)) {
        throw RoadWheelError(subject(formula_, shift_) +
                             " turns the wheel too far in one period to be computed.");
    }
    if (turn_ < smallest) {
        throw RoadWheelError(subject(formula_, shift_) +
                             " turns the wheel too little in one period to be computed.");
    }
    grid_.assign(rhos_.begin(), rhos_.end());
}

void RoadWheel::buildFromWheel(std::string_view separator) {
    constexpr double step = twoPi / nodes;
    rhos_ = nodeValues(formula_, 0, 0, step, separator);
    // The lowest radius is the highest of the radii negated.
    std::vector<double> negated(rhos_.size());
    std::transform(rhos_.begin(), rhos_.end(), negated.begin(), std::negate<>());
    const auto [lowT, minusR] =
        highest([this](double t) { return -typedValue(t); }, negated, 0, step);
    if (-minusR <= touchTolerance * *std::max_element(rhos_.begin(), rhos_.end())) {
        throw notPositive(formula_, lowT, -minusR, separator);
    }
    ts_.resize(nodes + 1);
    for (int k = 0; k <= nodes; ++k) {
        ts_[k] = k * step;
    }
    const auto radius = [&](double t) {
        const double r = typedValue(t);
        if (!std::isfinite(r)) {
            throw noFiniteValue(formula_, 0, t, separator);
        }
        if (r <= 0) {
            throw notPositive(formula_, t, r, separator);
        }
        return r;
    };
    xs_.assign(nodes + 1, 0);
    for (int k = 0; k < nodes; ++k) {
        xs_[k + 1] = xs_[k] + integral(radius, ts_[k], ts_[k + 1]);
    }
    period_ = xs_.back();
    if (!(period_ <= largest)) {
        throw RoadWheelError(subject(formula_, 0) + " makes a road too long to be computed.");
    }
    if (period_ < smallest) {
        throw RoadWheelError(subject(formula_, 0) + " makes a road too short to be computed.");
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
    crash_ = findCrash();
}

double RoadWheel::tableTurn(double x) const {
    const std::size_t k =
        shape_ == LabShape::Road ? nodeIndex((x - x0_) / (period_ / nodes)) : intervalOf(xs_, x);
    return hermite(xs_[k], xs_[k + 1], ts_[k], ts_[k + 1], 1 / rhos_[k], 1 / rhos_[k + 1], x);
}

double RoadWheel::tableX(double t) const {
    const std::size_t k =
        shape_ == LabShape::Wheel ? nodeIndex((t - t0_) / (twoPi / nodes)) : intervalOf(ts_, t);
    return hermite(ts_[k], ts_[k + 1], xs_[k], xs_[k + 1], rhos_[k], rhos_[k + 1], t);
}

double RoadWheel::radiusAtX(double x) const {
    double whole = 0;
    const double u = wrap(x, x0_, period_, whole);
    return shape_ == LabShape::Road ? -typedValue(u) : typedValue(tableTurn(u));
}

double RoadWheel::radiusAtT(double s) const {
    double whole = 0;
    const double v = wrap(s, t0_, turn_, whole);
    return shape_ == LabShape::Road ? -typedValue(tableX(v)) : typedValue(v);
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

LabPoint RoadWheel::contactPoint(double axleX) const {
    return {axleX, roadY(axleX)};
}

double RoadWheel::depth(double axleX, double turn, double angle) const {
    const double r = radiusAtT(angle);
    const double delta = angle - turn;
    return r * std::cos(delta) - radiusAtX(axleX + r * std::sin(delta));
}

std::vector<RoadWheel::Spoke> RoadWheel::spokes(double from, double to, int fewestPerTurn,
                                                int mostPerTurn) const {
    std::vector<Spoke> found;
    found.push_back({from, radiusAtT(from)});
    const double span = to - from;
    if (!(span > 0)) {
        return found;
    }
    const double widest = twoPi / fewestPerTurn;
    // Even steps where the table's nodes lie further apart than the widest gap.
    const auto fillTo = [&](double angle) {
        const double gap = angle - found.back().angle;
        const double pieces = std::min(std::ceil(gap / widest), double{1 << 20});
        const double start = found.back().angle;
        for (int i = 1; i < static_cast<int>(pieces); ++i) {
            const double s = start + gap * i / pieces;
            found.push_back({s, radiusAtT(s)});
        }
    };
    // Over very many periods the nodes would be too many to visit: even steps only.
    constexpr double mostPeriods = 4096;
    if (span / turn_ <= mostPeriods) {
        int stride = 1;
        while (stride < nodes && nodes / stride * twoPi / turn_ > mostPerTurn) {
            stride *= 2;
        }
        // Counted from the first period, so that periods far out, where one more is no
        // different number, still end the loop.
        const double first = std::floor((from - t0_) / turn_);
        const double count = std::floor((to - t0_) / turn_) - first;
        for (int j = 0; j <= count; ++j) {
            const double offset = (first + j) * turn_;
            for (int k = 0; k <= nodes; k += stride) {
                const double s = ts_[k] + offset;
                if (s > from && s < to) {
                    fillTo(s);
                    found.push_back({s, rhos_[k]});
                }
            }
        }
    }
    fillTo(to);
    found.push_back({to, radiusAtT(to)});
    return found;
}

LabClosing RoadWheel::findClosing() const {
    LabClosing closing;
    closing.periodsPerTurn = twoPi / turn_;
    const double whole = std::round(closing.periodsPerTurn);
    closing.closes = whole >= 1 && whole <= std::numeric_limits<int>::max() &&
                     std::abs(closing.periodsPerTurn - whole) <= closingTolerance * whole;
    closing.periods = closing.closes ? static_cast<int>(whole) : 0;
    return closing;
}

LabCrash RoadWheel::findCrash() const {
    // First a search over axle positions and spokes with the road from its grid, then every
    // local maximum of the depth that reaches above the tolerance refined with the exact road.
    const double tolerance = cutTolerance * rhoMax_;
    const int positions =
        turn_ <= twoPi ? 128 : static_cast<int>(std::min(512.0, std::ceil(128 * turn_ / twoPi)));
    const double step = period_ / positions;
    // Only the lower half of the wheel can reach below the road.
    constexpr double quarter = pi / 2;
    struct Sample {
        double angle;
        double radius;
        double cosine;
        double sine;
    };
    const auto samplesOf = [](const std::vector<Spoke>& found) {
        std::vector<Sample> samples;
        samples.reserve(found.size());
        for (const Spoke& spoke : found) {
            samples.push_back(
                {spoke.angle, spoke.radius, std::cos(spoke.angle), std::sin(spoke.angle)});
        }
        return samples;
    };
    // While one period turns the wheel by little, the spokes of all positions are found once.
    const bool shared = turn_ <= 4 * pi;
    const std::vector<Sample> all =
        shared ? samplesOf(spokes(t0_ - quarter - step, t0_ + turn_ + quarter + step, 1024, 4096))
               : std::vector<Sample>{};
    std::vector<double> deepest(positions, -std::numeric_limits<double>::infinity());
    std::vector<double> deepestAngle(positions, 0);
    for (int i = 0; i < positions; ++i) {
        const double axleX = x0_ + i * step;
        const double turn = turnAt(axleX);
        const double c = std::cos(turn);
        const double s = std::sin(turn);
        const std::vector<Sample> own =
            shared ? std::vector<Sample>{}
                   : samplesOf(spokes(turn - quarter, turn + quarter, 512, 4096));
        const std::vector<Sample>& samples = shared ? all : own;
        const auto begin = std::lower_bound(samples.begin(), samples.end(), turn - quarter,
                                            [](const Sample& a, double v) { return a.angle < v; });
        for (auto it = begin; it != samples.end() && it->angle <= turn + quarter; ++it) {
            const double down = it->radius * (it->cosine * c + it->sine * s);
            // The road is nowhere higher than -rhoMin_.
            if (down <= rhoMin_) {
                continue;
            }
            const double across = it->radius * (it->sine * c - it->cosine * s);
            const double d = down - gridRadius(axleX + across);
            if (d > deepest[i]) {
                deepest[i] = d;
                deepestAngle[i] = it->angle;
            }
        }
    }
    std::vector<int> candidates;
    for (int i = 0; i < positions; ++i) {
        const double before = deepest[(i + positions - 1) % positions];
        const double after = deepest[(i + 1) % positions];
        if (deepest[i] > tolerance && deepest[i] >= before && deepest[i] >= after) {
            candidates.push_back(i);
        }
    }
    constexpr std::size_t mostCandidates = 16;
    std::sort(candidates.begin(), candidates.end(),
              [&](int a, int b) { return deepest[a] > deepest[b]; });
    candidates.resize(std::min(candidates.size(), mostCandidates));

    struct Found {
        double depth;
        double axleX;
    };
    std::vector<Found> refined;
    for (const int i : candidates) {
        const double centreX = x0_ + i * step;
        const double centreAngle = deepestAngle[i];
        const double width = 4 * twoPi / 1024 + (turnAt(centreX + step) - turnAt(centreX - step));
        const auto deepestAt = [&](double axleX) {
            const double turn = turnAt(axleX);
            const double sampled = depth(axleX, turn, centreAngle);
            const double best = maximise([&](double angle) { return depth(axleX, turn, angle); },
                                         centreAngle - width, centreAngle + width)
                                    .second;
            return std::isfinite(best) ? std::max(best, sampled) : sampled;
        };
        const auto [axleX, value] = maximise(deepestAt, centreX - step, centreX + step);
        if (std::isfinite(value)) {
            refined.push_back({value, axleX});
        }
    }
    LabCrash crash;
    for (const Found& found : refined) {
        crash.depth = std::max(crash.depth, found.depth);
    }
    crash.cuts = crash.depth > tolerance;
    if (!crash.cuts) {
        crash.depth = 0;
        return crash;
    }
    crash.axleX = period_;
    for (const Found& found : refined) {
        if (found.depth >= crash.depth - tolerance) {
            double x = found.axleX - std::floor(found.axleX / period_) * period_;
            if (x >= period_ * (1 - 1e-12)) {
                x = 0;
            }
            crash.axleX = std::min(crash.axleX, x);
        }
    }
    return crash;
}

std::vector<LabPoint> RoadWheel::wheelOutline(double axleX) const {
    const double turn = turnAt(axleX);
    std::vector<LabPoint> outline;
    for (const Spoke& spoke : spokes(turn - pi, turn + pi, 2048, 8192)) {
        const double delta = spoke.angle - turn;
        outline.push_back(
            {axleX + spoke.radius * std::sin(delta), -spoke.radius * std::cos(delta)});
    }
    return outline;
}

std::vector<LabPoint> RoadWheel::road(double from, double to) const {
    std::vector<LabPoint> points{{from, roadY(from)}};
    if (!(to > from)) {
        return points;
    }
    // At most this many nodes; beyond, every second, fourth... node.
    constexpr double mostNodes = 65536;
    const double periods = (to - from) / period_;
    if (periods <= mostNodes) {
        int stride = 1;
        while (stride < nodes && periods * nodes / stride > mostNodes) {
            stride *= 2;
        }
        const double first = std::floor((from - x0_) / period_);
        const double count = std::floor((to - x0_) / period_) - first;
        for (int j = 0; j <= count; ++j) {
            const double offset = (first + j) * period_;
            for (int k = 0; k <= nodes; k += stride) {
                const double x = xs_[k] + offset;
                if (x > from && x < to) {
                    points.push_back({x, -rhos_[k]});
                }
            }
        }
    }
    points.push_back({to, roadY(to)});
    return points;
}

std::vector<std::vector<LabPoint>> RoadWheel::cutRegions(double axleX) const {
    const double turn = turnAt(axleX);
    const double tolerance = cutTolerance * rhoMax_;
    const std::vector<Spoke> found = spokes(turn - pi / 2, turn + pi / 2, 2048, 8192);
    std::vector<double> depths(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        depths[i] = depth(axleX, turn, found[i].angle);
    }
    const auto point = [&](double angle, double radius) {
        const double delta = angle - turn;
        return LabPoint{axleX + radius * std::sin(delta), -radius * std::cos(delta)};
    };
    // Where the outline crosses the road between two spokes, one above it and one below.
    const auto crossing = [&](std::size_t above, std::size_t below) {
        const Spoke& a = found[above];
        const Spoke& b = found[below];
        if (!(depths[above] <= 0)) {
            return point(a.angle, a.radius);
        }
        const double angle = root([&](double s) { return depth(axleX, turn, s); }, a.angle, b.angle,
                                  depths[above], depths[below]);
        return point(angle, radiusAtT(angle));
    };
    std::vector<std::vector<LabPoint>> regions;
    std::size_t i = 0;
    while (i < found.size()) {
        if (!(depths[i] > tolerance)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < found.size() && depths[i] > tolerance) {
            ++i;
        }
        std::vector<LabPoint> region;
        if (start > 0) {
            region.push_back(crossing(start - 1, start));
        }
        for (std::size_t k = start; k < i; ++k) {
            region.push_back(point(found[k].angle, found[k].radius));
        }
        if (i < found.size()) {
            region.push_back(crossing(i, i - 1));
        }
        const double from = std::min(region.front().x, region.back().x);
        const double to = std::max(region.front().x, region.back().x);
        std::vector<LabPoint> back = road(from, to);
        if (region.back().x > region.front().x) {
            std::reverse(back.begin(), back.end());
        }
        // Back along the road between the two crossings, which are on the region already; a
        // region narrower than the road's nodes has no road point in between.
        if (back.size() > 2) {
            region.insert(region.end(), back.begin() + 1, back.end() - 1);
        }
        regions.push_back(std::move(region));
    }
    return regions;
}

double readPeriod(std::string_view text, std::string_view separator) {
    const Expression period(ExpressionKind::Period, text);
    const double value = period();
    checkPeriod(value, "The period P = " + period.text(), separator);
    return value;
}

std::vector<std::string> resultLines(const RoadWheel& pair, std::string_view separator) {
    const double turn = pair.turnPerPeriod();
    std::vector<std::string> lines;
    lines.push_back("One period turns the wheel by " + number(turn, 6, separator) + " rad (" +
                    number(turn * 180 / pi, 4, separator) + "\u00B0).");
    const LabClosing& closing = pair.closing();
    if (closing.closes) {
        lines.push_back("The wheel closes after " + std::to_string(closing.periods) +
                        (closing.periods == 1 ? " period." : " periods."));
    } else {
        lines.push_back("The wheel does not close: one turn takes " +
                        number(closing.periodsPerTurn, 6, separator) + " periods.");
    }
    const LabCrash& crash = pair.crash();
    if (crash.cuts) {
        lines.push_back("The wheel cuts into the road by up to " +
                        number(crash.depth, 3, separator) +
                        " at x = " + number(crash.axleX, 3, separator) + ".");
    } else {
        lines.push_back("The wheel touches the road at one point only.");
    }
    return lines;
}

std::string shiftLine(double shift, int periods, std::string_view separator) {
    return "Shift d = " + number(shift, 6, separator) +
           ": the road y(x) \u2212 d closes the wheel after " + std::to_string(periods) +
           (periods == 1 ? " period." : " periods.");
}

std::string roadPeriodLine(double period, std::string_view separator) {
    return "Road period P = " + number(period, 6, separator) + " (one turn of the wheel).";
}

std::string shiftedRoadText(std::string_view road, double shift) {
    std::string text(road.substr(0, road.find_last_not_of(" \t") + 1));
    if (shift == 0) {
        return text;
    }
    std::array<char, 32> digits{};
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(shift));
    text += shift > 0 ? " - " : " + ";
    text.append(digits.data(), written.ptr);
    return text;
}

namespace {

// The shift d that makes the road y(x) - d turn the wheel by 2 pi / N a period.
double closingShift(const Expression& road, double period, int periods,
                    std::string_view separator) {
    const double start = -period / 2;
    const double step = period / nodes;
    const std::vector<double> ys = nodeValues(road, 0, start, step, separator);
    const auto [topX, topY] = highest([&road](double x) { return road(x); }, ys, start, step);
    const double bottomY = *std::min_element(ys.begin(), ys.end());
    const double target = twoPi / periods;

    // A shift too small to keep the road below the axle turns the wheel without end.
    struct TooHigh {};
    // The turn is summed over the same node intervals, with the same quadrature, as the wheel's
    // table will be: the shift found closes the table's turn, not only a nearby one.
    const auto turn = [&](double d) {
        const auto slowness = [&](double x) {
            const double y = road(x);
            if (!std::isfinite(y)) {
                throw noFiniteValue(road, 0, x, separator);
            }
            if (!(d - y > 0)) {
                throw TooHigh{};
            }
            return 1 / (d - y);
        };
        try {
            double sum = 0;
            for (int k = 0; k < nodes; ++k) {
                sum += integral(slowness, start + k * step, start + (k + 1) * step);
            }
            return sum;
        } catch (const TooHigh&) {
            return std::numeric_limits<double>::infinity();
        }
    };
    // The turn falls as d grows. Near the axle it grows without bound for most roads, but for a
    // road whose top is a cusp (-sqrt|x|) it stays finite: then no shift may be enough.
    const auto noShift = [&](double largestTurn) {
        return RoadWheelError(
            "No shift d closes the wheel after " + std::to_string(periods) +
            (periods == 1 ? " period" : " periods") +
            ": even raised until it nearly touches the axle, the road turns the wheel by only " +
            number(largestTurn, 6, separator) + " rad a period, short of the " +
            number(target, 6, separator) + " rad that it needs.");
    };
    const double scale = std::max({std::abs(topY), topY - bottomY, period / twoPi});
    double low = topY + scale;
    double lowTurn = turn(low);
    double high = low;
    double highTurn = lowTurn;
    if (lowTurn > target) {
        // Lower the road until it turns the wheel less than it should; far enough down the turn
        // is P / d, and at last d = infinity turns it by nothing.
        for (int k = 1; highTurn > target; ++k) {
            low = high;
            lowTurn = highTurn;
            high = topY + scale * std::ldexp(1.0, k);
            highTurn = turn(high);
        }
    } else {
        // Raise it towards the axle until it turns the wheel more than it should.
        constexpr int closest = 45;
        for (int k = 1; !(lowTurn > target); ++k) {
            if (k > closest) {
                throw noShift(lowTurn);
            }
            high = low;
            highTurn = lowTurn;
            low = topY + scale * std::ldexp(1.0, -k);
            lowTurn = turn(low);
        }
    }
    // Where the road's highest point lies between the nodes and above the one found, the low end
    // may reach the axle: halve the bracket until it does not. When every shift that keeps the
    // road below the axle turns the wheel too little, the halving closes in on the top.
    for (int k = 0; std::isinf(lowTurn); ++k) {
        const double middle = low + (high - low) / 2;
        if (k == std::numeric_limits<double>::digits || middle == low || middle == high) {
            throw noShift(highTurn);
        }
        const double middleTurn = turn(middle);
        if (middleTurn > target) {
            low = middle;
            lowTurn = middleTurn;
        } else {
            high = middle;
            highTurn = middleTurn;
        }
    }
    return root([&](double d) { return turn(d) - target; }, low, high, lowTurn - target,
                highTurn - target);
}

} // namespace

LabOutcome makeTheWheel(std::string_view road, std::string_view period,
                        std::string_view separator) {
    const Expression formula(ExpressionKind::Road, road);
    const double p = readPeriod(period, separator);
    RoadWheel pair = RoadWheel::fromRoad(formula, p, separator);
    std::vector<std::string> lines = resultLines(pair, separator);
    return {std::move(pair), std::move(lines), 0, {}};
}

LabOutcome makeTheRoad(std::string_view wheel, std::string_view separator) {
    const Expression formula(ExpressionKind::Wheel, wheel);
    RoadWheel pair = RoadWheel::fromWheel(formula, separator);
    std::vector<std::string> lines{roadPeriodLine(pair.period(), separator)};
    const std::vector<std::string> rest = resultLines(pair, separator);
    lines.insert(lines.end(), rest.begin(), rest.end());
    return {std::move(pair), std::move(lines), 0, {}};
}

LabOutcome makeItClose(std::string_view road, std::string_view period, int periods,
                       std::string_view separator) {
    if (periods < 1) {
        throw RoadWheelError("The wheel can close only after 1 period or more.");
    }
    const Expression formula(ExpressionKind::Road, road);
    const double p = readPeriod(period, separator);
    const double shift = closingShift(formula, p, periods, separator);
    RoadWheel pair = RoadWheel::fromRoad(formula, p, separator, shift);
    std::vector<std::string> lines{shiftLine(shift, periods, separator)};
    const std::vector<std::string> rest = resultLines(pair, separator);
    lines.insert(lines.end(), rest.begin(), rest.end());
    return {std::move(pair), std::move(lines), shift, shiftedRoadText(road, shift)};
}

std::span<const LabExample> labExamples() {
    static constexpr std::array<LabExample, 8> examples{{
        {"Square on catenaries", LabShape::Road, "-25*cosh(x/25)", "2*25*asinh(1)"},
        {"Triangle on catenaries", LabShape::Road, "-25*cosh(x/25)", "2*25*asinh(tan(pi/3))"},
        {"Hexagon on catenaries", LabShape::Road, "-25*cosh(x/25)", "2*25*asinh(tan(pi/6))"},
        {"Ellipse about a focus", LabShape::Wheel, "1.5/(1+0.5*cos(t))", ""},
        {"Cosine road", LabShape::Road, "cos(x)-sqrt(10)", "2*pi"},
        {"|sin| road", LabShape::Road, "-abs(sin(x))-sqrt(2)", "pi"},
        {"Straight ramps", LabShape::Road, "-abs(x)-10", "20*(exp(pi/4)-1)"},
        {"Circle", LabShape::Wheel, "10", ""},
    }};
    return examples;
}
