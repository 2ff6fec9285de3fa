// Bounds of values and slopes in doubles, and the steps of one unit in the last place that round
// them outward: what the core's bounds (core/formulabounds.h) and the cut search exchange.
#pragma once

#include <cmath>
#include <limits>

// One unit in the last place below and above v (v itself at the end of the doubles): rounded to
// nearest, a result moved so lies beyond the exact value.
inline double stepDown(double v) {
    return std::nextafter(v, -std::numeric_limits<double>::infinity());
}

inline double stepUp(double v) {
    return std::nextafter(v, std::numeric_limits<double>::infinity());
}

// The lowest and highest value, low <= high; infinite where the formula is unbounded or has no
// value somewhere in the interval.
struct ValueBounds {
    double low = 0;
    double high = 0;
};

// Bounds of the values and of the derivative (with respect to the variable); the derivative's are
// infinite where it is unbounded or the formula jumps (a pole, a division by an interval that
// holds 0).
struct SlopeBounds {
    ValueBounds value;
    ValueBounds slope;
};
