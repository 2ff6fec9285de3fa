#include "core/expression.h"

#include <muParser.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using Unary = double (*)(double);

// The functions a formula may call; muparser's own list (log, log2, rint, sign, min, max, sum,
// avg) is cleared so that nothing else reads.
constexpr std::array<std::pair<const char*, Unary>, 17> functions{{
    {"sin", [](double v) { return std::sin(v); }},
    {"cos", [](double v) { return std::cos(v); }},
    {"tan", [](double v) { return std::tan(v); }},
    {"asin", [](double v) { return std::asin(v); }},
    {"acos", [](double v) { return std::acos(v); }},
    {"atan", [](double v) { return std::atan(v); }},
    {"sinh", [](double v) { return std::sinh(v); }},
    {"cosh", [](double v) { return std::cosh(v); }},
    {"tanh", [](double v) { return std::tanh(v); }},
    {"asinh", [](double v) { return std::asinh(v); }},
    {"acosh", [](double v) { return std::acosh(v); }},
    {"atanh", [](double v) { return std::atanh(v); }},
    {"exp", [](double v) { return std::exp(v); }},
    {"ln", [](double v) { return std::log(v); }},
    {"log10", [](double v) { return std::log10(v); }},
    {"sqrt", [](double v) { return std::sqrt(v); }},
    {"abs", [](double v) { return std::fabs(v); }},
}};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// One character of the typed text: its code point and its UTF-8 bytes.
struct Character {
    char32_t code = 0;
    std::string bytes;
};

// Splits UTF-8 into characters; a byte that starts no valid sequence is a character of its own
// (U+FFFD), so that every text has a defined reading.
std::vector<Character> characters(std::string_view text) {
    std::vector<Character> found;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        bool valid = length > 0 && i + length <= text.size();
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            found.push_back({U'\uFFFD', std::string(text.substr(i, 1))});
            ++i;
            continue;
        }
        found.push_back({code, std::string(text.substr(i, length))});
        i += length;
    }
    return found;
}

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Characters that show as nothing or as a blank: controls, the other spaces, the joiners and
// marks of direction, the byte-order mark, and what stands for bytes that are not UTF-8.
bool invisible(char32_t c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 ||
           c == 0xFEFF || c == 0xFFFD;
}

// A character for a message: itself in quotes when it can be seen, else its code point.
std::string shown(const Character& character) {
    if (character.code == '"') {
        return "'\"'";
    }
    if (!invisible(character.code)) {
        return quoted(character.bytes);
    }
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string code = "U+";
    for (int shift = character.code > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) {
        code += hex[(character.code >> shift) & 0xF];
    }
    return "character " + code;
}

std::string atPosition(std::size_t position) {
    return " at position " + std::to_string(position);
}

} // namespace

bool isFunctionName(std::string_view name) {
    return std::any_of(functions.begin(), functions.end(),
                       [name](const auto& function) { return name == function.first; });
}

std::string_view expressionName(ExpressionKind kind) {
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

std::string_view expressionVariable(ExpressionKind kind) {
    switch (kind) {
    case ExpressionKind::Road:
        return "x";
    case ExpressionKind::Wheel:
        return "t";
    case ExpressionKind::Period:
        break;
    }
    return "";
}

struct Expression::Parser {
    mu::Parser parser;
    double variable = 0;
    // One value a parameter, bound to the parser by address: the vector never grows.
    std::vector<double> values;

    Parser(ExpressionKind kind, const std::string& formula,
           const std::vector<std::string>& parameters)
        : values(parameters.size(), 1.0) {
        parser.ClearFun();
        parser.ClearConst();
        for (const auto& [name, function] : functions) {
            parser.DefineFun(name, function);
        }
        parser.DefineConst("pi", std::numbers::pi);
        parser.DefineConst("e", std::numbers::e);
        if (kind != ExpressionKind::Period) {
            parser.DefineVar(std::string(expressionVariable(kind)), &variable);
        }
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            parser.DefineVar(parameters[i], &values[i]);
        }
        parser.SetExpr(formula);
        // muparser reads the text at the first evaluation, and only then reports its errors.
        parser.Eval();
    }
};

namespace {

// What muparser understood of a text it refused, in this program's words.
class Diagnosis {
public:
    Diagnosis(ExpressionKind kind, const std::string& formula, const mu::Parser::exception_type& e)
        : kind_(kind), formula_(formula), token_(e.GetToken()), pos_(e.GetPos()) {
        explain(e.GetCode());
    }

