// The words of the roads-and-wheels page that come from its computations: the results' lines, and
// the error box's sentence for every formula that cannot be read and every one that makes no road
// or wheel. Numbers are written with the given decimal separator. No widgets: the page's tests
// check these texts without a window.
#pragma once

#include "core/expression.h"
#include "core/roadwheel.h"
#include "core/roadwheelfault.h"

#include <string>
#include <string_view>
#include <vector>

// The sentence for a text that is not a formula, e.g.
//   The road y(x) = cos(x cannot be read: missing ")" at position 6.
std::string expressionMessage(const ExpressionFault& fault);

// The sentence for a formula that makes no road or wheel, e.g.
//   The road y(x) = x reaches the axle: y = 22.034340 at x = 22.034340, and the road must stay
//   below y = 0 all along the period.
std::string roadWheelMessage(const RoadWheelFault& fault, std::string_view separator);

// The three lines of the results text for a road and its wheel, such as
//   One period turns the wheel by 1.570796 rad (90.0000°).
//   The wheel closes after 4 periods.
//   The wheel touches the road at one point only.
// or, for the second and third,
//   The wheel does not close: one turn takes 2.374113 periods.
//   The wheel cuts into the road by up to 2.380 at x = 12.345.
// Numbers are rounded to 12 significant digits before they are written, so that Linux and Windows
// write the same text.
std::vector<std::string> resultLines(const RoadWheel& pair, std::string_view separator);
// Shift d = 3.162278: the road y(x) − d closes the wheel after 3 periods.
std::string shiftLine(double shift, int periods, std::string_view separator);
// Road period P = 10.882796 (one turn of the wheel).
std::string roadPeriodLine(double period, std::string_view separator);
// The road's text shifted down by d, for the road field: "cos(x) - 3.1622776601683795" (the
// shortest decimal that reads back as d, with a point). The text reads as (text) - d.
std::string shiftedRoadText(std::string_view road, double shift);
