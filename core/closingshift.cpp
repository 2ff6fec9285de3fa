#include "core/closingshift.h"

#include "core/periodtable.h"
#include "core/roadwheelfault.h"
#include "core/searches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace periodtable;

double closingShift(const Expression& road, double period, int periods) {
    if (periods < 1) {
        RoadWheelFault fault{RoadWheelFaultKind::TooFewPeriods,
                             road.kind(),
                             road.text(),
                             0,
                             0,
                             0,
                             0,
                             periods,
                             RoadWheelSearch::Shift};
        throw RoadWheelError(std::move(fault));
    }
    const double start = -period / 2;
    const double step = period / nodes;
    const std::vector<double> ys = nodeValues(road, 0, start, step);
    const auto [topX, topY] =
        highest([&road](double x) { return road(x); }, ys, start, step, road, 0);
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
                throw roadWheelError(RoadWheelFaultKind::NoFiniteValue, road, 0, x);
            }
            if (!(d - y > 0)) {
                throw TooHigh{};
            }
            return 1 / (d - y);
        };
        try {
            double sum = 0;
            for (int k = 0; k < nodes; ++k) {
                sum += nodeIntegral(slowness, start + k * step, start + (k + 1) * step, road, d);
            }
            return sum;
        } catch (const TooHigh&) {
            return std::numeric_limits<double>::infinity();
        }
    };
    // The turn falls as d grows. Near the axle it grows without bound for most roads, but for a
    // road whose top is a cusp (-sqrt|x|) it stays finite: then no shift may be enough.
    const auto noShift = [&](double largestTurn) {
        RoadWheelFault fault{RoadWheelFaultKind::NoShift,
                             road.kind(),
                             road.text(),
                             0,
                             0,
                             largestTurn,
                             target,
                             periods,
                             RoadWheelSearch::Shift};
        return RoadWheelError(std::move(fault));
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
    const RootOutcome shift = findRoot([&](double d) { return turn(d) - target; }, low, high,
                                       lowTurn - target, highTurn - target, searchSteps);
    if (!shift.settled) {
        throw searchExhausted(RoadWheelSearch::Shift, road, 0);
    }
    return shift.at;
}
