// Elementary functions of extended reals, computed by the program itself so that every system
// gives the same bits: the C libraries differ in the last digit and at the edges of the range.
//
// exp, ln, sin, cos, tan, atan and asinh are the exact value rounded once to the nearest extended
// real, ties to even, denormals and overflow included, except where the exact value lies within
// 2^-61 ulp of the midpoint between two extended reals: each is worked out to about 125 bits
// before that one rounding, which there may fall on the wrong side. e^(2^-64) = 1 + 2^-64 +
// 2^-129 + ... gives 1, for one, where 1 + 2^-63 is correctly rounded. The sine, cosine and
// tangent keep to this however large the argument or near a multiple of pi/2. cosh and sinh are
// rounded more than once; their errors are given below. tests/core/tst_realmath_reference.cpp
// checks all of this against MPFR.
#pragma once

#include "core/real.h"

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

// cosh x = (e^x + e^-x) / 2 and sinh x = (e^x - e^-x) / 2 of the rounded e^x and e^-x: the form
// that page one's bumps and the wheels' roads and turns have always been drawn with, so it stays.
// cosh is within 1.1 ulp. sinh is within 1.7 ulp from |x| = 1/4 up; below that its error is
// absolute, at most 0.75 * 2^-64 (about 4.1e-20), which near 0 is many ulp: up to 1.6e9 just
// above 2^-32, and sinh x is 0 for |x| <= 2^-65. Both are infinite from |x| = 11356.52, where
// e^|x| overflows, though their values stay finite up to 11357.22.
Real coshReal(Real x);
Real sinhReal(Real x);
