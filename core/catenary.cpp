#include "core/catenary.h"

#include "core/faults.h"
#include "core/realmath.h"

namespace {

// cosh and sinh of x are R + 1/(4R) and R - 1/(4R) with R = e^x / 2, so both overflow for a
// large |x| of either sign: e^x itself when x is large, 1/(4R) when x is very negative.
struct HalfExp {
    Real R;
    Real quarterOverR;
};

HalfExp halfExp(Real x) {
    const Real R = checked(expReal(x) / 2);
    if (R == 0) {
        // e^x underflowed to nothing: its reciprocal is far beyond the range.
        throw OverflowError();
    }
    return {R, divide(0.25L, R)};
}

} // namespace

Real CatenaryHeight(Real A, Real C) {
    const HalfExp e = halfExp(divide(A, C));
    const Real cosh = checked(e.R + e.quarterOverR);
    return checked(C * checked(cosh - 1));
}

Real CatenaryArcLength(Real A, Real C) {
    const HalfExp e = halfExp(divide(A, C));
    const Real sinh = checked(e.R - e.quarterOverR);
    return checked(C * sinh);
}
