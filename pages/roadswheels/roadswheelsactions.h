// What the roads-and-wheels page's buttons do, without the widgets: read the typed texts, make the
// pair with the core, and write the results. A formula that cannot be read or makes no pair throws
// PairError with the error box's sentence.
#pragma once

#include "core/faults.h"
#include "core/roadwheel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ParameterSet;

// The formulas' parameters as a computation reads them: a copy of their values, which the formulas
// read and, through them, the pair made from them, for as long as they live. A value moved on the
// window's thread meanwhile reaches none of them.
class ParameterValues {
public:
    ParameterValues() = default;
    explicit ParameterValues(const ParameterSet& parameters);
    ParameterValues(const ParameterValues&) = delete;
    ParameterValues& operator=(const ParameterValues&) = delete;

    // The bindings to this copy's values, for Expression.
    ParameterTable table();

private:
    std::vector<std::string> names_;
    std::vector<double> values_;
};

// A formula that cannot be read or makes no pair: the error box's sentence, and the field it is
// about (the road, the period or the wheel).
class PairError : public BumpwalkError {
public:
    PairError(const std::string& message, ExpressionKind field)
        : BumpwalkError(message), field_(field) {}
    ExpressionKind field() const { return field_; }

private:
    ExpressionKind field_;
};

// What one of the page's buttons gives: the pair to draw and roll, the results text, and after
// "Make it close" the shift and the shifted road's text (otherwise shift 0 and an empty text). The
// pair reads the parameters' values it was made with, which the outcome keeps.
struct PairOutcome {
    RoadWheel pair;
    std::vector<std::string> lines;
    double shift = 0;
    std::string roadText;
    std::shared_ptr<ParameterValues> values;
};

// Each reads its formulas with the parameters of `values`, or without parameters where it is null.
// "Make the wheel": the road's and the period's texts as typed.
PairOutcome makeTheWheel(std::string_view road, std::string_view period, std::string_view separator,
                         std::shared_ptr<ParameterValues> values = nullptr);
// "Make the road": the wheel's text as typed. The first line is roadPeriodLine.
PairOutcome makeTheRoad(std::string_view wheel, std::string_view separator,
                        std::shared_ptr<ParameterValues> values = nullptr);
// "Make it close": the road lowered by the shift that closes its wheel after `periods` periods
// (core/closingshift.h). The first line is shiftLine.
PairOutcome makeItClose(std::string_view road, std::string_view period, int periods,
                        std::string_view separator,
                        std::shared_ptr<ParameterValues> values = nullptr);
