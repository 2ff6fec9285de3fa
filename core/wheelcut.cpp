#include "core/wheelcut.h"

#include "core/intervals.h"
#include "core/parts.h"
#include "core/searches.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <queue>
#include <utility>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double twoPi = 2 * pi;
constexpr double quarter = pi / 2;
constexpr double minusInfinity = -std::numeric_limits<double>::infinity();
constexpr unsigned long searchSteps = 100;

// A node interval whose road strays from the straight line between its ends by more than this
// share of the largest radius is halved, down to this many samples a period at the most.
constexpr double resolution = 1e-4;
constexpr std::size_t mostSamples = 1 << 16;
// Spokes looked at for one axle position at the most: beyond, every so many.
constexpr std::size_t mostSpokes = 1 << 14;
// Spokes bounded together before any of them is looked at.
constexpr std::size_t spokeBlock = 16;
// The pattern search's finest step, as a share of its window, and the depths it takes at most.
constexpr double climbResolution = 1e-10;
constexpr int mostClimbSteps = 400;
// Deepest places refined with the exact road and turns.
constexpr std::size_t mostCandidates = 16;
// The steps to a cusp of the road: near 0 the search goes on down to the smallest numbers.
constexpr unsigned long topSteps = 4000;
// The spokes followed on either side of the deepest one with their point on a cusp.
constexpr int topSpokes = 256;
// The angle added to a spoke's reach below the road's highest line: far above acos's error, which
// grows to about 1.5e-8 where the ratio of the radii it is given nears 1.
constexpr double reachSlack = 1e-6;

struct Sample {
    double x;
    double turn;
    double radius;
};

// The road's samples over one period, in order: the nodes, and halvings between two nodes where
// the road is not the straight line between them. Sets `refined` when it halved any.
std::vector<Sample> samplesOf(const CutGeometry& g, bool& refined) {
    refined = false;
    const double scale = resolution * g.maxRadius;
    const std::size_t nodes = g.xs.size() - 1;
    const std::size_t budget = mostSamples / nodes;
    std::vector<Sample> samples;
    for (std::size_t k = 0; k <= nodes; ++k) {
        samples.push_back({g.xs[k], g.ts[k], g.rhos[k]});
    }
    for (std::size_t k = 0; k < nodes; ++k) {
        std::vector<std::pair<Sample, Sample>> pending{{samples[k], samples[k + 1]}};
        std::size_t added = 0;
        while (!pending.empty() && added < budget) {
            const auto [left, right] = pending.back();
            pending.pop_back();
            const double m = left.x + (right.x - left.x) / 2;
            if (!(m > left.x && m < right.x)) {
                continue;
            }
            const double r = g.radius(m);
            if (std::abs(r - (left.radius + right.radius) / 2) <= scale) {
                continue;
            }
            refined = true;
            const Sample middle{m, g.turnAt(m), r};
            samples.push_back(middle);
            ++added;
            pending.push_back({middle, right});
            pending.push_back({left, middle});
        }
    }
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.x < b.x; });
    return samples;
}

struct Found {
    double depth;
    double axleX;
};

// Calls each(i) for i from 0 to count - 1: in parts on a few threads where the depths read the
// road's nodes alone, from their table, which threads share; on this thread where they read the
// exact road (`exact`), the formula's, evaluated in place.
template <class Each> void eachOf(std::size_t count, bool exact, Each each) {
    const auto part = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            each(i);
        }
    };
    if (exact) {
        part(0, count);
    } else {
        inParts(count, 16, part);
    }
}

// Below every value quickRadius gives over [a, b]: the lowest bound of the grid's pieces that
// [a, b] touches, and one more on either side for the rounding of a piece's index.
double quickLow(const CutGeometry& g, double a, double b) {
    const auto pieces = static_cast<double>(g.quickLows.size());
    const double step = g.period / pieces;
    const double first = std::floor((a - g.start) / step) - 1;
    const double last = std::floor((b - g.start) / step) + 1;
    if (!(last - first < pieces && std::abs(first) < 0x1p40 && std::abs(last) < 0x1p40)) {
        return *std::min_element(g.quickLows.begin(), g.quickLows.end());
    }
    auto k = static_cast<std::size_t>(first - std::floor(first / pieces) * pieces);
    double low = std::numeric_limits<double>::infinity();
    for (double u = first; u <= last; ++u) {
        low = std::min(low, g.quickLows[k]);
        k = k + 1 == g.quickLows.size() ? 0 : k + 1;
    }
    return low;
}

class CutSearch {
public:
    explicit CutSearch(const CutGeometry& g) : g_(g) {}

    // How far the wheel's point of the spoke at `angle` with `radius` lies below the road, with
    // the axle at X turned by `turn`.
    double depth(double axleX, double turn, double angle, double radius, bool quick) const {
        const double delta = angle - turn;
        const double across = axleX + radius * std::sin(delta);
        return radius * std::cos(delta) - (quick ? g_.quickRadius(across) : g_.radius(across));
    }