    // What is wrong, at position(), and a hint how to write it (or nothing).
    const std::string& reason() const { return reason_; }
    std::size_t position() const { return position_; }
    const std::string& hint() const { return hint_; }

private:
    // muparser names a token by where it starts, or for some errors by where it ends.
    std::size_t tokenPosition() const {
        if (pos_ < 0) {
            return end();
        }
        const auto pos = static_cast<std::size_t>(pos_);
        if (formula_.compare(pos, token_.size(), token_) == 0) {
            return pos + 1;
        }
        if (pos >= token_.size() &&
            formula_.compare(pos - token_.size(), token_.size(), token_) == 0) {
            return pos - token_.size() + 1;
        }
        return std::min(pos + 1, end());
    }

    std::size_t end() const { return formula_.size() + 1; }

    // The last character before the 1-based position that is not a blank, or 0.
    char before(std::size_t position) const {
        for (std::size_t i = position - 1; i > 0; --i) {
            if (formula_[i - 1] != ' ') {
                return formula_[i - 1];
            }
        }
        return 0;
    }

    // The letters, digits, points and underscores from the 1-based position on: what the user
    // sees as the word muparser stopped at.
    std::string wordAt(std::size_t position) const {
        std::size_t last = position - 1;
        while (last < formula_.size() &&
               (isLetter(formula_[last]) || isDigit(formula_[last]) || formula_[last] == '.')) {
            ++last;
        }
        return last > position - 1 ? formula_.substr(position - 1, last - (position - 1)) : token_;
    }

    void unknownToken() {
        position_ = tokenPosition();
        const std::string word = wordAt(position_);
        if (isDigit(word.front()) || word.front() == '.') {
            char* end = nullptr;
            const double value = std::strtod(word.c_str(), &end);
            reason_ = end == word.c_str() + word.size() && std::isinf(value)
                          ? "the number " + quoted(word) + " is too large"
                          : quoted(word) + " is not a number";
            return;
        }
        if (isFunctionName(word)) {
            reason_ = word + " without its argument in parentheses";
            hint_ =
                "write " + word + "(" +
                (kind_ == ExpressionKind::Period ? "1" : std::string(expressionVariable(kind_))) +
                ")";
            return;
        }
        reason_ = "unknown name " + quoted(word);
        if (word == "x" || word == "t") {
            hint_ = kind_ == ExpressionKind::Period
                        ? "the period is a number, with no variable"
                        : "the " + std::string(expressionName(kind_)) + " is a formula in " +
                              std::string(expressionVariable(kind_));
        } else if (word == "log") {
            hint_ = "ln is the natural logarithm, log10 the common one";
        } else if (word == "_pi" || word == "PI" || word == "Pi") {
            hint_ = "write pi";
        }
    }

    void explain(mu::EErrorCodes code) {
        switch (code) {
        case mu::ecUNASSIGNABLE_TOKEN:
            unknownToken();
            return;
        case mu::ecIDENTIFIER_TOO_LONG:
            position_ = tokenPosition();
            reason_ = "a name is too long";
            return;
        case mu::ecMISSING_PARENS:
            position_ = end();
            reason_ = "missing \")\"";
            return;
        case mu::ecUNEXPECTED_EOF:
            position_ = end();
            reason_ = "missing operand";
            return;
        case mu::ecUNEXPECTED_OPERATOR:
            position_ = tokenPosition();
            reason_ = "unexpected operator " + quoted(token_);
            return;
        case mu::ecUNEXPECTED_VAL:
        case mu::ecUNEXPECTED_VAR:
        case mu::ecUNEXPECTED_FUN:
            position_ = tokenPosition();
            reason_ = "missing operator before " + quoted(token_);
            return;
        case mu::ecTOO_FEW_PARAMS:
            position_ = tokenPosition();
            reason_ = "missing argument of " + token_;
            return;
        case mu::ecUNEXPECTED_PARENS:
            position_ = tokenPosition();
            if (token_ == "(") {
                reason_ = "missing operator before \"(\"";
            } else {
                const char previous = before(position_);
                reason_ = previous == '(' || isOperator(previous)
                              ? "missing operand before \")\""
                              : "\")\" without a matching \"(\"";
            }
            return;
        default:
            // A sign with nothing after it reaches muparser's evaluation before it is noticed.
            position_ = pos_ >= 0 ? std::min(static_cast<std::size_t>(pos_), end()) : end();
            reason_ = "missing operand";
            return;
        }
    }

