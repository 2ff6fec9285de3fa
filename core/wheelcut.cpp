#include "core/wheelcut.h"

#include "core/searches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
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
// Deepest places refined with the exact road and turns.
constexpr std::size_t mostCandidates = 16;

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

} // namespace

std::optional<WheelCut> findWheelCut(const CutGeometry& g) {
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
    for (int i = 0; i < positions; ++i) {
        const double axleX = g.start + i * step;
        const double turn = g.turnAt(axleX);
        // The spokes within a quarter turn: whole periods of samples before and after.
        const double firstPeriod = std::floor((turn - quarter - g.ts.front()) / g.turn);
        const double lastPeriod = std::floor((turn + quarter - g.ts.front()) / g.turn);
        const double spokes = (lastPeriod - firstPeriod + 1) * static_cast<double>(count);
        const auto stride =
            static_cast<std::size_t>(std::max(1.0, std::ceil(spokes / double{mostSpokes})));
        for (std::size_t n = 0; static_cast<double>(n) < spokes; n += stride) {
            const double period = firstPeriod + std::floor(static_cast<double>(n / count));
            const Sample& s = samples[n % count];
            const double angle = s.turn + period * g.turn;
            if (angle < turn - quarter || angle > turn + quarter) {
                continue;
            }
            // The road is nowhere higher than -minRadius.
            if (s.radius * std::cos(angle - turn) <= g.minRadius) {
                continue;
            }
            const double d = search.depth(axleX, turn, angle, s.radius, !refined);
            if (d > deepest[i]) {
                deepest[i] = d;
                deepestU[i] = s.x + period * g.period;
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
    std::sort(candidates.begin(), candidates.end(),
              [&](int a, int b) { return deepest[a] > deepest[b]; });
    candidates.resize(std::min(candidates.size(), mostCandidates));

    const double spacing = g.period / static_cast<double>(count);
    // The deepest cut with the axle within `reach` of X, the spokes within `width` of the road's
    // u, with the exact road and turns; empty when a refinement ran out of steps.
    const auto refine = [&](double centreX, double centreU, double reach,
                            double width) -> std::optional<Found> {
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
        return Found{std::isfinite(best.value) ? best.value : minusInfinity, best.at};
    };
    std::vector<Found> found;
    for (const int i : candidates) {
        const double centreX = g.start + i * step;
        const std::optional<Found> best =
            refine(centreX, deepestU[i], step, 4 * spacing + 2 * step);
        if (!best) {
            return std::nullopt;
        }
        found.push_back(*best);
        // With the exact road, the search's own depth is one the wheel reaches.
        if (refined) {
            found.push_back({deepest[i], centreX});
        }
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
    const auto turnBelow = [&](double angle) {
        return static_cast<std::size_t>(
            std::lower_bound(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count),
                             angle, [](const Sample& s, double a) { return s.turn < a; }) -
            samples.begin());
    };
    const auto sweptDepth = [&](const Place& p, double& deepestAt) {
        double best = minusInfinity;
        const double firstPeriod = std::floor((p.turn - reachAngle - g.ts.front()) / g.turn);
        const double lastPeriod = std::floor((p.turn + reachAngle - g.ts.front()) / g.turn);
        for (double period = firstPeriod; period <= lastPeriod; ++period) {
            const double shift = period * g.turn;
            const std::size_t end = std::min(turnBelow(p.turn + reachAngle - shift) + 1, count);
            for (std::size_t n = turnBelow(p.turn - reachAngle - shift); n < end; ++n) {
                const Sample& s = samples[n];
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
    for (std::size_t j = 0; j < places.size(); ++j) {
        swept[j] = sweptDepth(places[j], sweptU[j]);
    }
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
        const std::optional<Found> best =
            refine(places[j].x, sweptU[j], reach, 4 * spacing + 2 * reach);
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