    // The spoke of the road's u, exactly.
    double depthOf(double axleX, double turn, double u) const {
        return depth(axleX, turn, g_.turnAt(u), g_.radius(u), false);
    }

    // The spokes at the seams of the period within a quarter turn of the contact, each with the
    // radius on both sides: where the radius jumps there, the outline is a radial segment,
    // deepest at one of its ends.
    double seamDepth(double axleX, double turn) const {
        double deepest = minusInfinity;
        const double first = std::ceil((turn - quarter - g_.ts.front()) / g_.turn);
        for (double k = first; g_.ts.front() + k * g_.turn <= turn + quarter && k < first + 2;
             ++k) {
            const double angle = g_.ts.front() + k * g_.turn;
            for (const double r : {g_.rhos.front(), g_.rhos.back()}) {
                deepest = std::max(deepest, depth(axleX, turn, angle, r, false));
            }
        }
        return deepest;
    }

private:
    const CutGeometry& g_;
};

// From the spoke of u with the axle at X, the deepest place a pattern search reaches within
// `reach` of X and `width` of u: steps along the axes and the diagonals while one goes deeper,
// halved where none does, from a sixteenth of the window down to climbResolution of it, in at most
// mostClimbSteps depths (each with two exact turns).
Found climb(const CutGeometry& g, const CutSearch& search, double axleX, double u, double reach,
            double width) {
    const double centreX = axleX;
    const double centreU = u;
    const auto depthAt = [&](double x, double v) {
        if (std::abs(x - centreX) > reach || std::abs(v - centreU) > width) {
            return minusInfinity;
        }
        const double turn = g.turnAt(x);
        const double angle = g.turnAt(v);
        if (std::abs(angle - turn) > quarter) {
            return minusInfinity;
        }
        return search.depth(x, turn, angle, g.radius(v), false);
    };
    double deepest = depthAt(axleX, u);
    const double window = std::max(reach, width);
    double step = window / 16;
    const double finest =
        std::max(climbResolution * window,
                 4 * std::numeric_limits<double>::epsilon() * (std::abs(axleX) + std::abs(u)));
    int evaluations = 0;
    constexpr std::pair<double, double> moves[] = {{1, 0}, {-1, 0},  {0, 1},  {0, -1},
                                                   {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    while (step > finest && evaluations < mostClimbSteps) {
        bool moved = false;
        for (const auto& [dx, du] : moves) {
            ++evaluations;
            const double d = depthAt(axleX + dx * step, u + du * step);
            if (d > deepest) {
                deepest = d;
                axleX += dx * step;
                u += du * step;
                moved = true;
            }
        }
        if (!moved) {
            step /= 2;
        }
    }
    return {deepest, axleX};
}

// At a cusp of the road (a kink of infinite slope, as |x|^0.5 has at 0) the depth falls off as a
// root of how far the wheel's point is from it: a search over axle places and spokes gets no
// nearer than their rounding, some 1e-16, which leaves the depth short by up to (1e-16)^k, 1e-4 at
// the fourth root, and the mirror images of one cut unequally deep. There the cut is deepest with
// the point on the cusp exactly: the cusp is found as the road's top near the point the deepest
// spoke at X reaches, to the last bit, and the spokes that can reach it are followed, each with
// the axle solved for so that its point lies on the top, from the spoke of u both ways in
// topSpokes steps each to the farthest that can cut; the deepest places along them are refined by
// Brent's method. Each depth is one the wheel reaches, its axle where the point lies on the top
// found. Empty where the road has no top there, or no spoke deeper than `deeper`.
std::vector<Found> onTheTop(const CutGeometry& g, const CutSearch& search, double axleX, double u,
                            double width, double deeper) {
    const double turn = g.turnAt(axleX);
    const double spoke = maximise([&](double v) { return search.depthOf(axleX, turn, v); },
                                  u - width, u + width, searchSteps)
                             .at;
    const double reached = axleX + g.radius(spoke) * std::sin(g.turnAt(spoke) - turn);
    const double around = 4 * g.period / static_cast<double>(g.xs.size() - 1);
    const ExtremumOutcome top = maximiseToTheBit([&](double x) { return -g.radius(x); },
                                                 reached - around, reached + around, topSteps);
    const double lowest = -top.value;
    if (!(lowest < g.radius(reached - around) && lowest < g.radius(reached + around))) {
        return {};
    }
    // The spoke of v with its point on the top: the depth, and the axle's place near `centre`;
    // empty where no axle within a period of it puts the point there within a quarter turn.
    const auto onTop = [&](double v, double centre) -> std::optional<Found> {
        const double angle = g.turnAt(v);
        const double r = g.radius(v);
        const auto off = [&](double x) { return x + r * std::sin(angle - g.turnAt(x)) - top.at; };
        double from = centre - around;
        double to = centre + around;
        double offFrom = off(from);
        double offTo = off(to);
        while (!(offFrom * offTo < 0) && to - from < 2 * g.period) {
            const double widened = to - from;
            from -= widened;
            to += widened;
            offFrom = off(from);
            offTo = off(to);
        }
        if (!(offFrom * offTo < 0)) {
            return std::nullopt;
        }
        const RootOutcome root = findRoot(off, from, to, offFrom, offTo, searchSteps);
        const double delta = angle - g.turnAt(root.at);
        if (!root.settled || std::abs(delta) > quarter) {
            return std::nullopt;
        }
        return Found{r * std::cos(delta) - lowest, root.at};
    };
    // The deepest spoke from `from` to `to` with its point on the top, by Brent's method, the axle
    // solved for near `centre`: the deepest place met, empty where the search did not settle.
    const double none = -4 * g.maxRadius;
    const auto peak = [&](double from, double to, double centre) -> std::optional<Found> {
        std::optional<Found> deepest;
        const ExtremumOutcome best = maximise(
            [&](double v) {
                const std::optional<Found> place = onTop(v, centre);
                if (place && (!deepest || place->depth > deepest->depth)) {
                    deepest = place;
                }
                return place ? place->depth : none;
            },
            from, to, searchSteps);
        return best.settled ? deepest : std::nullopt;
    };
    // A spoke cuts at the top only where r cos(d) > lowest: |d| below acos(lowest / maxRadius),
    // which puts the spoke's point within maxRadius (|d| + sin |d|) of the top.
    const double widest = std::acos(std::min(1.0, lowest / g.maxRadius));
    const double farthest = g.maxRadius * (widest + std::sin(widest));
    const double stride = std::abs(top.at - spoke) + farthest;
    struct Step {
        double u;
        Found place;
    };
    std::vector<Step> steps;
    for (const double side : {-1.0, 1.0}) {
        std::vector<Step> walked;
        double centre = axleX;
        for (int k = side < 0 ? 0 : 1; k <= topSpokes; ++k) {
            const double v = spoke + side * stride * k / topSpokes;
            const std::optional<Found> place = onTop(v, centre);
            if (!place) {
                break;
            }
            centre = place->axleX;
            walked.push_back({v, *place});
        }
        if (side < 0) {
            steps.assign(walked.rbegin(), walked.rend());
        } else {
            steps.insert(steps.end(), walked.begin(), walked.end());
        }
    }
    std::vector<Found> found;
    for (std::size_t k = 1; k + 1 < steps.size(); ++k) {
        const double d = steps[k].place.depth;
        if (d < steps[k - 1].place.depth || d < steps[k + 1].place.depth) {
            continue;
        }
        const std::optional<Found> best =
            peak(steps[k - 1].u, steps[k + 1].u, steps[k].place.axleX);
        if (best && best->depth > deeper) {
            found.push_back(*best);
        }
    }
    return found;
}

// Pieces of axle positions and spokes bounded at the most.
constexpr std::size_t mostPieces = 1 << 18;

// One side of a piece: from `from` to `to`, with the turns at its ends and middle.
struct Span {
    double from;
    double to;
    double turnFrom;
    double turnTo;
    double turnMiddle;

    double middle() const { return from + (to - from) / 2; }
    double width() const { return to - from; }
};

// A piece of axle positions x and spokes u named by the road's x, and the bound of the depth
// over it.
struct Piece {
    Span x;
    Span u;
    double upper;
    // The mean value bound's slack from the axle's side and the spokes'.
    double slackX;
    double slackU;
};

// What the bounds prove: no depth beyond `bound`; the deepest depth met at a piece's middle, and
// that piece's place and size.
struct Proof {
    double bound;
    double depth;
    double axleX;
    double spokeU;
    double reachX;
    double reachU;
};

// Bounds of the depth D(X, u) = rho(u) cos(d) - rho(X + rho(u) sin(d)), d = T(u) - T(X), of the
// spoke of u with the axle at X, over a piece: by interval arithmetic on the bounds of rho over
// the piece's spokes and over the road's x where they point, the turns at the piece's ends
// rising in between (T' = 1/rho > 0); and by the mean value theorem from its middle, the partial
// derivatives
//   dD/dX = R sin(d) / rho(X) - rho'(p) (1 - R cos(d) / rho(X)),
//   dD/du = R' cos(d) - sin(d) - rho'(p) (R' sin(d) + cos(d)),   R = rho(u), p = X + R sin(d),
// bounded over the piece. The smaller of the two holds.
class DepthBounds {
public:
    explicit DepthBounds(const CutGeometry& g)
        : g_(g), lowest_(g.radiusBounds(g.start, g.start + g.period).value.low) {}

    // The turns' interval between T(ua) - T(xb) and T(ub) - T(xa), with the turns' accuracy.
    intervals::Interval angles(double txa, double txb, double tua, double tub) const {
        using namespace intervals;
        const double scale =
            std::max({std::abs(txa), std::abs(txb), std::abs(tua), std::abs(tub)}) + g_.turn;
        const double slack = g_.turnAccuracy * scale;
        return {below(below(tua - txb) - slack), above(above(tub - txa) + slack)};
    }

    // The plain bound over [xa, xb] x [ua, ub]. Within `reach` of the contact only: spokes beyond
    // a quarter turn point above the axle, whose line the road stays below, and are left out.
    double plain(double xa, double xb, double ua, double ub, const intervals::Interval& turns,
                 double level, double reach) const {
        using namespace intervals;
        const double from = std::max(turns.lower(), -reach);
        const double to = std::min(turns.upper(), reach);
        if (from > to) {
            return minusInfinity;
        }
        const Interval angle(from, to);
        const Interval r = of(g_.radiusBounds(ua, ub).value);
        const Interval c = checked(cos(angle));
        const double top = checked(r * c).upper();
        if (!(top - lowest_ > level)) {
            return above(top - lowest_);
        }
        const Interval across = checked(Interval(xa, xb) + r * checked(sin(angle)));
        if (!std::isfinite(across.lower()) || !std::isfinite(across.upper())) {
            return infinity;
        }
        return above(top - g_.radiusBounds(across.lower(), across.upper()).value.low);
    }

    // The bound over a piece, and the share of the mean value bound's slack from each side.
    double upper(const Piece& p, double level, double& slackX, double& slackU) const {
        using namespace intervals;
        slackX = infinity;
        slackU = infinity;
        const Interval turns = angles(p.x.turnFrom, p.x.turnTo, p.u.turnFrom, p.u.turnTo);
        const double plainBound = plain(p.x.from, p.x.to, p.u.from, p.u.to, turns, level, quarter);
        if (!(plainBound > level)) {
            return plainBound;
        }
        const double cx = p.x.middle();
        const double cu = p.u.middle();
        // The depth at the middle, wherever its spoke points.
        const double middle = plain(
            cx, cx, cu, cu, angles(p.x.turnMiddle, p.x.turnMiddle, p.u.turnMiddle, p.u.turnMiddle),
            minusInfinity, infinity);
        const SlopeBounds spoke = g_.radiusBounds(p.u.from, p.u.to);
        const SlopeBounds axle = g_.radiusBounds(p.x.from, p.x.to);
        const Interval r = of(spoke.value);
        const Interval dr = of(spoke.slope);
        const Interval c = checked(cos(turns));
        const Interval s = checked(sin(turns));
        const Interval across = checked(Interval(p.x.from, p.x.to) + r * s);
        if (!std::isfinite(across.lower()) || !std::isfinite(across.upper())) {
            return plainBound;
        }
        const Interval ground = of(g_.radiusBounds(across.lower(), across.upper()).slope);
        const Interval one(1.0, 1.0);
        const Interval atAxle = checked(one / of(axle.value));
        const Interval byX = checked(r * s * atAxle - ground * (one - r * c * atAxle));
        const Interval byU = checked(dr * c - s - ground * (dr * s + c));
        slackX = above(norm(byX) * (p.x.width() / 2));
        slackU = above(norm(byU) * (p.u.width() / 2));
        const double meanValue = above(above(middle + slackX) + slackU);
        return std::min(plainBound, std::isnan(meanValue) ? infinity : meanValue);
    }

private:
    const CutGeometry& g_;
    double lowest_;
};

// The spoke's x, a node spacing beyond the one whose turn is `angle`: below it or above it.
double spokeNear(const CutGeometry& g, double angle, bool belowIt) {
    const double k = std::floor((angle - g.ts.front()) / g.turn);
    const double local = angle - k * g.turn;
    const auto above = std::upper_bound(g.ts.begin() + 1, g.ts.end() - 1, local);
    const auto j = static_cast<std::size_t>(above - g.ts.begin()) - 1;
    const double spacing = g.period / static_cast<double>(g.xs.size() - 1);
    return belowIt ? g.xs[j] + k * g.period - spacing : g.xs[j + 1] + k * g.period + spacing;
}

// Branch and bound over the pieces of one period of axle positions and every spoke within a
// quarter turn of the contact: the piece of the largest bound is halved first, on the side whose
// slack is larger, and a piece is dropped once its bound is at most the level: the threshold, or
// the deepest depth met (`known` to start with, what the search found) plus the precision. It
// stops early once the largest bound left rounds to the depth's three printed decimals. What is
// left when it stops, the pieces run out, or cannot be halved in doubles, raises the bound.
Proof proveDepth(const CutGeometry& g, const CutSearch& search, double known) {
    const double unit = std::min(1.0, g.maxRadius);
    const double threshold = cutThreshold * unit;
    const double precision = cutPrecision * unit;
    const DepthBounds bounds(g);
    Proof proof{0, known, 0, 0, 0, 0};
    double level = std::max(threshold, known + precision);
    // The depth at a piece's middle, where its spoke is within a quarter turn of the contact.
    const auto meet = [&](const Piece& p) {
        if (std::abs(p.u.turnMiddle - p.x.turnMiddle) > quarter) {
            return;
        }
        const double d = search.depth(p.x.middle(), p.x.turnMiddle, p.u.turnMiddle,
                                      g.radius(p.u.middle()), false);
        if (d > proof.depth) {
            proof = {proof.bound, d, p.x.middle(), p.u.middle(), p.x.width(), p.u.width()};
            level = std::max(level, d + precision);
        }
    };
    const auto byBound = [](const Piece& a, const Piece& b) { return a.upper < b.upper; };
    std::priority_queue<Piece, std::vector<Piece>, decltype(byBound)> pending(byBound);
    const auto add = [&](Piece p) {
        p.upper = bounds.upper(p, level, p.slackX, p.slackU);
        if (p.upper > level) {
            meet(p);
            pending.push(p);
        }
    };
    const auto span = [&](double from, double to) {
        return Span{from, to, g.turnAt(from), g.turnAt(to), g.turnAt(from + (to - from) / 2)};
    };
    add({span(g.start, g.start + g.period),
         span(spokeNear(g, g.ts.front() - quarter, true),
              spokeNear(g, g.ts.back() + quarter, false)),
         0, 0, 0});
    double left = minusInfinity;
    std::size_t made = 1;
    // The depth printed and the bound alike to its three decimals: the printed digits are
    // proven.
    const auto printedAlike = [&](double upper) {
        return proof.depth >= threshold &&
               std::round(proof.depth * 1000) == std::round(upper * 1000);
    };
    while (!pending.empty() && pending.top().upper > level && !printedAlike(pending.top().upper)) {
        const Piece p = pending.top();
        pending.pop();
        if (made + 2 > mostPieces) {
            left = std::max(left, p.upper);
            break;
        }
        const double cx = p.x.middle();
        const double cu = p.u.middle();
        const bool halvesX = cx > p.x.from && cx < p.x.to;
        const bool halvesU = cu > p.u.from && cu < p.u.to;
        const bool alongX =
            halvesX && (!halvesU || (std::isfinite(p.slackX) && std::isfinite(p.slackU)
                                         ? p.slackX > p.slackU
                                         : p.x.width() > p.u.width()));
        if (!halvesX && !halvesU) {
            left = std::max(left, p.upper);
            continue;
        }
        made += 2;
        Span Piece::*const side = alongX ? &Piece::x : &Piece::u;
        const Span& halved = p.*side;
        Piece first = p;
        Piece second = p;
        (first.*side).to = halved.middle();
        (first.*side).turnTo = halved.turnMiddle;
        (second.*side).from = halved.middle();
        (second.*side).turnFrom = halved.turnMiddle;
        (first.*side).turnMiddle = g.turnAt((first.*side).middle());
        (second.*side).turnMiddle = g.turnAt((second.*side).middle());
        add(first);
        add(second);
    }
    if (!pending.empty() && pending.top().upper > level) {
        left = std::max(left, pending.top().upper);
    }
    proof.bound = std::max(level, left);
    return proof;
}

} // namespace

std::optional<WheelCut> findWheelCut(const CutGeometry& g, bool prove) {
    const CutSearch search(g);
    const double tolerance = cutTolerance * g.maxRadius;
    bool refined = false;
    const std::vector<Sample> samples = samplesOf(g, refined);
    const std::size_t count = samples.size() - 1;
    const int positions =
        g.turn <= twoPi ? 128 : static_cast<int>(std::min(512.0, std::ceil(128 * g.turn / twoPi)));
    const double step = g.period / positions;
    std::vector<double> deepest(positions, minusInfinity);
    std::vector<double> deepestU(positions, 0);
    // How far from the contact each sample's spoke can reach below the road's highest line
    // (r cos(d) > minRadius), with room for the rounding of acos: beyond, the test below would
    // leave the spoke out, and it is left out without its cosine.
    std::vector<double> reaches(count);
    for (std::size_t n = 0; n < count; ++n) {
        reaches[n] = std::acos(std::min(1.0, g.minRadius / samples[n].radius)) + reachSlack;
    }
    const auto turnBelow = [&](double angle) {
        return static_cast<std::size_t>(
            std::lower_bound(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count),
                             angle, [](const Sample& s, double a) { return s.turn < a; }) -
            samples.begin());
    };
    // With the samples' turns in order, the spokes of a period that can pass the tests below lie
    // between two found by bisection, a little widened for the rounding of the sums.
    const bool ordered =
        std::is_sorted(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count),
                       [](const Sample& a, const Sample& b) { return a.turn < b.turn; });
    const double window =
        std::min(quarter, *std::max_element(reaches.begin(), reaches.end())) + reachSlack;
    std::vector<double> turns(positions);
    for (int i = 0; i < positions; ++i) {
        turns[i] = g.turnAt(g.start + i * step);
    }
    // Whether no spoke of the samples from `from` to `to` (in the order of their turns, a period
    // of turns on by `shift`) can reach deeper than `level` below the grid's road: by the bounds
    // of their radii and angles, the cosine and sine monotonic within a quarter turn, and the
    // grid's road no higher than its pieces' bounds where they point. Only their depths above
    // the tolerance, or above one met before, count; the others are left out without them.
    const auto blockBelow = [&](std::size_t from, std::size_t to, double shift, double slack,
                                double axleX, double turn, double level) {
        double low = samples[from].radius;
        double high = low;
        for (std::size_t n = from + 1; n < to; ++n) {
            low = std::min(low, samples[n].radius);
            high = std::max(high, samples[n].radius);
        }
        const double first = std::max(-quarter, samples[from].turn + shift - turn - slack);
        const double last = std::min(quarter, samples[to - 1].turn + shift - turn + slack);
        if (!(first <= last)) {
            return false;
        }
        const double nearest =
            first <= 0 && last >= 0 ? 0 : std::min(std::abs(first), std::abs(last));
        const double top = high * (std::cos(nearest) + 1e-12);
        const double sineLow = std::sin(first) - 1e-12;
        const double sineHigh = std::sin(last) + 1e-12;
        const double reach = 1e-12 * (std::abs(axleX) + high);
        const double left = axleX + std::min(low * sineLow, high * sineLow) - reach;
        const double right = axleX + std::max(low * sineHigh, high * sineHigh) + reach;
        return top - quickLow(g, left, right) + 1e-12 * g.maxRadius <= level;
    };
    const auto sweep = [&](int i) {
        const double axleX = g.start + i * step;
        const double turn = turns[i];
        // The spokes within a quarter turn: whole periods of samples before and after.
        const double firstPeriod = std::floor((turn - quarter - g.ts.front()) / g.turn);
        const double lastPeriod = std::floor((turn + quarter - g.ts.front()) / g.turn);
        const double spokes = (lastPeriod - firstPeriod + 1) * static_cast<double>(count);
        // In doubles: a road far from its axle counts more spokes than an integer holds.
        const double stride = std::max(1.0, std::ceil(spokes / double{mostSpokes}));
        const auto visit = [&](std::size_t n, double period) {
            const Sample& s = samples[n];
            const double angle = s.turn + period * g.turn;
            if (angle < turn - quarter || angle > turn + quarter ||
                std::abs(angle - turn) > reaches[n]) {
                return;
            }
            // The road is nowhere higher than -minRadius.
            if (s.radius * std::cos(angle - turn) <= g.minRadius) {
                return;
            }
            const double d = search.depth(axleX, turn, angle, s.radius, !refined);
            if (d > deepest[i]) {
                deepest[i] = d;
                deepestU[i] = s.x + period * g.period;
            }
        };
        if (stride == 1 && ordered) {
            // The periods counted rather than stepped through: far from the first, a period's
            // number is too large for a step of one to change it.
            const auto periods = static_cast<std::int64_t>(lastPeriod - firstPeriod);
            for (std::int64_t k = 0; k <= periods; ++k) {
                const double period = firstPeriod + static_cast<double>(k);
                const double shift = period * g.turn;
                const double slack = 1e-9 * (std::abs(turn) + std::abs(shift) + quarter);
                const std::size_t end = turnBelow(turn + window - shift + slack);
                for (std::size_t n = turnBelow(turn - window - shift - slack); n < end;) {
                    const std::size_t blockEnd = std::min(end, n + spokeBlock);
                    if (!refined && blockBelow(n, blockEnd, shift, slack, axleX, turn,
                                               std::max(tolerance, deepest[i]))) {
                        n = blockEnd;
                        continue;
                    }
                    for (; n < blockEnd; ++n) {
                        visit(n, period);
                    }
                }
            }
            return;
        }
        const auto visits = static_cast<std::size_t>(std::ceil(spokes / stride));
        const auto samplesAPeriod = static_cast<double>(count);
        for (std::size_t k = 0; k < visits; ++k) {
            const double n = static_cast<double>(k) * stride;
            visit(static_cast<std::size_t>(std::fmod(n, samplesAPeriod)),
                  firstPeriod + std::floor(n / samplesAPeriod));
        }
    };
    eachOf(turns.size(), refined, [&](std::size_t i) { sweep(static_cast<int>(i)); });
    std::vector<int> candidates;
    for (int i = 0; i < positions; ++i) {
        const double before = deepest[(i + positions - 1) % positions];
        const double after = deepest[(i + 1) % positions];
        if (deepest[i] > tolerance && deepest[i] >= before && deepest[i] >= after) {
            candidates.push_back(i);
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [&](int a, int b) { return deepest[a] > deepest[b]; });
    candidates.resize(std::min(candidates.size(), mostCandidates));

    const double spacing = g.period / static_cast<double>(count);
    // The deepest cut with the axle within `reach` of X, the spokes within `width` of the road's
    // u, with the exact road and turns; empty when a refinement ran out of steps.
    const auto refine = [&](double centreX, double centreU, double reach, double width,
                            bool climbing) -> std::optional<Found> {
        bool settled = true;
        const auto deepestAt = [&](double axleX) {
            const double turn = g.turnAt(axleX);
            const double sampled = search.depthOf(axleX, turn, centreU);
            const ExtremumOutcome best =
                maximise([&](double u) { return search.depthOf(axleX, turn, u); }, centreU - width,
                         centreU + width, searchSteps);
            settled = settled && best.settled;
            const double inner =
                std::isfinite(best.value) ? std::max(best.value, sampled) : sampled;
            return std::max(inner, search.seamDepth(axleX, turn));
        };
        const ExtremumOutcome best =
            maximise(deepestAt, centreX - reach, centreX + reach, searchSteps);
        if (!best.settled || !settled) {
            return std::nullopt;
        }
        if (!climbing) {
            return Found{std::isfinite(best.value) ? best.value : minusInfinity, best.at};
        }
        // Where the depth has a kink (a corner or a cusp of the road), Brent's method settles
        // short of the top: the spoke found at the axle's place is climbed from.
        const double turn = g.turnAt(best.at);
        const ExtremumOutcome spoke =
            maximise([&](double u) { return search.depthOf(best.at, turn, u); }, centreU - width,
                     centreU + width, searchSteps);
        const Found climbed = climb(g, search, best.at, spoke.at, reach / 4, width / 4);
        if (std::isfinite(best.value) && best.value >= climbed.depth) {
            return Found{best.value, best.at};
        }
        return climbed;
    };
    std::vector<Found> found;
    // The deepest refinement is climbed from, and how much deeper that went.
    int deepestCandidate = -1;
    double deepestRefined = minusInfinity;
    for (const int i : candidates) {
        const double centreX = g.start + i * step;
        const std::optional<Found> best =
            refine(centreX, deepestU[i], step, 4 * spacing + 2 * step, false);
        if (!best) {
            return std::nullopt;
        }
        found.push_back(*best);
        if (best->depth > deepestRefined) {
            deepestRefined = best->depth;
            deepestCandidate = i;
        }
        // With the exact road, the search's own depth is one the wheel reaches.
        if (refined) {
            found.push_back({deepest[i], centreX});
        }
    }
    double climbGain = 0;
    if (deepestCandidate >= 0) {
        const std::optional<Found> climbed =
            refine(g.start + deepestCandidate * step, deepestU[deepestCandidate], step,
                   4 * spacing + 2 * step, true);
        if (!climbed) {
            return std::nullopt;
        }
        found.push_back(*climbed);
        climbGain = std::max(0.0, climbed->depth - deepestRefined);
        const std::vector<Found> tops =
            onTheTop(g, search, climbed->axleX, deepestU[deepestCandidate], 4 * spacing + 2 * step,
                     climbed->depth + tolerance);
        found.insert(found.end(), tops.begin(), tops.end());
    }
    // A step's cut is deepest as the axle nears the seam, on one side or the other.
    if (g.rhos.front() != g.rhos.back()) {
        for (const double side : {-1.0, 1.0}) {
            const double seamX = side < 0 ? g.start + g.period : g.start;
            const ExtremumOutcome best =
                maximise([&](double axleX) { return search.seamDepth(axleX, g.turnAt(axleX)); },
                         std::min(seamX, seamX + side * step), std::max(seamX, seamX + side * step),
                         searchSteps);
            if (std::isfinite(best.value)) {
                found.push_back({best.value, best.at});
            }
        }
    }
    WheelCut cut;
    for (const Found& f : found) {
        cut.depth = std::max(cut.depth, f.depth);
    }
    cut.bound = std::numeric_limits<double>::infinity();
    if (prove && g.radiusBounds) {
        const Proof proof = proveDepth(g, search, cut.depth);
        cut.bound = proof.bound;
        // A deeper cut than the search's: refined around the piece it was met in.
        if (proof.depth > cut.depth + tolerance) {
            const std::optional<Found> best = refine(proof.axleX, proof.spokeU, proof.reachX,
                                                     proof.reachU + 2 * proof.reachX, true);
            if (!best) {
                return std::nullopt;
            }
            found.push_back(*best);
            found.push_back({proof.depth, proof.axleX});
            cut.depth = std::max(best->depth, proof.depth);
            for (const Found& top :
                 onTheTop(g, search, best->axleX, proof.spokeU, proof.reachU + 2 * proof.reachX,
                          cut.depth + tolerance)) {
                found.push_back(top);
                cut.depth = std::max(cut.depth, top.depth);
            }
        }
    }
    cut.cuts = cut.depth > tolerance;
    if (!cut.cuts) {
        cut.depth = 0;
        return cut;
    }
    const auto wrapped = [&](double x) {
        const double w = x - std::floor(x / g.period) * g.period;
        return w >= g.period * (1 - 1e-12) ? 0 : w;
    };
    cut.axleX = g.period;
    double sampledBest = minusInfinity;
    for (const int i : candidates) {
        sampledBest = std::max(sampledBest, deepest[i]);
    }
    for (const Found& f : found) {
        if (f.depth >= cut.depth - tolerance) {
            cut.axleX = std::min(cut.axleX, wrapped(f.axleX));
        }
    }
    // An equally deep cut earlier in the period (a wave's mirror image, or an earlier wave): the
    // axle is put on the road's samples before the place found, each looking only at the spokes
    // that could reach within `margin` of the depth, and the first that comes within it is
    // refined; the first refinement as deep as the deepest gives the place.
    const double margin = std::max(10 * tolerance, cut.depth - sampledBest);
    const double reachAngle = std::acos(
        std::clamp((cut.depth - margin + g.minRadius) / g.maxRadius, std::cos(quarter), 1.0));
    struct Place {
        double x;
        double turn;
    };
    std::vector<Place> places;
    for (std::size_t n = 0; n < count; ++n) {
        const double w = wrapped(samples[n].x);
        if (w < cut.axleX) {
            places.push_back(
                {w, samples[n].turn + std::round((w - samples[n].x) / g.period) * g.turn});
        }
    }
    std::sort(places.begin(), places.end(),
              [](const Place& a, const Place& b) { return a.x < b.x; });
    // A place counts only where its depth comes within `margin` of the deepest, and then with a
    // spoke that does: a spoke of the road's samples whose point cannot come that deep at its
    // angle, the grid's road lying nowhere higher than minus its pieces' lowest bound, is left
    // out without its depth.
    std::vector<double> placeReaches(count);
    const double lowest =
        refined ? minusInfinity : *std::min_element(g.quickLows.begin(), g.quickLows.end());
    for (std::size_t n = 0; n < count; ++n) {
        placeReaches[n] =
            std::acos(std::clamp((cut.depth - margin + lowest) / samples[n].radius, -1.0, 1.0)) +
            reachSlack;
    }
    const auto sweptDepth = [&](const Place& p, double& deepestAt) {
        double best = minusInfinity;
        const double firstPeriod = std::floor((p.turn - reachAngle - g.ts.front()) / g.turn);
        const double lastPeriod = std::floor((p.turn + reachAngle - g.ts.front()) / g.turn);
        for (double period = firstPeriod; period <= lastPeriod; ++period) {
            const double shift = period * g.turn;
            const std::size_t end = std::min(turnBelow(p.turn + reachAngle - shift) + 1, count);
            for (std::size_t n = turnBelow(p.turn - reachAngle - shift); n < end; ++n) {
                const Sample& s = samples[n];
                if (std::abs(s.turn + shift - p.turn) > placeReaches[n]) {
                    continue;
                }
                const double d = search.depth(p.x, p.turn, s.turn + shift, s.radius, !refined);
                if (d > best) {
                    best = d;
                    deepestAt = s.x + period * g.period;
                }
            }
        }
        return best;
    };
    std::vector<double> swept(places.size());
    std::vector<double> sweptU(places.size());
    eachOf(places.size(), refined,
           [&](std::size_t j) { swept[j] = sweptDepth(places[j], sweptU[j]); });
    std::size_t tries = 0;
    for (std::size_t j = 0; j < places.size() && tries < mostCandidates; ++j) {
        const double before = j > 0 ? swept[j - 1] : minusInfinity;
        const double after = j + 1 < places.size() ? swept[j + 1] : minusInfinity;
        if (swept[j] < cut.depth - margin || swept[j] < before || swept[j] < after) {
            continue;
        }
        ++tries;
        const double reach = std::max(j > 0 ? places[j].x - places[j - 1].x : 0,
                                      j + 1 < places.size() ? places[j + 1].x - places[j].x
                                                            : cut.axleX - places[j].x);
        std::optional<Found> best =
            refine(places[j].x, sweptU[j], reach, 4 * spacing + 2 * reach, false);
        // One that may be as deep once climbed from, as the deepest was.
        if (best && best->depth < cut.depth - tolerance &&
            best->depth >= cut.depth - climbGain - tolerance) {
            best = refine(places[j].x, sweptU[j], reach, 4 * spacing + 2 * reach, true);
        }
        if (!best) {
            return std::nullopt;
        }
        if (best->depth >= cut.depth - tolerance) {
            cut.depth = std::max(cut.depth, best->depth);
            cut.axleX = std::min(cut.axleX, wrapped(best->axleX));
            break;
        }
    }
    return cut;
}
