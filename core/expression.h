// Formulas that the user types on the roads-and-wheels page: a road y(x), a wheel r(t) or a
// period P, read once with muparser and then evaluated as often as the integrals need.
//
// The language is deliberately small: numbers with a point as the decimal separator (as in every
// formula language, whatever the locale), + - * / ^ (right-associative, above the signs: -2^2 is
// -4), parentheses, the functions sin cos tan asin acos atan sinh cosh tanh asinh acosh atanh exp
// ln log10 sqrt abs, the constants pi and e, and the one variable of the formula (x for a road,
// t for a wheel, none for a period). Anything else (another name, a comma, a comparison, an
// assignment) is a reading error with its 1-based position counted in characters. The minus sign
// U+2212 that the results text writes reads as a minus.
#pragma once

#include "core/faults.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ExpressionKind {
    Road,   // y(x), a formula in x
    Wheel,  // r(t), a formula in t
    Period, // P, a number written as a formula (2*25*asinh(1))
};

// How the messages name a formula: "road y(x)", "wheel r(t)", "period P".
std::string_view expressionName(ExpressionKind kind);

// The variable of a formula: "x", "t", or "" for a period.
std::string_view expressionVariable(ExpressionKind kind);

// Whether a formula calls `name` as a function (sin, ln, ...).
bool isFunctionName(std::string_view name);

// A formula that cannot be read. message() is a whole sentence for the error box, e.g.
// The road y(x) = cos(x cannot be read: missing ")" at position 6.
class ExpressionError : public BumpwalkError {
public:
    ExpressionError(const std::string& message, std::size_t position)
        : BumpwalkError(message), position_(position) {}
    // The 1-based character position the message names, or 0 where it names none (an empty or
    // too long text).
    std::size_t position() const { return position_; }

private:
    std::size_t position_;
};

class Expression {
public:
    // Longer texts are refused before muparser sees them: its reading time grows with the square
    // of the length, and a formula that long is a slip of the keyboard, not a road.
    static constexpr std::size_t maxCharacters = 1000;

    // Reads `text` (UTF-8). Throws ExpressionError when it is empty, too long or not a formula
    // of this kind.
    Expression(ExpressionKind kind, std::string_view text);
    // Reads `text` with further names that it may use besides its variable: its parameters, each
    // 1 until it is set. Names that are functions, pi, e or the variable are the reader's own.
    Expression(ExpressionKind kind, std::string_view text, std::span<const std::string> parameters);
    Expression(const Expression& other);
    Expression& operator=(const Expression& other);
    Expression(Expression&& other) noexcept;
    Expression& operator=(Expression&& other) noexcept;
    ~Expression();

    ExpressionKind kind() const { return kind_; }
    // The text as typed.
    const std::string& text() const { return text_; }
    // The parameters the formula was read with, and of those the ones it uses, in that order.
    const std::vector<std::string>& parameters() const { return parameters_; }
    std::vector<std::string> usedParameters() const;
    // Gives the parameter `name` its value for the evaluations that follow; a name the formula
    // was not read with is ignored.
    void setParameter(std::string_view name, double value);

    // The value at x (road) or t (wheel); a period ignores the argument. Not finite where the
    // formula is not (ln(0), 1/0, sqrt(-1)); never throws. Not thread-safe: one evaluation at a
    // time per expression.
    double operator()(double variable = 0) const;

private:
    struct Parser;
    ExpressionKind kind_;
    std::string text_;
    std::vector<std::string> parameters_;
    std::unique_ptr<Parser> parser_;
};
