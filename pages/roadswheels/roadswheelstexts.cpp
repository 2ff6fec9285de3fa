#include "pages/roadswheels/roadswheelstexts.h"

#include "core/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Rounded to 12 significant digits before it is written, so that the last bits in which the
// systems' mathematical libraries differ never show.
double stable(double value) {
    if (!std::isfinite(value) || value == 0) {
        return value;
    }
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::scientific, 11);
    double rounded = value;
    std::from_chars(digits.data(), written.ptr, rounded);
    return rounded;
}

std::string number(double value, int decimals, std::string_view separator) {
    return formatFixed(stable(value), decimals, 0, separator);
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string periodsWord(int periods) {
    return periods == 1 ? " period" : " periods";
}

// How the messages name a formula: "road y(x)", "wheel r(t)", "period P".
std::string nameOf(ExpressionKind kind) {
    switch (kind) {
    case ExpressionKind::Road:
        return "road y(x)";
    case ExpressionKind::Wheel:
        return "wheel r(t)";
    case ExpressionKind::Period:
        break;
    }
    return "period P";
}

std::string subject(ExpressionKind kind) {
    return "The " + nameOf(kind);
}

// "The road y(x) = -x^2 - 1.5": the formula as the pair was made from it.
std::string subject(ExpressionKind kind, const std::string& formula, double shift) {
    return subject(kind) + " = " + (shift == 0 ? formula : shiftedRoadText(formula, shift));
}

// Characters that show as nothing or as a blank: controls, the other spaces, the joiners and
// marks of direction, the byte-order mark, and what stands for bytes that are not UTF-8.
bool invisible(char32_t c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 ||
           c == 0xFEFF || c == 0xFFFD;
}

// A character for a message: itself in quotes when it can be seen, else its code point.
std::string shown(const ExpressionFault& fault) {
    if (fault.code == '"') {
        return "'\"'";
    }
    if (!invisible(fault.code)) {
        return quoted(fault.token);
    }
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string code = "U+";
    for (int shift = fault.code > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) {
        code += hex[(fault.code >> shift) & 0xF];
    }
    return "character " + code;
}

// What is wrong, for "cannot be read: ...", and a hint how to write it (or nothing).
std::pair<std::string, std::string> reasonOf(const ExpressionFault& fault) {
    const std::string& token = fault.token;
    const std::string variable(expressionVariable(fault.formulaKind));
    switch (fault.kind) {
    case ExpressionFaultKind::Comma:
        return {"unexpected \",\"", "decimals are written with a point, as in 2.5"};
    case ExpressionFaultKind::UnexpectedCharacter:
        return {"unexpected " + shown(fault), {}};
    case ExpressionFaultKind::NumberTooLarge:
        return {"the number " + quoted(token) + " is too large", {}};
    case ExpressionFaultKind::NotANumber:
        return {quoted(token) + " is not a number", {}};
    case ExpressionFaultKind::FunctionWithoutArgument:
        return {token + " without its argument in parentheses",
                "write " + token + "(" +
                    (fault.formulaKind == ExpressionKind::Period ? "1" : variable) + ")"};
    case ExpressionFaultKind::UnknownName: {
        std::string hint;
        if (token == "x" || token == "t") {
            hint = fault.formulaKind == ExpressionKind::Period
                       ? "the period is a number, with no variable"
                       : "the " + nameOf(fault.formulaKind) + " is a formula in " + variable;
        } else if (token == "log") {
            hint = "ln is the natural logarithm, log10 the common one";
        } else if (token == "_pi" || token == "PI" || token == "Pi") {
            hint = "write pi";
        }
        return {"unknown name " + quoted(token), hint};
    }
    case ExpressionFaultKind::NameTooLong:
        return {"a name is too long", {}};
    case ExpressionFaultKind::MissingParenthesis:
        return {"missing \")\"", {}};
    case ExpressionFaultKind::UnexpectedOperator:
        return {"unexpected operator " + quoted(token), {}};
    case ExpressionFaultKind::MissingOperatorBefore:
        return {"missing operator before " + quoted(token), {}};
    case ExpressionFaultKind::MissingArgument:
        return {"missing argument of " + token, {}};
    case ExpressionFaultKind::MissingOperandBeforeParenthesis:
        return {"missing operand before \")\"", {}};
    case ExpressionFaultKind::UnmatchedParenthesis:
        return {"\")\" without a matching \"(\"", {}};
    case ExpressionFaultKind::Empty:
    case ExpressionFaultKind::TooLong:
    case ExpressionFaultKind::MissingOperand:
        break;
    }
    return {"missing operand", {}};
}

// What a search that ran out of steps was looking for.
std::string soughtBy(const RoadWheelFault& fault) {
    const bool wheel = fault.formulaKind == ExpressionKind::Wheel;
    switch (fault.search) {
    case RoadWheelSearch::Turn:
        return wheel ? "the length of its road" : "the turn of its wheel";
    case RoadWheelSearch::HighestPoint:
        return wheel ? "its smallest radius" : "its highest point";
    case RoadWheelSearch::Shift:
        return "the shift that closes its wheel";
    case RoadWheelSearch::Cut:
        break;
    }
    return "the deepest cut of its wheel";
}

} // namespace

