// Intervals of doubles for the core's bounds: Boost.Interval with outward rounding that leaves the
// processor's rounding mode alone. Each result, rounded to nearest, is moved one unit in the last
// place outward (beyond the exact value, and beyond the value rounded to nearest that a formula
// computes). The functions are the formulas' own (core/formulamath.h), within one unit in the
// last place of the exact value on every system, and each bound is moved by three: beyond the
// exact value, and beyond the formula's value anywhere in the interval.
// Included by the core's sources only: the headers they export speak in doubles.
#pragma once

#include "core/formulamath.h"
#include "core/valuebounds.h"

#include <boost/numeric/interval.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace intervals {

inline constexpr double infinity = std::numeric_limits<double>::infinity();

inline double below(double v, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
        v = stepDown(v);
    }
    return v;
}

inline double above(double v, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
        v = stepUp(v);
    }
    return v;
}

// Steps a function's bound is moved outward: one for its own error, one for the formula's value
// elsewhere in the interval, one to spare.
inline constexpr int functionSteps = 3;

struct OutwardRounding {
    void init() {}
    template <class U> double conv_down(const U& v) { return v; }
    template <class U> double conv_up(const U& v) { return v; }
    double add_down(double x, double y) { return below(x + y); }
    double add_up(double x, double y) { return above(x + y); }
    double sub_down(double x, double y) { return below(x - y); }
    double sub_up(double x, double y) { return above(x - y); }
    double mul_down(double x, double y) { return below(x * y); }
    double mul_up(double x, double y) { return above(x * y); }
    double div_down(double x, double y) { return below(x / y); }
    double div_up(double x, double y) { return above(x / y); }
    double median(double x, double y) { return x + (y - x) / 2; }
    double sqrt_down(double x) { return std::max(0.0, below(std::sqrt(x))); }
    double sqrt_up(double x) { return above(std::sqrt(x)); }
    double int_down(double x) { return std::floor(x); }
    double int_up(double x) { return std::ceil(x); }
#define BUMPWALK_OUTWARD(f)                                                                        \
    double f##_down(double x) {                                                                    \
        return below(formulamath::f(x), functionSteps);                                            \
    }                                                                                              \
    double f##_up(double x) {                                                                      \
        return above(formulamath::f(x), functionSteps);                                            \
    }
    BUMPWALK_OUTWARD(exp)
    double log_down(double x) {
        return below(formulamath::ln(x), functionSteps);
    }
    double log_up(double x) {
        return above(formulamath::ln(x), functionSteps);
    }
    BUMPWALK_OUTWARD(sin)
    BUMPWALK_OUTWARD(cos)
    BUMPWALK_OUTWARD(tan)
    BUMPWALK_OUTWARD(asin)
    BUMPWALK_OUTWARD(acos)
    BUMPWALK_OUTWARD(atan)
    BUMPWALK_OUTWARD(sinh)
    BUMPWALK_OUTWARD(cosh)
    BUMPWALK_OUTWARD(tanh)
    BUMPWALK_OUTWARD(asinh)
    BUMPWALK_OUTWARD(acosh)
    BUMPWALK_OUTWARD(atanh)
#undef BUMPWALK_OUTWARD
};

namespace ivl = boost::numeric::interval_lib;
using Interval = boost::numeric::interval<
    double, ivl::policies<ivl::save_state_nothing<OutwardRounding>, ivl::checking_base<double>>>;

inline const Interval entire(-infinity, infinity);

// An interval with a bound that is not a number (an empty interval: no value) as the whole line.
inline Interval checked(const Interval& v) {
    return std::isnan(v.lower()) || std::isnan(v.upper()) ? entire : v;
}

inline Interval of(const ValueBounds& b) {
    return {b.low, b.high};
}

inline ValueBounds bounds(const Interval& v) {
    const Interval c = checked(v);
    return {c.lower(), c.upper()};
}

} // namespace intervals
