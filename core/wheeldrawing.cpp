#include "core/roadwheel.h"

#include "core/parts.h"
#include "core/periodtable.h"
#include "core/searches.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace periodtable;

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

std::vector<PlanePoint> RoadWheel::wheelOutline(double axleX) const {
    const double turn = turnAt(axleX);
    std::vector<PlanePoint> outline;
    for (const Spoke& spoke : spokes(turn - pi, turn + pi, 2048, 8192)) {
        const double delta = spoke.angle - turn;
        outline.push_back(
            {axleX + spoke.radius * std::sin(delta), -spoke.radius * std::cos(delta)});
    }
    return outline;
}

std::vector<PlanePoint> RoadWheel::road(double from, double to, double mostNodes) const {
    std::vector<PlanePoint> points{{from, roadY(from)}};
    if (!(to > from)) {
        return points;
    }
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

std::vector<std::vector<PlanePoint>> RoadWheel::cutRegions(double axleX) const {
    const double turn = turnAt(axleX);
    const double tolerance = cutTolerance * rhoMax_;
    const std::vector<Spoke> found = spokes(turn - pi / 2, turn + pi / 2, 2048, 8192);
    std::vector<double> depths(found.size());
    // In parts on a few threads, the parts after the first each with a copy of the pair, whose
    // formula evaluates in place.
    inParts(found.size(), 512, [&](std::size_t from, std::size_t to) {
        const std::optional<RoadWheel> copy =
            from == 0 ? std::nullopt : std::optional<RoadWheel>(*this);
        const RoadWheel& pair = copy ? *copy : *this;
        for (std::size_t i = from; i < to; ++i) {
            depths[i] = pair.depth(axleX, turn, found[i].angle);
            // Below the road by the tables, the spoke is judged as the search for cuts judges
            // it, so that the picture shows red only where the results can say that the wheel
            // cuts.
            if (depths[i] > tolerance) {
                depths[i] = pair.searchedDepth(axleX, found[i].angle);
            }
        }
    });
    const auto point = [&](double angle, double radius) {
        const double delta = angle - turn;
        return PlanePoint{axleX + radius * std::sin(delta), -radius * std::cos(delta)};
    };
    // Where the outline crosses the road between two spokes, one above it and one below.
    const auto crossing = [&](std::size_t above, std::size_t below) {
        const Spoke& a = found[above];
        const Spoke& b = found[below];
        if (!(depths[above] <= 0)) {
            return point(a.angle, a.radius);
        }
        const RootOutcome crossed =
            findRoot([&](double s) { return depth(axleX, turn, s); }, a.angle, b.angle,
                     depths[above], depths[below], searchSteps);
        // A crossing not settled is drawn at the spoke below the road, inside the cut.
        const double angle = crossed.settled ? crossed.at : b.angle;
        return point(angle, radiusAtT(angle));
    };
    // The parts along the outline first, then each one's road back, once the nodes the roads
    // would take together are known.
    std::vector<std::vector<PlanePoint>> regions;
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
        std::vector<PlanePoint> region;
        if (start > 0) {
            region.push_back(crossing(start - 1, start));
        }
        for (std::size_t k = start; k < i; ++k) {
            region.push_back(point(found[k].angle, found[k].radius));
        }
        if (i < found.size()) {
            region.push_back(crossing(i, i - 1));
        }
        regions.push_back(std::move(region));
    }
    const auto nodesWanted = [this](const std::vector<PlanePoint>& region) {
        const double periods = std::abs(region.back().x - region.front().x) / period_;
        return std::min(periods * nodes, mostRoadNodes);
    };
    double wanted = 0;
    for (const std::vector<PlanePoint>& region : regions) {
        wanted += nodesWanted(region);
    }
    // Beyond the nodes they share, each road gets its part by the nodes it would take alone.
    const double share = wanted > mostCutRoadNodes ? mostCutRoadNodes / wanted : 1;
    for (std::vector<PlanePoint>& region : regions) {
        const double from = std::min(region.front().x, region.back().x);
        const double to = std::max(region.front().x, region.back().x);
        std::vector<PlanePoint> back =
            road(from, to, share < 1 ? std::floor(nodesWanted(region) * share) : mostRoadNodes);
        if (region.back().x > region.front().x) {
            std::reverse(back.begin(), back.end());
        }
        // Back along the road between the two crossings, which are on the region already; a
        // region narrower than the road's nodes has no road point in between.
        if (back.size() > 2) {
            region.insert(region.end(), back.begin() + 1, back.end() - 1);
        }
    }
    return regions;
}
