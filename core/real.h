// The one real type of the program: the 80-bit extended real, checked at compile time.
#pragma once

#include <limits>

using Real = long double;

static_assert(std::numeric_limits<Real>::digits == 64,
              "Real must be the 80-bit extended real with a 64-bit mantissa (GCC or MinGW-w64 "
              "on x86-64); this compiler's long double is another format");
