// Newton's method for the catenary through the targets: C and A are adjusted alternately by
// one-dimensional Newton steps with numerical slopes, C from the height equation and then A from
// the arc-length equation, which already sees the new C. Numbers in, numbers out: the caller
// decides what to show of them.
#pragma once

#include "core/real.h"

#include <functional>

inline constexpr Real newtonSlopeStep = 0.01L;
inline constexpr Real newtonTolerance = 0.01L;
inline constexpr int newtonIterationLimit = 1000;

// One iteration: its number k (from 1), the height error f1 and its slope with respect to C, the
// arc-length error f2 (after the C step) and its slope with respect to A, and the new A and C.
struct NewtonStep {
    int k = 0;
    Real f1 = 0;
    Real df1 = 0;
    Real f2 = 0;
    Real df2 = 0;
    Real A = 0;
    Real C = 0;
};

// How a run ended: solved or not, the iterations it took, the last A and C and, for a solved
// run, the errors of those final values (for one that failed, those of its last iteration).
struct NewtonResult {
    bool solved = false;
    int iterations = 0;
    Real A = 0;
    Real C = 0;
    Real f1 = 0;
    Real f2 = 0;
};

using NewtonObserver = std::function<void(const NewtonStep&)>;

// Iterates from the guesses A and C (both positive) toward the height H and half arc length S,
// reporting every iteration to `observe` as it goes, so that what was reported before a fault
// stays reported. A run stops when both errors are below the tolerance or after 1001 iterations;
// a run whose last iteration met the tolerance is solved, whatever its count.
NewtonResult solveNewton(Real H, Real S, Real A, Real C, const NewtonObserver& observe = {});
