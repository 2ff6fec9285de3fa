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

    struct Found {
        double depth;
        double axleX;
    };
    std::vector<Found> found;
    const double spacing = g.period / static_cast<double>(count);
    for (const int i : candidates) {
        const double centreX = g.start + i * step;
        const double centreU = deepestU[i];
        const double width = 4 * spacing + 2 * step;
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
            maximise(deepestAt, centreX - step, centreX + step, searchSteps);
        if (!best.settled || !settled) {
            return std::nullopt;
        }
        if (std::isfinite(best.value)) {
            found.push_back({best.value, best.at});
        }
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
    cut.axleX = g.period;
    for (const Found& f : found) {
        if (f.depth >= cut.depth - tolerance) {
            double x = f.axleX - std::floor(f.axleX / g.period) * g.period;
            if (x >= g.period * (1 - 1e-12)) {
                x = 0;
            }
            cut.axleX = std::min(cut.axleX, x);
        }
    }
    return cut;
}
