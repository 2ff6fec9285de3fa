// Elementary functions of extended reals, computed by the program itself so that every system
// gives the same bits: the C libraries differ in the last digit and at the edges of the range.
// Each result is the exact value rounded once (correctly rounded in practice).
#pragma once

#include "core/faults.h"

// e^x: +inf above about 11356.52, denormals and then 0 far below zero; e^NaN is NaN.
Real expReal(Real x);

// ln x for x > 0; -inf for 0, NaN for a negative x or NaN, +inf for +inf.
Real logReal(Real x);

// sin x and cos x of a finite x (NaN for an infinity or NaN).
Real sinReal(Real x);
Real cosReal(Real x);

// tan x of a finite x (NaN for an infinity or NaN).
Real tanReal(Real x);

// The arc tangent, in [-pi/2, pi/2].
Real atanReal(Real x);

// asinh x = ln(x + sqrt(x^2 + 1)); asinh of +-inf is +-inf.
Real asinhReal(Real x);

// cosh x = (e^x + e^-x) / 2 and sinh x = (e^x - e^-x) / 2, built from expReal and so rounded
// more than once, for the roads' rows and the wheels' turns.
Real coshReal(Real x);
Real sinhReal(Real x);
