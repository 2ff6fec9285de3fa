// The functions a typed formula may call, in doubles, computed from the program's own functions
// (core/realmath.h) and the hardware's basic operations only, so that a formula gives the same
// bits on Linux and Windows, whose C libraries differ in the last digits.
//
// exp, ln, sin, cos, tan, atan and asinh are the correctly rounded extended real rounded once more
// to a double; the others are short formulas of those in extended reals, accurate to about 1e-18
// (relative) before the rounding to a double: within one ulp of the double. sqrt and abs are the
// hardware's, exact or correctly rounded on every system.
#pragma once

namespace formulamath {

double sin(double x);
double cos(double x);
double tan(double x);
double asin(double x);
double acos(double x);
double atan(double x);
double sinh(double x);
double cosh(double x);
double tanh(double x);
double asinh(double x);
double acosh(double x);
double atanh(double x);
double exp(double x);
double ln(double x);
double log10(double x);
double sqrt(double x);
double abs(double x);

} // namespace formulamath
