/*
 * Drives the height and arc-length errors below the tolerance by stepping C and then A in a loop
 * that tests only after a full round, so one round runs even from exact guesses.
 */
#include "core/newton.h"

#include "core/catenary.h"
#include "core/faults.h"

#include <cmath>

NewtonResult solveNewton(Real H, Real S, Real A, Real C, const NewtonObserver& observe) {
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
        // A negative result is dropped for the old C plus 1: from 2, a step to -3 gives 3.
        C = n >= 0 ? n : checked(C + 1);

        f2 = checked(CatenaryArcLength(A, C) - S);
        const Real df2 =
            divide(checked(checked(CatenaryArcLength(checked(A + newtonSlopeStep), C) - S) - f2),
                   newtonSlopeStep);
        n = checked(A - divide(f2, df2));
        A = n >= 0 ? n : checked(A + 1);

        ++k;
        if (observe) {
            observe({k, f1, df1, f2, df2, A, C});
        }
        converged = std::fabs(f2) < newtonTolerance && std::fabs(f1) < newtonTolerance;
    } while (!converged && k <= newtonIterationLimit);

    if (!converged) {
        return {false, k, A, C, f1, f2};
    }
    // Both errors above predate A's last step, so they are measured anew.
    return {true, k, A, C, checked(CatenaryHeight(A, C) - H), checked(CatenaryArcLength(A, C) - S)};
}
