// The closed-form solution of the two catenary equations, and the derivation that the page
// prints with it.
#pragma once

#include "core/real.h"

#include <array>

// The derivation, line by line; an empty entry is an empty line.
extern const std::array<const char*, 23> DerivationLines;

struct ClosedFormResult {
    Real C = 0;
    Real A = 0;
};

// u = (S + H) / (S - H), C = 2uS / (u^2 - 1), A = C ln u. Every ratio u of zero or below, and
// S = H, H = 0 or S = 0, is a floating-point fault.
ClosedFormResult solveClosedForm(Real H, Real S);
