// The functions a typed formula may call, in doubles, computed from the program's own functions
// (core/realmath.h) and the hardware's basic operations only, so that a formula gives the same
// bits on Linux and Windows, whose C libraries differ in the last digits.
//
// sin, cos and tan below 2^20, exp, ln, log10, sinh, cosh and tanh are short series in extended
// reals, whose 64 bits keep a few extended ulp of error far inside the double's last bit; the rest
// (sin, cos and tan of larger arguments, atan, asinh, and the inverses built on them) are
// realmath's correctly rounded extended reals, a hundred times slower. Each is within one ulp of
// the exact value (tests/core/tst_formulamath.cpp holds them against MPFR). sqrt and abs are the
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
