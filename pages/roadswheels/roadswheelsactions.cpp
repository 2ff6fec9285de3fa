/*
 * Turns typed texts into a road with its wheel and the lines that describe them. Each maker reads
 * its formulas, bound to a ParameterValues copy when one is given, has the core build the pair,
 * writes the lines from it and moves everything into one PairOutcome. All of that runs inside
 * spoken(), which turns the faults of reading and pairing into a PairError with a sentence and the
 * field concerned.
 */
#include "pages/roadswheels/roadswheelsactions.h"

#include "core/closingshift.h"
#include "pages/roadswheels/parameters.h"
#include "pages/roadswheels/roadswheelstexts.h"

#include <utility>

namespace {

// What `make` returns; its faults as the error box's sentences.
template <class F> PairOutcome spoken(F make, std::string_view separator) {
    // Exceptions of other types pass through as they are.
    try {
        return make();
    } catch (const ExpressionError& e) {
        throw PairError(expressionMessage(e.fault()), e.fault().formulaKind);
    } catch (const RoadWheelError& e) {
        throw PairError(roadWheelMessage(e.fault(), separator), e.fault().formulaKind);
    }
}

std::vector<std::string> withFirst(std::string first, const RoadWheel& pair,
                                   std::string_view separator) {
    std::vector<std::string> lines{std::move(first)};
    const std::vector<std::string> rest = resultLines(pair, separator);
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

Expression formulaOf(ExpressionKind kind, std::string_view text,
                     const std::shared_ptr<ParameterValues>& values) {
    return values ? Expression(kind, text, values->table()) : Expression(kind, text);
}

double periodOf(std::string_view text, const std::shared_ptr<ParameterValues>& values) {
    return values ? readPeriod(text, values->table()) : readPeriod(text);
}

} // namespace

ParameterValues::ParameterValues(const ParameterSet& parameters) {
    for (std::size_t k = 0; k < parameters.size(); ++k) {
        names_.push_back(parameters[k].name());
        values_.push_back(parameters[k].value());
    }
}

ParameterTable ParameterValues::table() {
    ParameterTable table;
    for (std::size_t k = 0; k < names_.size(); ++k) {
        // The bindings are addresses inside values_, so the vector must not grow once a table was
        // given out; the constructor fills it completely, and copying is deleted.
        table.push_back({names_[k], &values_[k]});
    }
    return table;
}

PairOutcome makeTheWheel(std::string_view road, std::string_view period, std::string_view separator,
                         std::shared_ptr<ParameterValues> values) {
    return spoken(
        [&] {
            const Expression formula = formulaOf(ExpressionKind::Road, road, values);
            RoadWheel pair = RoadWheel::fromRoad(formula, periodOf(period, values));
            std::vector<std::string> lines = resultLines(pair, separator);
            // The lines are written before this, while the pair is still whole. Moving `values`
            // hands over the pointer alone: the doubles that the formulas are bound to stay at
            // their addresses.
            return PairOutcome{std::move(pair), std::move(lines), 0, {}, std::move(values)};
        },
        separator);
}

PairOutcome makeTheRoad(std::string_view wheel, std::string_view separator,
                        std::shared_ptr<ParameterValues> values) {
    return spoken(
        [&] {
            RoadWheel pair = RoadWheel::fromWheel(formulaOf(ExpressionKind::Wheel, wheel, values));
            std::vector<std::string> lines =
                withFirst(roadPeriodLine(pair.period(), separator), pair, separator);
            return PairOutcome{std::move(pair), std::move(lines), 0, {}, std::move(values)};
        },
        separator);
}

PairOutcome makeItClose(std::string_view road, std::string_view period, int periods,
                        std::string_view separator, std::shared_ptr<ParameterValues> values) {
    return spoken(
        [&] {
            const Expression formula = formulaOf(ExpressionKind::Road, road, values);
            // Read once, so that the shift is computed for the very period the pair is made with.
            const double p = periodOf(period, values);
            const double shift = closingShift(formula, p, periods);
            // The pair comes from the formula as typed plus the shift; the shifted text below is
            // not read back here.
            RoadWheel pair = RoadWheel::fromRoad(formula, p, shift);
            std::vector<std::string> lines =
                withFirst(shiftLine(shift, periods, separator), pair, separator);
            return PairOutcome{std::move(pair), std::move(lines), shift,
                               shiftedRoadText(road, shift), std::move(values)};
        },
        separator);
}
