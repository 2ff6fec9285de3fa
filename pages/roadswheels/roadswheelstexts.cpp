/*
 * Puts into words what reading a formula or making a road and wheel pair found: one sentence for a
 * fault, one line for each result. A fault of reading goes through expressionMessage(), which
 * takes the reason and a hint from reasonOf(); a fault of computing goes through
 * roadWheelMessage(), which fills its numbers into a sentence of its own. Numbers for the eye pass
 * through number() and take the decimal separator the caller gives, while shiftedRoadText() writes
 * formula text, with a point whatever the separator. Nothing is kept between calls, so they may
 * come in any order.
 */
#include "pages/roadswheels/roadswheelstexts.h"

#include "core/faults.h"
#include "core/spoken.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// The context of the page's words in the translations.
struct RoadsWheelsTexts {
    SPOKEN_CONTEXT(RoadsWheelsTexts)
};

// The most significant digits a number is written with: the computations keep about 13.
constexpr int mostDigits = 13;

// 10^n for 0 <= n <= 22, exact.
double powerOfTen(int n) {
    // A double holds the powers of ten up to 10^22 without rounding, so repeated multiplication
    // gives no error in that range. number() asks for 10^(mostDigits - decimals), which needs
    // `decimals` to be at most mostDigits.
    double power = 1;
    for (int i = 0; i < n; ++i) {
        power *= 10;
    }
    return power;
}

// The value in C's %.*e or %.*f form, with a point.
std::string written(double value, std::chars_format form, int precision) {
    // Room for the longest fixed form of a double, 309 digits before the point, with a sign and up
    // to 89 decimals. The end pointer, not a terminating zero, says where the text stops.
    std::array<char, 400> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, form, precision).ptr;
    return std::string(digits.data(), end);
}

