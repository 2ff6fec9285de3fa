// The one-period tables of a road and its wheel and their interpolation: the nodes, the cubic
// Hermite between them, the wrapping of any x or t into the one period, the formula's values at
// the nodes and the highest of them refined between the nodes.
#pragma once

#include "core/expression.h"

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

// The cubic through (x0, y0) and (x1, y1) with slopes m0 and m1 there.
double hermite(double x0, double x1, double y0, double y1, double m0, double m1, double x);

// v as an offset into the period [start, start + length] and the whole periods before it.
double wrap(double v, double start, double length, double& whole);

// The node interval that u, counted in node spacings from the first node, falls into; the first
// or last one for a u outside the table or not a number.
std::size_t nodeIndex(double u);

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
