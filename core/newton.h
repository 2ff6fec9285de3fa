// Newton's method for the catenary through the targets: C and A are adjusted alternately by
// one-dimensional Newton steps with numerical slopes, C from the height equation and then A from
// the arc-length equation, which already sees the new C.
#pragma once

#include "core/faults.h"

#include <functional>
#include <string>
#include <string_view>

inline constexpr Real newtonSlopeStep = 0.01L;
inline constexpr Real newtonTolerance = 0.01L;
inline constexpr int newtonIterationLimit = 1000;
inline constexpr int newtonLoggedIterations = 100;

struct NewtonResult {
    bool solved = false;
    int iterations = 0;
    Real A = 0;
    Real C = 0;
};

using LineSink = std::function<void(const std::string&)>;

// Iterates from the guesses A and C (both positive) toward the height H and half arc length S,
// writing the log into `log` line by line as it goes, so that the lines written before a fault
// stays there. A run stops when both errors are below the tolerance or after 1001 iterations.
NewtonResult solveNewton(Real H, Real S, Real A, Real C, std::string_view separator,
                         const LineSink& log);
