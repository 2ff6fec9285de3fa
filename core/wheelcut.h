// Whether a rolling wheel cuts into its road: how deep at the worst and where the axle is then.
// The search is a free function over what it needs of a road and its wheel; RoadWheel
// (core/roadwheel.h) gives it that when it is made.
#pragma once

#include "core/valuebounds.h"

#include <functional>
#include <optional>
#include <vector>

// Spokes are named by the road's point they touch: the spoke of the road's x is the wheel's
// angle T(x) and its radius is the road's radius rho(x) = -y(x) there. Against a road sampled
// finely enough to show its shape, with the turns T computed exactly (by quadrature) wherever the
// search looks, the wheel's point of the spoke of u with the axle at X,
//   (X + rho(u) sin(T(u) - T(X)), -rho(u) cos(T(u) - T(X))),
// lies exactly on the road where u = X, so that a wheel which only touches gives depths at the
// rounding's level however fast it turns, and a cut shows as depths above it.
struct CutGeometry {
    double period = 0;
    // Where the period's nodes start, and the turn T over one period.
    double start = 0;
    double turn = 0;
    double minRadius = 0;
    double maxRadius = 0;
    // One period's nodes: x, the exact turn T(x) and the radius rho(x) there.
    std::vector<double> xs;
    std::vector<double> ts;
    std::vector<double> rhos;
    // rho(x) for any x, exactly; and quickly, from the nodes, while the nodes show the road.
    std::function<double(double)> radius;
    std::function<double(double)> quickRadius;
    // The period in as many even pieces from `start` as it has nodes, repeated: no value
    // quickRadius gives in piece k lies below quickLows[k].
    std::vector<double> quickLows;
    // T(x) for any x, exactly (quadrature from the nearest node).
    std::function<double(double)> turnAt;
    // Bounds of rho and of its slope over [a, b] (a <= b, any x): every value `radius` gives there
    // lies within, and every slope of a chord between two of them; the slope's infinite where rho
    // jumps. Empty when the road cannot be bounded (a formula read with parameters).
    std::function<SlopeBounds(double, double)> radiusBounds;
    // How far turnAt may stray from the exact turn, as a share of the turn's size plus one
    // period's turn: the quadrature's accuracy with room to spare.
    double turnAccuracy = 1e-11;
};

// Found by a search over axle positions (at least 128 a period, up to 512 for a wheel that turns
// more than once a period) and the spokes of the road's samples within a quarter turn of the
// contact: the nodes, halved where the road between two of them is not the straight line between
// them to a ten-thousandth of the largest radius, so that a wavy road is followed wave by wave.
// Every deepest place is refined by Brent's method with exact turns, and the spokes at the seams
// of the period are taken with the radius on both sides, closed in on from either side of the
// seam, so that a step at the period's ends cuts as deep as the step. Where the deepest spoke's
// point is on a cusp of the road, the spokes are followed with their point on the cusp exactly,
// so that a cut's mirror images come out equally deep.
struct WheelCut {
    // Some point of the wheel lies below the road, by more than 1e-9 of the wheel's largest
    // radius, at some position of the axle.
    bool cuts = false;
    // How far the wheel reaches below the road at its worst: the largest vertical distance from
    // a point of the wheel up to the road above it.
    double depth = 0;
    // The axle's x where the cut is deepest, in [0, P); of equally deep cuts (within 1e-9 of the
    // largest radius), the first.
    double axleX = 0;
    // No point of the wheel lies deeper below the road than this at any position of the axle:
    // what the bounds of the depth over pieces of axle positions and spokes prove (see
    // findWheelCut). At most the depth plus cutPrecision, or cutThreshold where that is more, or
    // alike to the depth in its three printed decimals, when the pieces could be made fine enough
    // within the allowed number; infinite when the road cannot be bounded or was not asked to be.
    double bound = 0;
};

// The depth every cut is found to: a share of the largest radius up to a radius of 1, that many
// units of length beyond.
inline constexpr double cutThreshold = 1e-3;
inline constexpr double cutPrecision = 1e-5;

// A point of the wheel lower than the road by more than this share of the largest radius cuts:
// rounding in the tables and the formula stays a thousand times below it.
inline constexpr double cutTolerance = 1e-9;

// The deepest cut of the wheel into its road; empty when a refinement ran out of steps. With
// `prove`, and bounds of the road, the bound is proven by branch and bound over pieces of axle
// positions and spokes (core/wheelcut.cpp says how); without, it is infinite.
std::optional<WheelCut> findWheelCut(const CutGeometry& geometry, bool prove);
