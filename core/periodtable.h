// The one-period tables of a road and its wheel and their interpolation: the nodes, the cubic
// Hermite between them, the wrapping of any x or t into the one period, the formula's values at
// the nodes and the highest of them refined between the nodes.
#pragma once

#include "core/expression.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace periodtable {

inline constexpr double pi = std::numbers::pi;
inline constexpr double twoPi = 2 * pi;

// Nodes of the tables in one period. A power of two, so that the node spacing and the middle node
// x = 0 are exact.
inline constexpr int nodes = 1024;

// Steps allowed to Brent's method and to TOMS 748: far more than they take on any formula that is
// a number, so that one that is not somewhere cannot keep them going.
inline constexpr unsigned long searchSteps = 100;

// A road whose highest point comes this close to the axle, relative to how far the road falls
// from that point to the nearest nodes, touches it: the gap is then lost in the rounding of the
// road's values around it, and the wheel's radius would be nothing there. Likewise a wheel's
// radius, relative to the largest one.
inline constexpr double touchTolerance = 1e-12;

// How far the values fall from `top`, the highest value at `at`, to the lowest of the nodes next
// to `at`: the scale of the rounding that a gap between the top and the axle must stand above.
double dropNear(const std::vector<double>& values, double start, double step, double at,
                double top);

// The cubic through (x0, y0) and (x1, y1) with slopes m0 and m1 there.
inline double hermite(double x0, double x1, double y0, double y1, double m0, double m1, double x) {
    const double h = x1 - x0;
    const double u = (x - x0) / h;
    const double v = 1 - u;
    return y0 * (1 + 2 * u) * v * v + m0 * h * u * v * v + y1 * u * u * (3 - 2 * u) -
           m1 * h * u * u * v;
}

// v as an offset into the period [start, start + length] and the whole periods before it.
inline double wrap(double v, double start, double length, double& whole) {
    whole = std::floor((v - start) / length);
    return std::clamp(v - whole * length, start, start + length);
}

// The node interval that u, counted in node spacings from the first node, falls into; the first
// or last one for a u outside the table or not a number.
inline std::size_t nodeIndex(double u) {
    if (!(u > 0)) {
        return 0;
    }
    return u < nodes - 1 ? static_cast<std::size_t>(u) : std::size_t{nodes - 1};
}

// The index of the interval [values[k], values[k + 1]] that holds v, for increasing values.
std::size_t intervalOf(const std::vector<double>& values, double v);

// The integral of f over one node interval [a, b] to about 1e-13 (relative). Throws RoadWheelError
// when the quadrature runs out of pieces before it settles.
double nodeIntegral(const std::function<double(double)>& f, double a, double b,
                    const Expression& formula, double shift);

// The formula's values less `shift` at the nodes from `start` in steps of `step`; the first one
// that is not finite is a RoadWheelError.
std::vector<double> nodeValues(const Expression& formula, double shift, double start, double step);

// The highest of f's values at the nodes, refined between its neighbours: where and how high.
// Throws RoadWheelError when the refinement runs out of steps.
std::pair<double, double> highest(const std::function<double(double)>& f,
                                  const std::vector<double>& values, double start, double step,
                                  const Expression& formula, double shift);

} // namespace periodtable
