// The two catenary functions that the second page's actions share.
#pragma once

#include "core/real.h"

// C * (cosh(A / C) - 1): the height of the upright catenary y = C cosh(x/C) - C at x = A.
Real CatenaryHeight(Real A, Real C);

// C * sinh(A / C): its arc length from the low point to x = A.
Real CatenaryArcLength(Real A, Real C);
