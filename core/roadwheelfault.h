// What went wrong when a typed road or wheel makes no pair: a value for each kind of fault, with
// the numbers that show it, for the page to put into words. Nothing here is a sentence.
#pragma once

#include "core/expression.h"

#include <exception>
#include <string>
#include <utility>

enum class RoadWheelFaultKind {
    // The formula has no finite value at `at`.
    NoFiniteValue,
    // The road's y is `value` (not below the axle) at x = `at`.
    ReachesTheAxle,
    // The wheel's r is `value` (not positive) at t = `at`.
    NotPositive,
    // The period, `value`, is not finite, not positive, below 1e-300 or above 1e300.
    PeriodNotFinite,
    PeriodNotPositive,
    PeriodTooSmall,
    PeriodTooLarge,
    // A typed road turns the wheel beyond 1e300 or below 1e-300 radians a period.
    TurnTooLarge,
    TurnTooSmall,
    // A typed wheel makes a road whose period lies beyond 1e300 or below 1e-300.
    RoadTooLong,
    RoadTooShort,
    // No shift closes the wheel after `periods` periods: the largest turn a shift gives is
    // `value`, the turn needed `target`.
    NoShift,
    // Asked to close after fewer than one period (`periods`).
    TooFewPeriods,
    // A search (`search`) ran out of its steps before it settled.
    SearchExhausted,
};

// Which search ran out of steps.
enum class RoadWheelSearch {
    Turn,         // the integral of the road's turn or the wheel's road
    HighestPoint, // the highest point of the road, or the lowest radius of the wheel
    Shift,        // the shift that closes the wheel
    Cut,          // the deepest cut of the wheel into the road
};

struct RoadWheelFault {
    RoadWheelFaultKind kind = RoadWheelFaultKind::NoFiniteValue;
    // The formula the fault is about (a road, a wheel or a period), as typed; a road's shift.
    ExpressionKind formulaKind = ExpressionKind::Road;
    std::string formula;
    double shift = 0;
    // For a period given as a number rather than typed, the formula is empty.
    double at = 0;
    double value = 0;
    double target = 0;
    int periods = 0;
    RoadWheelSearch search = RoadWheelSearch::Turn;
};

// Thrown where a formula reads but makes no road or wheel; the page says why.
class RoadWheelError : public std::exception {
public:
    explicit RoadWheelError(RoadWheelFault fault) : fault_(std::move(fault)) {}
    const RoadWheelFault& fault() const { return fault_; }
    const char* what() const noexcept override { return "the formula makes no road or wheel"; }

private:
    RoadWheelFault fault_;
};

// The fault of `kind` about the formula (less its shift).
inline RoadWheelError roadWheelError(RoadWheelFaultKind kind, const Expression& formula,
                                     double shift, double at = 0, double value = 0) {
    return RoadWheelError(
        {kind, formula.kind(), formula.text(), shift, at, value, 0, 0, RoadWheelSearch::Turn});
}

// The search `search` about the formula ran out of its steps.
inline RoadWheelError searchExhausted(RoadWheelSearch search, const Expression& formula,
                                      double shift) {
    RoadWheelFault fault{RoadWheelFaultKind::SearchExhausted,
                         formula.kind(),
                         formula.text(),
                         shift,
                         0,
                         0,
                         0,
                         0,
                         search};
    return RoadWheelError(std::move(fault));
}
