#include "pages/roadswheels/roadswheelsactions.h"

#include "core/closingshift.h"
#include "core/faults.h"
#include "pages/roadswheels/roadswheelstexts.h"

#include <utility>

namespace {

// What `make` returns; its faults as the error box's sentences.
template <class F> PairOutcome spoken(F make, std::string_view separator) {
    try {
        return make();
    } catch (const ExpressionError& e) {
        throw BumpwalkError(expressionMessage(e.fault()));
    } catch (const RoadWheelError& e) {
        throw BumpwalkError(roadWheelMessage(e.fault(), separator));
    }
}

std::vector<std::string> withFirst(std::string first, const RoadWheel& pair,
                                   std::string_view separator) {
    std::vector<std::string> lines{std::move(first)};
    const std::vector<std::string> rest = resultLines(pair, separator);
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

} // namespace

PairOutcome makeTheWheel(std::string_view road, std::string_view period,
                         std::string_view separator) {
    return spoken(
        [&] {
            const Expression formula(ExpressionKind::Road, road);
            RoadWheel pair = RoadWheel::fromRoad(formula, readPeriod(period));
            std::vector<std::string> lines = resultLines(pair, separator);
            return PairOutcome{std::move(pair), std::move(lines), 0, {}};
        },
        separator);
}

PairOutcome makeTheRoad(std::string_view wheel, std::string_view separator) {
    return spoken(
        [&] {
            RoadWheel pair = RoadWheel::fromWheel(Expression(ExpressionKind::Wheel, wheel));
            std::vector<std::string> lines =
                withFirst(roadPeriodLine(pair.period(), separator), pair, separator);
            return PairOutcome{std::move(pair), std::move(lines), 0, {}};
        },
        separator);
}

PairOutcome makeItClose(std::string_view road, std::string_view period, int periods,
                        std::string_view separator) {
    return spoken(
        [&] {
            const Expression formula(ExpressionKind::Road, road);
            const double p = readPeriod(period);
            const double shift = closingShift(formula, p, periods);
            RoadWheel pair = RoadWheel::fromRoad(formula, p, shift);
            std::vector<std::string> lines =
                withFirst(shiftLine(shift, periods, separator), pair, separator);
            return PairOutcome{std::move(pair), std::move(lines), shift,
                               shiftedRoadText(road, shift)};
        },
        separator);
}
