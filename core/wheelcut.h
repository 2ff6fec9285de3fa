// Whether a rolling wheel cuts into its road: how deep at the worst and where the axle is then.
// The search is a free function over what it needs of a road and its wheel; RoadWheel
// (core/roadwheel.h) gives it that when it is made.
#pragma once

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
    // T(x) for any x, exactly (quadrature from the nearest node).
    std::function<double(double)> turnAt;
};

// Found by a search over axle positions (at least 128 a period, up to 512 for a wheel that turns
// more than once a period) and the spokes of the road's samples within a quarter turn of the
// contact: the nodes, halved where the road between two of them is not the straight line between
// them to a ten-thousandth of the largest radius, so that a wavy road is followed wave by wave.
// Every deepest place is refined by Brent's method with exact turns, and the spokes at the seams
// of the period are taken with the radius on both sides, closed in on from either side of the
// seam, so that a step at the period's ends cuts as deep as the step.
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
};

// A point of the wheel lower than the road by more than this share of the largest radius cuts:
// rounding in the tables and the formula stays a thousand times below it.
inline constexpr double cutTolerance = 1e-9;

// The deepest cut of the wheel into its road; empty when a refinement ran out of steps.
std::optional<WheelCut> findWheelCut(const CutGeometry& geometry);
