#include "core/periodtable.h"

#include "core/roadwheelfault.h"
#include "core/searches.h"

#include <algorithm>
#include <cmath>

namespace periodtable {

namespace {

// Each node interval is integrated to this relative accuracy; the sum over a period keeps it to
// about 1e-13.
constexpr double quadratureTolerance = 1e-13;
// Pieces allowed to one node interval: a kink, a step or an integrable singularity inside it is
// closed in on by halving, some fifty halvings at the most for a double.
constexpr std::uintmax_t quadraturePieces = 4000;

} // namespace

double dropNear(const std::vector<double>& values, double start, double step, double at,
                double top) {
    const double u = std::clamp((at - start) / step, 0.0, double{nodes});
    const auto k = static_cast<int>(std::round(u));
    double lowest = top;
    for (int j = std::max(k - 1, 0); j <= std::min(k + 1, nodes); ++j) {
        lowest = std::min(lowest, values[static_cast<std::size_t>(j)]);
    }
    return top - lowest;
}

std::size_t intervalOf(const std::vector<double>& values, double v) {
    const auto above = std::upper_bound(values.begin() + 1, values.end() - 1, v);
    return static_cast<std::size_t>(above - values.begin()) - 1;
}

double nodeIntegral(const std::function<double(double)>& f, double a, double b,
                    const Expression& formula, double shift) {
    const IntegralOutcome outcome = integrate(f, a, b, quadratureTolerance, quadraturePieces);
    if (!outcome.settled) {
        throw searchExhausted(RoadWheelSearch::Turn, formula, shift);
    }
    return outcome.value;
}

std::vector<double> nodeValues(const Expression& formula, double shift, double start, double step) {
    std::vector<double> values(nodes + 1);
    for (int k = 0; k <= nodes; ++k) {
        const double v = start + k * step;
        values[k] = formula(v) - shift;
        if (!std::isfinite(values[k])) {
            throw roadWheelError(RoadWheelFaultKind::NoFiniteValue, formula, shift, v);
        }
    }
    return values;
}

std::pair<double, double> highest(const std::function<double(double)>& f,
                                  const std::vector<double>& values, double start, double step,
                                  const Expression& formula, double shift) {
    const auto k =
        static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
    const double a = start + std::max(k - 1, 0) * step;
    const double b = start + std::min(k + 1, nodes) * step;
    const ExtremumOutcome refined = maximise(f, a, b, searchSteps);
    if (!refined.settled) {
        throw searchExhausted(RoadWheelSearch::HighestPoint, formula, shift);
    }
    if (std::isfinite(refined.value) && refined.value > values[k]) {
        return {refined.at, refined.value};
    }
    return {start + k * step, values[k]};
}

} // namespace periodtable
