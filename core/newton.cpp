#include "core/newton.h"

#include "core/catenary.h"
#include "core/numbertext.h"

#include <cmath>

namespace {

const char* const rule = "------------------------------------------";

} // namespace

NewtonResult solveNewton(Real H, Real S, Real A, Real C, std::string_view separator,
                         const LineSink& log) {
    log(formatText("Initial Guesses: A=f%6.2f  C=%6.2f", {A, C}, separator));
    log(formatText("Initial Error: Height error=f%6.2f  Arc Len Error=%6.2f",
                   {checked(CatenaryHeight(A, C) - H), checked(CatenaryArcLength(A, C) - S)},
                   separator));
    log(rule);

    int k = 0;
    Real f1 = 0;
    Real f2 = 0;
    bool converged = false;
    do {
        f1 = checked(CatenaryHeight(A, C) - H);
        const Real df1 =
            divide(checked(checked(CatenaryHeight(A, checked(C + newtonSlopeStep)) - H) - f1),
                   newtonSlopeStep);
        Real n = checked(C - divide(f1, df1));
        C = n >= 0 ? n : checked(C + 1);

        f2 = checked(CatenaryArcLength(A, C) - S);
        const Real df2 =
            divide(checked(checked(CatenaryArcLength(checked(A + newtonSlopeStep), C) - S) - f2),
                   newtonSlopeStep);
        n = checked(A - divide(f2, df2));
        A = n >= 0 ? n : checked(A + 1);

        ++k;
        if (k < newtonLoggedIterations) {
            log(formatText("#%2d Height error(f1)=%6.3f  f1'=%6.3f  Arclen error(f2)=%6.3f "
                           "f2'=%6.3f ",
                           {k, f1, df1, f2, df2}, separator));
            log(formatText("         nexta=%6.3f, nextc=%6.3f", {A, C}, separator));
        }
        converged = std::fabs(f2) < newtonTolerance && std::fabs(f1) < newtonTolerance;
    } while (!converged && k <= newtonIterationLimit);

    // A run whose last iteration met the tolerance is solved, whatever its count.
    if (!converged) {
        return {false, k, A, C};
    }
    f1 = checked(CatenaryHeight(A, C) - H);
    f2 = checked(CatenaryArcLength(A, C) - S);
    log(rule);
    log(formatText("Solved in %d iterations: A=%6.3f, C=%6.3f", {k, A, C}, separator));
    log(formatText("Final: Height error=f%6.2f  Arc Len Error=%6.2f", {f1, f2}, separator));
    return {true, k, A, C};
}
