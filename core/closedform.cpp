#include "core/closedform.h"

#include "core/faults.h"

const std::array<const char*, 23> DerivationLines = {
    "Derivation (thanks to Zembrik)",
    "-----------------------------------------------",
    "Given s=c*sinh(a/c) and h=c*cosh(a/c)-c=c(cosh(a/c)-1)",
    "",
    "By definition, sinh(x)=(e^x-e^-x)/2 and cosh(x)=(e^x+e^-x)/2",
    "If we let e^(a/c)=u  {Eq 1}  we have",
    "sinh(a/c)=(u-1/u)/2 and multiply by (u/u) we get (u^2-1)/(2u)",
    "Similarly cosh(a/c)=(u+1/u)/2=(u^2+1)/(2u)",
    "",
    "The system now becomes:",
    "s=c*(u^2-1)/(2u) {Eq 2}",
    "h=c*((u^2+1)/(2u)-1)",
    "",
    "then s/h=[(u^2-1)/(2u)]/[((u^2+1)/(2u)-1)]",
    "Multiplying nominator and denominater of the right hand side by 2u we",
    "get s/h = (u^2-1)/(u^2+1-2u) = (u^2-1)/((u-1)^2) = ((u+1)(u-1))/((u-1)^2) = (u+1)/(u-1).",
    "So h(u+1)=s(u-1)",
    "hu+h=su-s",
    "(h-s)u=-(h+s)",
    "u=(s+h)/(s-h)",
    "",
    "Having calculated u, with {Eq 2} we can calculate that c=2u*s/(u^2-1)",
    "Also e^(a/c)=u {Eq 1}by definition which implies that a/c=ln(u) so a=c*ln(u).",
};

ClosedFormResult solveClosedForm(Real H, Real S) {
    const Real u = divide(checked(S + H), checked(S - H));
    const Real C = divide(checked(checked(u * 2) * S), checked(checked(u * u) - 1));
    const Real A = checked(logarithm(u) * C);
    return {C, A};
}
