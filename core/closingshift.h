// The shift d that lowers a typed road, y(x) - d, until its wheel closes after a chosen number of
// periods: the turn a period is summed as the wheel's table will sum it, the bracket is widened
// from the road's highest point and TOMS 748 finds d in it.
#pragma once

#include "core/expression.h"

// The shift d that makes the road y(x) - d close the wheel after `periods` periods (1 or more),
// the road's period P given. The road may reach the axle before it is shifted. Throws
// RoadWheelError when `periods` is below 1, when no d gives it (a road whose turn stays below
// 2 pi / N even when it nearly touches the axle: the fault holds the largest turn found and the
// one needed), or when a search runs out of steps.
double closingShift(const Expression& road, double period, int periods);
