#include "core/roadwheel.h"

#include "core/periodtable.h"
#include "core/searches.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace periodtable;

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

WheelCut RoadWheel::findCut() const {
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
            const ExtremumOutcome best =
                maximise([&](double angle) { return depth(axleX, turn, angle); },
                         centreAngle - width, centreAngle + width, searchSteps);
            if (!best.settled) {
                throw searchExhausted(RoadWheelSearch::Cut, formula_, shift_);
            }
            return std::isfinite(best.value) ? std::max(best.value, sampled) : sampled;
        };
        const ExtremumOutcome deepestOfAll =
            maximise(deepestAt, centreX - step, centreX + step, searchSteps);
        if (!deepestOfAll.settled) {
            throw searchExhausted(RoadWheelSearch::Cut, formula_, shift_);
        }
        if (std::isfinite(deepestOfAll.value)) {
            refined.push_back({deepestOfAll.value, deepestOfAll.at});
        }
    }
    WheelCut cut;
    for (const Found& found : refined) {
        cut.depth = std::max(cut.depth, found.depth);
    }
    cut.cuts = cut.depth > tolerance;
    if (!cut.cuts) {
        cut.depth = 0;
        return cut;
    }
    cut.axleX = period_;
    for (const Found& found : refined) {
        if (found.depth >= cut.depth - tolerance) {
            double x = found.axleX - std::floor(found.axleX / period_) * period_;
            if (x >= period_ * (1 - 1e-12)) {
                x = 0;
            }
            cut.axleX = std::min(cut.axleX, x);
        }
    }
    return cut;
}