std::string expressionMessage(const ExpressionFault& fault) {
    const ExpressionKind kind = fault.formulaKind;
    if (fault.kind == ExpressionFaultKind::TooLong) {
        return subject(kind) + " is too long to read: " + std::to_string(fault.characters) +
               " characters, at most " + std::to_string(Expression::maxCharacters) + ".";
    }
    if (fault.kind == ExpressionFaultKind::Empty) {
        const std::string_view variable = expressionVariable(kind);
        return subject(kind) + " is empty: type " +
               (variable.empty() ? std::string("a number or a formula such as 2*pi")
                                 : "a formula in " + std::string(variable)) +
               ".";
    }
    const auto [reason, hint] = reasonOf(fault);
    return subject(kind) + " = " + fault.text + " cannot be read: " + reason + " at position " +
           std::to_string(fault.position) + (hint.empty() ? "" : " (" + hint + ")") + ".";
}

std::string roadWheelMessage(const RoadWheelFault& fault, std::string_view separator) {
    const std::string about = subject(fault.formulaKind, fault.formula, fault.shift);
    const std::string period = fault.formula.empty() ? subject(ExpressionKind::Period) : about;
    const std::string variable(expressionVariable(fault.formulaKind));
    switch (fault.kind) {
    case RoadWheelFaultKind::NoFiniteValue:
        return about + " has no finite value at " + variable + " = " +
               number(fault.at, 6, separator) + ".";
    case RoadWheelFaultKind::ReachesTheAxle:
        return about + " reaches the axle: y = " + number(fault.value, 6, separator) +
               " at x = " + number(fault.at, 6, separator) +
               ", and the road must stay below y = 0 all along the period.";
    case RoadWheelFaultKind::NotPositive:
        return about + " is not positive for every t: r = " + number(fault.value, 6, separator) +
               " at t = " + number(fault.at, 6, separator) + ".";
    case RoadWheelFaultKind::PeriodNotFinite:
        return period + " has no finite value.";
    case RoadWheelFaultKind::PeriodNotPositive:
        return period + " is " + number(fault.value, 6, separator) + ": a period must be positive.";
    case RoadWheelFaultKind::PeriodTooSmall:
        return period + " is too small to compute with: a period must be at least 1e-300.";
    case RoadWheelFaultKind::PeriodTooLarge:
        return period + " is too large to compute with: a period must be at most 1e300.";
    case RoadWheelFaultKind::TurnTooLarge:
        return about + " turns the wheel too far in one period to be computed.";
    case RoadWheelFaultKind::TurnTooSmall:
        return about + " turns the wheel too little in one period to be computed.";
    case RoadWheelFaultKind::RoadTooLong:
        return about + " makes a road too long to be computed.";
    case RoadWheelFaultKind::RoadTooShort:
        return about + " makes a road too short to be computed.";
    case RoadWheelFaultKind::NoShift:
        return "No shift d closes the wheel after " + std::to_string(fault.periods) +
               periodsWord(fault.periods) +
               ": even raised until it nearly touches the axle, the road turns the wheel by "
               "only " +
               number(fault.value, 6, separator) + " rad a period, short of the " +
               number(fault.target, 6, separator) + " rad that it needs.";
    case RoadWheelFaultKind::TooFewPeriods:
        return "The wheel can close only after 1 period or more.";
    case RoadWheelFaultKind::SearchExhausted:
        break;
    }
    return about + " cannot be computed: the search for " + soughtBy(fault) +
           " ran out of steps before it settled.";
}

std::vector<std::string> resultLines(const RoadWheel& pair, std::string_view separator) {
    const double turn = pair.turnPerPeriod();
    std::vector<std::string> lines;
    lines.push_back("One period turns the wheel by " + number(turn, 6, separator) + " rad (" +
                    number(turn * 180 / std::numbers::pi, 4, separator) + "\u00B0).");
    const WheelClosing& closing = pair.closing();
    if (closing.closes) {
        lines.push_back("The wheel closes after " + std::to_string(closing.periods) +
                        periodsWord(closing.periods) + ".");
    } else {
        lines.push_back("The wheel does not close: one turn takes " +
                        number(closing.periodsPerTurn, 6, separator) + " periods.");
    }
    const WheelCut& cut = pair.cut();
    if (cut.cuts) {
        lines.push_back("The wheel cuts into the road by up to " + number(cut.depth, 3, separator) +
                        " at x = " + number(cut.axleX, 3, separator) + ".");
    } else {
        lines.push_back("The wheel touches the road at one point only.");
    }
    return lines;
}

std::string shiftLine(double shift, int periods, std::string_view separator) {
    return "Shift d = " + number(shift, 6, separator) +
           ": the road y(x) \u2212 d closes the wheel after " + std::to_string(periods) +
           periodsWord(periods) + ".";
}

std::string roadPeriodLine(double period, std::string_view separator) {
    return "Road period P = " + number(period, 6, separator) + " (one turn of the wheel).";
}

std::string shiftedRoadText(std::string_view road, double shift) {
    std::string text(road.substr(0, road.find_last_not_of(" \t") + 1));
    if (shift == 0) {
        return text;
    }
    std::array<char, 32> digits{};
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(shift));
    text += shift > 0 ? " - " : " + ";
    text.append(digits.data(), written.ptr);
    return text;
}
