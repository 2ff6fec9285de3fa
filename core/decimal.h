// Exact conversions between decimal digits and extended reals, computed with whole numbers of
// any size so that every system gives the same bits and the same digits.
#pragma once

#include "core/real.h"

#include <string>
#include <string_view>

// The extended real nearest to digits x 10^exponent, ties to even: a denormal below the normal
// range, 0 far below it, infinity from the value that rounds past the largest finite one.
// `digits` holds only '0' to '9' (any number of them; none reads 0); |exponent| < 10^15.
Real decimalToReal(std::string_view digits, long long exponent);

// d0.d1...d(n-1) x 10^exponent with d0 nonzero, or all zeros and exponent 0 for a zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// A finite value rounded to `count` (1 to 18) significant digits, ties to even.
DecimalDigits realToDecimal(Real value, int count);
