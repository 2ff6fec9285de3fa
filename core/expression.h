// Formulas that the user types on the roads-and-wheels page: a road y(x), a wheel r(t) or a
// period P, read once with muparser and then evaluated as often as the integrals need.
//
// The language is deliberately small: numbers with a point as the decimal separator (as in every
// formula language, whatever the locale), + - * / ^ (right-associative, above the signs: -2^2 is
// -4), parentheses, the functions sin cos tan asin acos atan sinh cosh tanh asinh acosh atanh exp
// ln log10 sqrt abs, the constants pi and e, and the one variable of the formula (x for a road,
// t for a wheel, none for a period). Anything else (another name, a comma, a comparison, an
// assignment) is a reading error with its 1-based position counted in characters. The minus sign
// U+2212 that the results text writes reads as a minus. Read with parameters, the other names are
// parameters, whose values the caller owns.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class ExpressionKind {
    Road,   // y(x), a formula in x
    Wheel,  // r(t), a formula in t
    Period, // P, a number written as a formula (2*25*asinh(1))
};

// The variable of a formula: "x", "t", or "" for a period.
std::string_view expressionVariable(ExpressionKind kind);

// A parameter of a formula: a name that is not its variable, pi, e or a function, whose value the
// formula reads from a double the caller owns, at every evaluation.
struct ParameterBinding {
    std::string name;
    double* value;
};
using ParameterTable = std::vector<ParameterBinding>;

// Whether a formula calls `name` as a function (sin, ln, ...).
bool isFunctionName(std::string_view name);

// Why a text is not a formula.
enum class ExpressionFaultKind {
    Empty,                           // nothing but blanks
    TooLong,                         // more than Expression::maxCharacters characters
    Comma,                           // a comma
    UnexpectedCharacter,             // a character outside the language (`code`, `token` its bytes)
    NumberTooLarge,                  // the number `token` is beyond the doubles
    NotANumber,                      // `token` starts with a digit or a point but is no number
    FunctionWithoutArgument,         // the function `token` without parentheses
    UnknownName,                     // the name `token`
    NameTooLong,                     // a name longer than muparser takes
    MissingParenthesis,              // a "(" left open at the end
    MissingOperand,                  // an operator with nothing after it
    UnexpectedOperator,              // the operator `token` where an operand belongs
    MissingOperatorBefore,           // the operand, function or "(" `token` right after an operand
    MissingArgument,                 // the function `token` with too few arguments
    MissingOperandBeforeParenthesis, // a ")" right after "(" or an operator
    UnmatchedParenthesis,            // a ")" without its "("
    TooManyParameters,               // the name `token` beyond Expression::maxParameters parameters
};

// What is wrong with a text, and where.
struct ExpressionFault {
    ExpressionFaultKind kind = ExpressionFaultKind::Empty;
    ExpressionKind formulaKind = ExpressionKind::Road;
    // The text as typed.
    std::string text;
    // The 1-based character position of the fault, or 0 where there is none (an empty or too
    // long text).
    std::size_t position = 0;
    // The word, token or character (its UTF-8 bytes) the fault is about.
    std::string token;
    // The code point of an unexpected character.
    char32_t code = 0;
    // The text's length in characters.
    std::size_t characters = 0;
    // Whether the text was read with parameters: a name too long or a function's name may then
    // have been meant as a parameter.
    bool withParameters = false;
};

// A formula that cannot be read; the page says why.
class ExpressionError : public std::exception {
public:
    explicit ExpressionError(ExpressionFault fault) : fault_(std::move(fault)) {}
    const ExpressionFault& fault() const { return fault_; }
    // The 1-based character position of the fault, or 0 where there is none.
    std::size_t position() const { return fault_.position; }
    const char* what() const noexcept override { return "the text is not a formula"; }

private:
    ExpressionFault fault_;
};

class Expression {
public:
    // Longer texts are refused before muparser sees them: its reading time grows with the square
    // of the length, and a formula that long is a slip of the keyboard, not a road.
    static constexpr std::size_t maxCharacters = 1000;
    // The longest name muparser takes.
    static constexpr std::size_t maxNameCharacters = 100;
    // At most this many parameters at once.
    static constexpr std::size_t maxParameters = 26;

    // Reads `text` (UTF-8). Throws ExpressionError when it is empty, too long or not a formula
    // of this kind.
    Expression(ExpressionKind kind, std::string_view text);
    // Reads `text` with the names of `parameters` bound to their values: changing a value changes
    // what the formula evaluates to, without reading it again. The doubles must outlive the
    // expression and its copies, which read the same ones. Beyond the other constructor's faults,
    // a function's name used as a parameter, a 27th parameter when the table holds 26, and a name
    // not in the table are reading faults. The names must be ones parameterNames() gives; any
    // other throws std::invalid_argument.
    Expression(ExpressionKind kind, std::string_view text, ParameterTable parameters);
    Expression(const Expression& other);
    Expression& operator=(const Expression& other);
    Expression(Expression&& other) noexcept;
    Expression& operator=(Expression&& other) noexcept;
    ~Expression();

    ExpressionKind kind() const { return kind_; }
    // The text as typed.
    const std::string& text() const { return text_; }

    // The value at x (road) or t (wheel); a period ignores the argument. Not finite where the
    // formula is not (ln(0), 1/0, sqrt(-1)); throws nothing but Stopped (core/stopping.h), once
    // the computation on this thread was asked to stop. Not thread-safe: one evaluation at a
    // time per expression.
    double operator()(double variable = 0) const;

private:
    struct Parser;
    // Reads text_, with parameters where parameters_ holds a table.
    void read();
    friend std::vector<std::string> parameterNames(ExpressionKind kind, std::string_view text);

    ExpressionKind kind_;
    std::string text_;
    std::unique_ptr<Parser> parser_;
    std::optional<ParameterTable> parameters_;
};

// The parameters `text` uses, in the order they first appear: every name that is not the
// formula's variable, pi, e or a function. Throws ExpressionError, as the constructor with
// parameters would, when the text cannot be read with them: a function's name used as a name, a
// name that is not one (2e), more than Expression::maxParameters of them.
std::vector<std::string> parameterNames(ExpressionKind kind, std::string_view text);