    ExpressionKind kind_;
    const std::string& formula_;
    std::string token_;
    int pos_;
    std::string reason_;
    std::string hint_;
    std::size_t position_ = 0;
};

std::string subject(ExpressionKind kind) {
    return "The " + std::string(expressionName(kind));
}

// The text as muparser reads it, one byte a character, or the error that stops it first.
std::string formulaOf(ExpressionKind kind, std::string_view text) {
    const std::vector<Character> typed = characters(text);
    if (typed.size() > Expression::maxCharacters) {
        throw ExpressionError(
            subject(kind) + " is too long to read: " + std::to_string(typed.size()) +
                " characters, at most " + std::to_string(Expression::maxCharacters) + ".",
            0);
    }
    const std::string cannot = subject(kind) + " = " + std::string(text) + " cannot be read: ";
    std::string formula;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char32_t c = typed[i].code;
        const std::size_t position = i + 1;
        if (c == U'\u2212') {
            formula += '-';
        } else if (c == ' ' || c == '\t') {
            formula += ' ';
        } else if (c < 0x80 &&
                   (isLetter(static_cast<char>(c)) || isDigit(static_cast<char>(c)) ||
                    isOperator(static_cast<char>(c)) || c == '.' || c == '(' || c == ')')) {
            formula += static_cast<char>(c);
        } else if (c == ',') {
            throw ExpressionError(cannot + "unexpected \",\"" + atPosition(position) +
                                      " (decimals are written with a point, as in 2.5).",
                                  position);
        } else {
            throw ExpressionError(
                cannot + "unexpected " + shown(typed[i]) + atPosition(position) + ".", position);
        }
    }
    const auto last = formula.find_last_not_of(' ');
    if (last == std::string::npos) {
        const std::string_view variable = expressionVariable(kind);
        throw ExpressionError(subject(kind) + " is empty: type " +
                                  (variable.empty()
                                       ? std::string("a number or a formula such as 2*pi")
                                       : "a formula in " + std::string(variable)) +
                                  ".",
                              0);
    }
    // A trailing sign would otherwise reach muparser's evaluation, which reports it poorly.
    if (isOperator(formula[last])) {
        throw ExpressionError(cannot + "missing operand" + atPosition(formula.size() + 1) + ".",
                              formula.size() + 1);
    }
    return formula;
}

} // namespace

Expression::Expression(ExpressionKind kind, std::string_view text) : Expression(kind, text, {}) {}

Expression::Expression(ExpressionKind kind, std::string_view text,
                       std::span<const std::string> parameters)
    : kind_(kind), text_(text), parameters_(parameters.begin(), parameters.end()) {
    const std::string formula = formulaOf(kind, text);
    try {
        parser_ = std::make_unique<Parser>(kind, formula, parameters_);
    } catch (const mu::Parser::exception_type& e) {
        const Diagnosis diagnosis(kind, formula, e);
        throw ExpressionError(
            subject(kind) + " = " + text_ + " cannot be read: " + diagnosis.reason() +
                atPosition(diagnosis.position()) +
                (diagnosis.hint().empty() ? "" : " (" + diagnosis.hint() + ")") + ".",
            diagnosis.position());
    }
}

Expression::Expression(const Expression& other)
    : Expression(other.kind_, other.text_, other.parameters_) {
    std::copy(other.parser_->values.begin(), other.parser_->values.end(), parser_->values.begin());
}

Expression& Expression::operator=(const Expression& other) {
    if (this != &other) {
        *this = Expression(other);
    }
    return *this;
}

Expression::Expression(Expression&& other) noexcept = default;
Expression& Expression::operator=(Expression&& other) noexcept = default;
Expression::~Expression() = default;

std::vector<std::string> Expression::usedParameters() const {
    const mu::varmap_type& used = parser_->parser.GetUsedVar();
    std::vector<std::string> names;
    std::copy_if(parameters_.begin(), parameters_.end(), std::back_inserter(names),
                 [&used](const std::string& name) { return used.contains(name); });
    return names;
}

void Expression::setParameter(std::string_view name, double value) {
    const auto found = std::find(parameters_.begin(), parameters_.end(), name);
    if (found != parameters_.end()) {
        parser_->values[std::size_t(found - parameters_.begin())] = value;
    }
}

double Expression::operator()(double variable) const {
    parser_->variable = variable;
    try {
        return parser_->parser.Eval();
    } catch (const mu::Parser::exception_type&) {
        // A text that read once evaluates again; this only keeps the promise never to throw.
        return std::nan("");
    }
}