// The value as computed, with `decimals` decimals while that shows `decimals` + 1 significant
// digits and no more than mostDigits; a smaller value with `decimals` + 1 significant digits, a
// larger one with mostDigits; in the E form (2.061154e-9) where the fixed one would start with
// more than four zeros or need more than mostDigits digits before the separator.
std::string number(double value, int decimals, std::string_view separator) {
    std::string text;
    const double size = std::abs(value);
    // With 6 decimals the plain form serves from 1 up to 10^7, where 7 digits before the point and
    // 6 after make 13. Infinity and NaN must stay in this branch: their text has no exponent for
    // std::stoi to read below.
    if (!std::isfinite(value) || value == 0 ||
        (size >= 1 && size < powerOfTen(mostDigits - decimals))) {
        // The literal 0.0 takes the place of a negative zero, which would otherwise be written
        // with a minus sign.
        text = written(value == 0 ? 0.0 : value, std::chars_format::fixed, decimals);
    } else {
        // With 6 decimals, 0.0123456789 gets 7 significant digits. The E form gives 1.234568e-02,
        // so the exponent is -2 and the fixed form takes 7 - 1 + 2 = 8 decimals: 0.01234568.
        // 12345678.9 gets 13 digits, hence 5 decimals: 12345678.90000.
        const int digits = size < 1 ? decimals + 1 : mostDigits;
        text = written(value, std::chars_format::scientific, digits - 1);
        const std::size_t e = text.find('e');
        // The exponent is read from the rounded text, not computed from the value: 0.99999999 with
        // 7 digits rounds to 1.000000e+00, so its exponent is 0 and it is written 1.000000.
        const int exponent = std::stoi(text.substr(e + 1));
        // An exponent of -4 gives 0.0001..., four zeros counting the one before the point; -5
        // would give a fifth. At the upper end, 12 means 13 digits before the point and no
        // decimals.
        if (exponent >= -4 && exponent < mostDigits) {
            text = written(value, std::chars_format::fixed, std::max(digits - 1 - exponent, 0));
        } else {
            // Going through the integer drops the plus sign and the leading zero of the exponent
            // that to_chars writes: e-09 becomes e-9, and e+15 becomes e15.
            text = text.substr(0, e) + "e" + std::to_string(exponent);
        }
    }
    // The separator goes in last, since std::stoi and the search above work on the form with a
    // point. A number without decimals has no point and stays as it is.
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

std::string quoted(const std::string& text) {
    // The text is shortened before the quotes go round it, so that the closing quote is never cut
    // off.
    return "\"" + shortenedText(text) + "\"";
}

// How a sentence names a formula at its start: "The road y(x)", "The wheel r(t)", "The period P".
std::string subject(ExpressionKind kind) {
    switch (kind) {
    case ExpressionKind::Road:
        return RoadsWheelsTexts::tr("The road y(x)");
    case ExpressionKind::Wheel:
        return RoadsWheelsTexts::tr("The wheel r(t)");
    case ExpressionKind::Period:
        // The period leaves the switch for the return below. Without a default case, a compiler
        // can warn of a kind that is added to the enumeration and not named here.
        break;
    }
    return RoadsWheelsTexts::tr("The period P");
}

// "The road y(x) = -x^2 - 1.5": the formula as the pair was made from it.
std::string subject(ExpressionKind kind, const std::string& formula, double shift) {
    // The shift is written into the formula before the shortening, so the length is judged on the
    // whole text. A formula -x^2 with a shift of 1.5 is named as -x^2 - 1.5, the road that was
    // really computed.
    return subject(kind) + " = " +
           shortenedText(shift == 0 ? formula : shiftedRoadText(formula, shift));
}

// Characters that show as nothing or as a blank: controls, the other spaces, the joiners and
// marks of direction, the byte-order mark, and what stands for bytes that are not UTF-8.
bool invisible(char32_t c) {
    // The gap between 0x200F and 0x2028 is deliberate in effect: dashes, curly quotes and bullets
    // lie there, which can be seen and are therefore shown as themselves.
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 ||
           c == 0xFEFF || c == 0xFFFD;
}

// A character for a message: itself in quotes when it can be seen, else its code point.
std::string shown(const ExpressionFault& fault) {
    // A double quote inside double quotes would be hard to make out, so it alone stands between
    // single ones.
    if (fault.code == '"') {
        return "'\"'";
    }
    if (!invisible(fault.code)) {
        return quoted(fault.token);
    }
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string code = "U+";
    // Each step takes four bits, the highest first, and leading zeros are kept: a no-break space,
    // 0xA0, becomes U+00A0.
    for (int shift = fault.code > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) {
        code += hex[(fault.code >> shift) & 0xF];
    }
    return filled(RoadsWheelsTexts::tr("character %1"), {code});
}

// Why a comma does not read: between a function's arguments each function takes one; between
// digits it is a decimal separator; elsewhere there is nothing to say.
std::string commaHint(const ExpressionFault& fault) {
    // The comma is the first character that does not read, so that the characters before it are
    // ASCII or the three bytes of a minus sign: the byte of the comma is found by counting.
    const std::string& text = fault.text;
    std::size_t comma = 0;
    for (std::size_t characters = 1; characters < fault.position; ++comma) {
        if ((static_cast<unsigned char>(text[comma + 1]) & 0xC0) != 0x80) {
            ++characters;
        }
    }
    // Walks back from the comma to the parenthesis that encloses it. `depth` counts the closed
    // groups passed on the way: in "sin((1+2)*x,3)" the inner pair raises it to 1 and lowers it to
    // 0, and the next "(" is the enclosing one.
    int depth = 0;
    for (std::size_t i = comma; i-- > 0;) {
        if (text[i] == ')') {
            ++depth;
        } else if (text[i] == '(' && depth-- == 0) {
            // Blanks between a name and its parenthesis are skipped. For a parenthesis at the very
            // start, i - 1 would wrap round to the largest index and search the whole text; the
            // test of `i` below then rules that case out.
            const std::size_t name = text.find_last_not_of(" \t", i == 0 ? 0 : i - 1);
            if (i > 0 && name != std::string::npos &&
                std::isalpha(static_cast<unsigned char>(text[name]))) {
                return RoadsWheelsTexts::tr("each function takes one argument, with no comma");
            }
            // The enclosing parenthesis only groups, so no further one matters and the digits
            // decide: "(2,5)" gets the hint about decimals, whereas "sin(2,5)" has already been
            // answered as a call.
            break;
        }
    }
    const auto digit = [&](std::size_t i) {
        // The index is checked first because the comma may be the last character. The cast is
        // needed since std::isdigit is undefined for negative values, which bytes outside ASCII
        // can be as plain char.
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    if (comma > 0 && digit(comma - 1) && digit(comma + 1)) {
        return RoadsWheelsTexts::tr("decimals are written with a point, as in 2.5");
    }
    return {};
}

// What is wrong, for "cannot be read: ...", and a hint how to write it (or nothing).
std::pair<std::string, std::string> reasonOf(const ExpressionFault& fault) {
    const std::string& token = fault.token;
    const std::string variable(expressionVariable(fault.formulaKind));
    switch (fault.kind) {
    case ExpressionFaultKind::Comma:
        return {RoadsWheelsTexts::tr("unexpected \",\""), commaHint(fault)};
    case ExpressionFaultKind::UnexpectedCharacter:
        return {filled(RoadsWheelsTexts::tr("unexpected %1"), {shown(fault)}), {}};
    case ExpressionFaultKind::NumberTooLarge:
        return {filled(RoadsWheelsTexts::tr("the number %1 is too large"), {quoted(token)}), {}};
    case ExpressionFaultKind::NotANumber:
        return {filled(RoadsWheelsTexts::tr("%1 is not a number"), {quoted(token)}), {}};
    case ExpressionFaultKind::FunctionWithoutArgument: {
        // The example call uses the formula's own variable, as in sin(x) for a road. A period has
        // none, so its example takes the number 1: sin(1).
        const std::string call =
            token + "(" + (fault.formulaKind == ExpressionKind::Period ? "1" : variable) + ")";
        return {
            filled(RoadsWheelsTexts::tr("%1 without its argument in parentheses"), {token}),
            filled(fault.withParameters
                       ? RoadsWheelsTexts::tr("write %1: a function's name cannot name a parameter")
                       : RoadsWheelsTexts::tr("write %1"),
                   {call})};
    }
    case ExpressionFaultKind::UnknownName: {
        std::string hint;
        // These names are explained by the kind of formula they stand in: an x in a wheel, for
        // instance, is answered with the variable that a wheel is written in.
        if (token == "x" || token == "t") {
            hint =
                fault.formulaKind == ExpressionKind::Period
                    ? RoadsWheelsTexts::tr("the period is a number, with no variable")
                : fault.formulaKind == ExpressionKind::Road
                    ? filled(RoadsWheelsTexts::tr("the road y(x) is a formula in %1"), {variable})
                    : filled(RoadsWheelsTexts::tr("the wheel r(t) is a formula in %1"), {variable});
        } else if (token == "log") {
            hint = RoadsWheelsTexts::tr("ln is the natural logarithm, log10 the common one");
        } else if (token == "_pi" || token == "PI" || token == "Pi") {
            hint = RoadsWheelsTexts::tr("write pi");
        }
        return {filled(RoadsWheelsTexts::tr("unknown name %1"), {quoted(token)}), hint};
    }
    case ExpressionFaultKind::NameTooLong:
        return {RoadsWheelsTexts::tr("a name is too long"),
                fault.withParameters
                    ? RoadsWheelsTexts::tr("a parameter's name has at most %n character(s)",
                                           nullptr, int(Expression::maxNameCharacters))
                    : ""};
    case ExpressionFaultKind::TooManyParameters:
        // The name reported is the first one past the limit, hence the limit plus one as its
        // ordinal, with the limit itself in the hint.
        return {filled(RoadsWheelsTexts::tr("%1 is a %2th parameter"),
                       {quoted(token), std::to_string(Expression::maxParameters + 1)}),
                filled(RoadsWheelsTexts::tr("at most %1 at once"),
                       {std::to_string(Expression::maxParameters)})};
    case ExpressionFaultKind::MissingParenthesis:
        return {RoadsWheelsTexts::tr("missing \")\""), {}};
    case ExpressionFaultKind::UnexpectedOperator:
        return {filled(RoadsWheelsTexts::tr("unexpected operator %1"), {quoted(token)}), {}};
    case ExpressionFaultKind::MissingOperatorBefore:
        return {filled(RoadsWheelsTexts::tr("missing operator before %1"), {quoted(token)}), {}};
    case ExpressionFaultKind::MissingArgument:
        return {filled(RoadsWheelsTexts::tr("missing argument of %1"), {token}), {}};
    case ExpressionFaultKind::MissingOperandBeforeParenthesis:
        return {RoadsWheelsTexts::tr("missing operand before \")\""), {}};
    case ExpressionFaultKind::UnmatchedParenthesis:
        return {RoadsWheelsTexts::tr("\")\" without a matching \"(\""), {}};
    // expressionMessage() answers Empty and TooLong with sentences of their own before it calls
    // here, so of these three only MissingOperand arrives from there.
    case ExpressionFaultKind::Empty:
    case ExpressionFaultKind::TooLong:
    case ExpressionFaultKind::MissingOperand:
        break;
    }
    return {RoadsWheelsTexts::tr("missing operand"), {}};
}

// What a search that ran out of steps was looking for.
std::string soughtBy(const RoadWheelFault& fault) {
    // The same search means something else to the user depending on what was typed. The axle runs
    // along y = 0 above the road, so the road's highest point is where the wheel's radius is
    // smallest.
    const bool wheel = fault.formulaKind == ExpressionKind::Wheel;
    switch (fault.search) {
    case RoadWheelSearch::Turn:
        return wheel ? RoadsWheelsTexts::tr("the length of its road")
                     : RoadsWheelsTexts::tr("the turn of its wheel");
    case RoadWheelSearch::HighestPoint:
        return wheel ? RoadsWheelsTexts::tr("its smallest radius")
                     : RoadsWheelsTexts::tr("its highest point");
    case RoadWheelSearch::Shift:
        return RoadsWheelsTexts::tr("the shift that closes its wheel");
    case RoadWheelSearch::Cut:
        break;
    }
    return RoadsWheelsTexts::tr("the deepest cut of its wheel");
}

} // namespace

std::string expressionMessage(const ExpressionFault& fault) {
    const ExpressionKind kind = fault.formulaKind;
    // These two kinds concern the formula as a whole, so their sentences give no position and do
    // not repeat the text. They must be handled before reasonOf(), which would call both a missing
    // operand.
    if (fault.kind == ExpressionFaultKind::TooLong) {
        return filled(RoadsWheelsTexts::tr("%1 is too long to read: %2 characters, at most %3."),
                      {subject(kind), std::to_string(fault.characters),
                       std::to_string(Expression::maxCharacters)});
    }
    if (fault.kind == ExpressionFaultKind::Empty) {
        const std::string_view variable = expressionVariable(kind);
        // A formula kind without a variable is the period, which asks for a number; the others ask
        // for a formula in their variable.
        return variable.empty()
                   ? filled(RoadsWheelsTexts::tr(
                                "%1 is empty: type a number or a formula such as 2*pi."),
                            {subject(kind)})
                   : filled(RoadsWheelsTexts::tr("%1 is empty: type a formula in %2."),
                            {subject(kind), variable});
    }
    // For a road typed as 2,5 the parts join to: unexpected "," at position 2 (decimals are
    // written with a point, as in 2.5). Without a hint the parentheses are left out too, which
    // takes a separate sentence for the translators.
    const auto [reason, hint] = reasonOf(fault);
    const std::string about = subject(kind) + " = " + shortenedText(fault.text);
    const std::string position = std::to_string(fault.position);
    return hint.empty() ? filled(RoadsWheelsTexts::tr("%1 cannot be read: %2 at position %3."),
                                 {about, reason, position})
                        : filled(RoadsWheelsTexts::tr("%1 cannot be read: %2 at position %3 (%4)."),
                                 {about, reason, position, hint});
}

std::string roadWheelMessage(const RoadWheelFault& fault, std::string_view separator) {
    const std::string about = subject(fault.formulaKind, fault.formula, fault.shift);
    // A period fault may come without a formula. It is then named "The period P" alone, since
    // `about` would end in an equals sign with nothing after it.
    const std::string period = fault.formula.empty() ? subject(ExpressionKind::Period) : about;
    const std::string variable(expressionVariable(fault.formulaKind));
    switch (fault.kind) {
    case RoadWheelFaultKind::NoFiniteValue:
        return filled(RoadsWheelsTexts::tr("%1 has no finite value at %2 = %3."),
                      {about, variable, number(fault.at, 6, separator)});
    case RoadWheelFaultKind::ReachesTheAxle:
        return filled(RoadsWheelsTexts::tr(
                          "%1 reaches the axle: y = %2 at x = %3, and the road must stay below "
                          "y = 0 all along the period."),
                      {about, number(fault.value, 6, separator), number(fault.at, 6, separator)});
    case RoadWheelFaultKind::NotPositive:
        return filled(RoadsWheelsTexts::tr("%1 is not positive for every t: r = %2 at t = %3."),
                      {about, number(fault.value, 6, separator), number(fault.at, 6, separator)});
    case RoadWheelFaultKind::PeriodNotFinite:
        return filled(RoadsWheelsTexts::tr("%1 has no finite value."), {period});
    case RoadWheelFaultKind::PeriodNotPositive:
        // Zero has its own wording, as number() would write it 0.000000. A period of -2 reads "is
        // -2.000000: a period must be positive".
        return fault.value == 0
                   ? filled(RoadsWheelsTexts::tr("%1 is zero: a period must be positive."),
                            {period})
                   : filled(RoadsWheelsTexts::tr("%1 is %2: a period must be positive."),
                            {period, number(fault.value, 6, separator)});
    case RoadWheelFaultKind::PeriodTooSmall:
        return filled(RoadsWheelsTexts::tr(
                          "%1 is too small to compute with: a period must be at least 1e-300."),
                      {period});
    case RoadWheelFaultKind::PeriodTooLarge:
        return filled(RoadsWheelsTexts::tr(
                          "%1 is too large to compute with: a period must be at most 1e300."),
                      {period});
    case RoadWheelFaultKind::TurnTooLarge:
        return filled(
            RoadsWheelsTexts::tr("%1 turns the wheel too far in one period to be computed."),
            {about});
    case RoadWheelFaultKind::TurnTooSmall:
        return filled(
            RoadsWheelsTexts::tr("%1 turns the wheel too little in one period to be computed."),
            {about});
    case RoadWheelFaultKind::RoadTooLong:
        return filled(RoadsWheelsTexts::tr("%1 makes a road too long to be computed."), {about});
    case RoadWheelFaultKind::RoadTooShort:
        return filled(RoadsWheelsTexts::tr("%1 makes a road too short to be computed."), {about});
    case RoadWheelFaultKind::NoShift:
        // The number of periods goes to tr() for %n, so that the wording can follow the count; %1
        // and %2 are what the road reaches and what it would need, both in radians a period.
        return filled(RoadsWheelsTexts::tr(
                          "No shift d closes the wheel after %n period(s): even raised until it "
                          "nearly touches the axle, the road turns the wheel by only %1 rad a "
                          "period, short of the %2 rad that it needs.",
                          nullptr, fault.periods),
                      {number(fault.value, 6, separator), number(fault.target, 6, separator)});
    case RoadWheelFaultKind::TooFewPeriods:
        return RoadsWheelsTexts::tr("The wheel can close only after 1 period or more.");
    case RoadWheelFaultKind::SearchExhausted:
        break;
    }
    return filled(
        RoadsWheelsTexts::tr(
            "%1 cannot be computed: the search for %2 ran out of steps before it settled."),
        {about, soughtBy(fault)});
}

std::vector<std::string> resultLines(const RoadWheel& pair, std::string_view separator) {
    const double turn = pair.turnPerPeriod();
    std::vector<std::string> lines;
    lines.push_back(
        filled(RoadsWheelsTexts::tr("One period turns the wheel by %1 rad (%2\u00B0)."),
               {number(turn, 6, separator), number(turn * 180 / std::numbers::pi, 4, separator)}));
    const WheelClosing& closing = pair.closing();
    // `periods` is read only for a wheel that closes and `periodsPerTurn` only for one that does
    // not. A wheel turning 2 rad a period, for example, needs 2*pi / 2 = 3.141593 periods for one
    // turn and so never meets its start again.
    if (closing.closes) {
        lines.push_back(
            RoadsWheelsTexts::tr("The wheel closes after %n period(s).", nullptr, closing.periods));
    } else {
        lines.push_back(
            filled(RoadsWheelsTexts::tr("The wheel does not close: one turn takes %1 periods."),
                   {number(closing.periodsPerTurn, 6, separator)}));
    }
    const WheelCut& cut = pair.cut();
    if (cut.cuts) {
        // Three decimals mean four significant digits below 1, so a shallow cut still shows: a
        // depth of 0.01234 is written in full, not as 0.012.
        lines.push_back(
            filled(RoadsWheelsTexts::tr("The wheel cuts into the road by up to %1 at x = %2."),
                   {number(cut.depth, 3, separator), number(cut.axleX, 3, separator)}));
    } else {
        lines.push_back(RoadsWheelsTexts::tr("The wheel touches the road at one point only."));
    }
    return lines;
}

std::string shiftLine(double shift, int periods, std::string_view separator) {
    return filled(
        RoadsWheelsTexts::tr("Shift d = %1: the road y(x) \u2212 d closes the wheel after %n "
                             "period(s).",
                             nullptr, periods),
        {number(shift, 6, separator)});
}

std::string roadPeriodLine(double period, std::string_view separator) {
    return filled(RoadsWheelsTexts::tr("Road period P = %1 (one turn of the wheel)."),
                  {number(period, 6, separator)});
}

std::string shiftedRoadText(std::string_view road, double shift) {
    // Trailing blanks go, so that the shift follows the formula directly. For a text of blanks
    // alone, find_last_not_of() gives npos, and npos + 1 wraps to 0, which leaves an empty text.
    std::string text(road.substr(0, road.find_last_not_of(" \t") + 1));
    if (shift == 0) {
        return text;
    }
    // Without a format or precision, to_chars writes the shortest digits that read back as the
    // same double, at most 24 characters. number() would round the shift, and the formula would
    // then describe a slightly different road.
    std::array<char, 32> digits{};
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(shift));
    // The sign becomes the operator, which is why the digits come from the absolute value: 1.5
    // appends " - 1.5" and -1.5 appends " + 1.5". The formula is not put in parentheses, so this
    // relies on sums and differences binding loosest in it.
    text += shift > 0 ? " - " : " + ";
    text.append(digits.data(), written.ptr);
    return text;
}
