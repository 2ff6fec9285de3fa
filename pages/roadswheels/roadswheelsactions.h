// What the roads-and-wheels page's buttons do, without the widgets: read the typed texts, make the
// pair with the core, and write the results. A formula that cannot be read or makes no pair throws
// BumpwalkError with the error box's sentence.
#pragma once

#include "core/roadwheel.h"

#include <string>
#include <string_view>
#include <vector>

// What one of the page's buttons gives: the pair to draw and roll, the results text, and after
// "Make it close" the shift and the shifted road's text (otherwise shift 0 and an empty text).
struct PairOutcome {
    RoadWheel pair;
    std::vector<std::string> lines;
    double shift = 0;
    std::string roadText;
};

// "Make the wheel": the road's and the period's texts as typed.
PairOutcome makeTheWheel(std::string_view road, std::string_view period,
                         std::string_view separator);
// "Make the road": the wheel's text as typed. The first line is roadPeriodLine.
PairOutcome makeTheRoad(std::string_view wheel, std::string_view separator);
// "Make it close": the road lowered by the shift that closes its wheel after `periods` periods
// (core/closingshift.h). The first line is shiftLine.
PairOutcome makeItClose(std::string_view road, std::string_view period, int periods,
                        std::string_view separator);
