/*
 * Recovers a catenary's C and A from its height H and arc length S by direct arithmetic, with no
 * iteration, and holds the printed derivation whose final formulas that arithmetic follows.
 */
#include "core/closedform.h"

#include "core/faults.h"
#include "core/spoken.h"

// The header declares the same size, so adding a line means changing both; an entry dropped
// without that leaves a null pointer at the end.
const std::array<const char*, 23> DerivationLines = {
    spokenLater("CatenaryPage", "Derivation (thanks to Zembrik)"),
    "-----------------------------------------------",
    spokenLater("CatenaryPage", "Given s=c*sinh(a/c) and h=c*cosh(a/c)-c=c(cosh(a/c)-1)"),
    "",
    spokenLater("CatenaryPage", "By definition, sinh(x)=(e^x-e^-x)/2 and cosh(x)=(e^x+e^-x)/2"),
    spokenLater("CatenaryPage", "If we let e^(a/c)=u  {Eq 1}  we have"),
    spokenLater("CatenaryPage", "sinh(a/c)=(u-1/u)/2 and multiply by (u/u) we get (u^2-1)/(2u)"),
    spokenLater("CatenaryPage", "Similarly cosh(a/c)=(u+1/u)/2=(u^2+1)/(2u)"),
    "",
    spokenLater("CatenaryPage", "The system now becomes:"),
    spokenLater("CatenaryPage", "s=c*(u^2-1)/(2u) {Eq 2}"),
    "h=c*((u^2+1)/(2u)-1)",
    "",
    spokenLater("CatenaryPage", "then s/h=[(u^2-1)/(2u)]/[((u^2+1)/(2u)-1)]"),
    spokenLater("CatenaryPage",
                "Multiplying nominator and denominater of the right hand side by 2u we"),
    spokenLater(
        "CatenaryPage",
        "get s/h = (u^2-1)/(u^2+1-2u) = (u^2-1)/((u-1)^2) = ((u+1)(u-1))/((u-1)^2) = (u+1)/(u-1)."),
    spokenLater("CatenaryPage", "So h(u+1)=s(u-1)"),
    "hu+h=su-s",
    "(h-s)u=-(h+s)",
    "u=(s+h)/(s-h)",
    "",
    spokenLater("CatenaryPage",
                "Having calculated u, with {Eq 2} we can calculate that c=2u*s/(u^2-1)"),
    spokenLater("CatenaryPage",
                "Also e^(a/c)=u {Eq 1}by definition which implies that a/c=ln(u) so a=c*ln(u)."),
};

ClosedFormResult solveClosedForm(Real H, Real S) {
    // For H = 1 and S = 2, u = 3, C = 12 / 8 = 1.5 and A = 1.5 ln 3, about 1.648.
    const Real u = divide(checked(S + H), checked(S - H));
    // H = 0 gives u = 1 and S = 0 gives u = -1: either makes this divisor zero.
    const Real C = divide(checked(checked(u * 2) * S), checked(checked(u * u) - 1));
    // With S between 0 and H, u is negative yet C still computes; only the logarithm faults.
    const Real A = checked(logarithm(u) * C);
    return {C, A};
}
