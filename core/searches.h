// Boost.Math's searches behind small functions that take the most steps a search may make and say
// on the way out whether it settled: an integral over an interval (Gauss-Kronrod, halved where its
// error estimate is too large), the largest value of a function on an interval (Brent's method) and
// a root in a bracket (TOMS 748). A search that ran out of steps says so; its caller reports it and
// never takes it for converged.
#pragma once

#include <cstdint>
#include <functional>

using RealFunction = std::function<double(double)>;

// An integral, and whether every piece met the tolerance within the allowed pieces.
struct IntegralOutcome {
    double value = 0;
    // The sum of the pieces' error estimates.
    double error = 0;
    // How many pieces were integrated, and whether they met the tolerance.
    std::uintmax_t pieces = 0;
    bool settled = false;
};

// The integral of f from a to b (a < b) by the 15-point Gauss-Kronrod rule on pieces, each mapped
// onto [-1, 1] so that its error estimate keeps its relative meaning however small the piece: a
// piece whose estimate exceeds `tolerance` times the integral of |f| over it is halved, at most
// `mostPieces` pieces in all. A piece too short to halve in double precision is kept as it is, and
// so is one whose estimate halving has not brought below half its parent's, once that is within
// 1e-10 (relative): there the rounding of f's values, not the rule, sets the error.
IntegralOutcome integrate(const RealFunction& f, double a, double b, double tolerance,
                          std::uintmax_t mostPieces);

// The largest value of f on [a, b] and where it is.
struct ExtremumOutcome {
    double at = 0;
    double value = 0;
    std::uintmax_t steps = 0;
    bool settled = false;
};

// Brent's method to half the mantissa's bits, in at most `mostSteps` steps.
ExtremumOutcome maximise(const RealFunction& f, double a, double b, std::uintmax_t mostSteps);
// The same to the last bit, by golden sections, for a top that is a kink (a cusp of f): there the
// values keep changing as far as the places can be told apart, where Brent's method stops at half
// the bits. Settled once no number lies between the place kept and the bracket's farther end;
// near 0, where the numbers go down to 1e-308, that takes some 1500 steps.
ExtremumOutcome maximiseToTheBit(const RealFunction& f, double a, double b,
                                 std::uintmax_t mostSteps);

// A root of f in the bracket [a, b] (either order), where f changes sign from fa to fb.
struct RootOutcome {
    double at = 0;
    std::uintmax_t steps = 0;
    bool settled = false;
};

// TOMS 748 to 48 bits, in at most `mostSteps` steps.
RootOutcome findRoot(const RealFunction& f, double a, double b, double fa, double fb,
                     std::uintmax_t mostSteps);
