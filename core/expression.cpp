#include "core/expression.h"

#include "core/stopping.h"

#include <muParser.h>

#include <algorithm>
#include <array>
#include <cmath>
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

bool isFunction(std::string_view name) {
    return std::any_of(functions.begin(), functions.end(),
                       [name](const auto& function) { return name == function.first; });
}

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

} // namespace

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

    Parser(ExpressionKind kind, const std::string& formula) {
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
        parser.SetExpr(formula);
        // muparser reads the text at the first evaluation, and only then reports its errors.
        parser.Eval();
    }
};

namespace {

// What muparser understood of a text it refused, as a fault of this program's.
class Diagnosis {
public:
    Diagnosis(const std::string& formula, const mu::Parser::exception_type& e)
        : formula_(formula), token_(e.GetToken()), pos_(e.GetPos()) {
        explain(e.GetCode());
    }

    ExpressionFaultKind kind() const { return kind_; }
    std::size_t position() const { return position_; }
    // The word or token the fault is about.
    const std::string& token() const { return shown_; }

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

    void set(ExpressionFaultKind kind, std::size_t position, std::string shown = {}) {
        kind_ = kind;
        position_ = position;
        shown_ = std::move(shown);
    }

    void unknownToken() {
        const std::size_t position = tokenPosition();
        std::string word = wordAt(position);
        if (isDigit(word.front()) || word.front() == '.') {
            char* end = nullptr;
            const double value = std::strtod(word.c_str(), &end);
            const ExpressionFaultKind kind = end == word.c_str() + word.size() && std::isinf(value)
                                                 ? ExpressionFaultKind::NumberTooLarge
                                                 : ExpressionFaultKind::NotANumber;
            set(kind, position, std::move(word));
            return;
        }
        const ExpressionFaultKind kind = isFunction(word)
                                             ? ExpressionFaultKind::FunctionWithoutArgument
                                             : ExpressionFaultKind::UnknownName;
        set(kind, position, std::move(word));
    }

    void explain(mu::EErrorCodes code) {
        switch (code) {
        case mu::ecUNASSIGNABLE_TOKEN:
            unknownToken();
            return;
        case mu::ecIDENTIFIER_TOO_LONG:
            set(ExpressionFaultKind::NameTooLong, tokenPosition());
            return;
        case mu::ecMISSING_PARENS:
            set(ExpressionFaultKind::MissingParenthesis, end());
            return;
        case mu::ecUNEXPECTED_EOF:
            set(ExpressionFaultKind::MissingOperand, end());
            return;
        case mu::ecUNEXPECTED_OPERATOR:
            set(ExpressionFaultKind::UnexpectedOperator, tokenPosition(), token_);
            return;
        case mu::ecUNEXPECTED_VAL:
        case mu::ecUNEXPECTED_VAR:
        case mu::ecUNEXPECTED_FUN:
            set(ExpressionFaultKind::MissingOperatorBefore, tokenPosition(), token_);
            return;
        case mu::ecTOO_FEW_PARAMS:
            set(ExpressionFaultKind::MissingArgument, tokenPosition(), token_);
            return;
        case mu::ecUNEXPECTED_PARENS: {
            const std::size_t position = tokenPosition();
            if (token_ == "(") {
                set(ExpressionFaultKind::MissingOperatorBefore, position, token_);
            } else {
                const char previous = before(position);
                set(previous == '(' || isOperator(previous)
                        ? ExpressionFaultKind::MissingOperandBeforeParenthesis
                        : ExpressionFaultKind::UnmatchedParenthesis,
                    position);
            }
            return;
        }
        default:
            // A sign with nothing after it reaches muparser's evaluation before it is noticed.
            set(ExpressionFaultKind::MissingOperand,
                pos_ >= 0 ? std::min(static_cast<std::size_t>(pos_), end()) : end());
            return;
        }
    }

    const std::string& formula_;
    std::string token_;
    int pos_;
    ExpressionFaultKind kind_ = ExpressionFaultKind::MissingOperand;
    std::size_t position_ = 0;
    std::string shown_;
};

// The text as muparser reads it, one byte a character, or the fault that stops it first.
std::string formulaOf(ExpressionKind kind, std::string_view text) {
    const std::vector<Character> typed = characters(text);
    const auto fault = [&](ExpressionFaultKind what, std::size_t position,
                           const Character* character = nullptr) {
        ExpressionFault found{what, kind, std::string(text), position, {}, 0, typed.size()};
        if (character != nullptr) {
            found.token = character->bytes;
            found.code = character->code;
        }
        return ExpressionError(std::move(found));
    };
    if (typed.size() > Expression::maxCharacters) {
        throw fault(ExpressionFaultKind::TooLong, 0);
    }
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
            throw fault(ExpressionFaultKind::Comma, position, &typed[i]);
        } else {
            throw fault(ExpressionFaultKind::UnexpectedCharacter, position, &typed[i]);
        }
    }
    const auto last = formula.find_last_not_of(' ');
    if (last == std::string::npos) {
        throw fault(ExpressionFaultKind::Empty, 0);
    }
    // A trailing sign would otherwise reach muparser's evaluation, which reports it poorly.
    if (isOperator(formula[last])) {
        throw fault(ExpressionFaultKind::MissingOperand, formula.size() + 1);
    }
    return formula;
}

} // namespace

Expression::Expression(ExpressionKind kind, std::string_view text) : kind_(kind), text_(text) {
    const std::string formula = formulaOf(kind, text);
    try {
        parser_ = std::make_unique<Parser>(kind, formula);
    } catch (const mu::Parser::exception_type& e) {
        const Diagnosis diagnosis(formula, e);
        throw ExpressionError({diagnosis.kind(), kind, text_, diagnosis.position(),
                               diagnosis.token(), 0, characters(text).size()});
    }
}

Expression::Expression(const Expression& other) : Expression(other.kind_, other.text_) {}

Expression& Expression::operator=(const Expression& other) {
    if (this != &other) {
        *this = Expression(other);
    }
    return *this;
}

Expression::Expression(Expression&& other) noexcept = default;
Expression& Expression::operator=(Expression&& other) noexcept = default;
Expression::~Expression() = default;

double Expression::operator()(double variable) const {
    stopWhenAsked();
    parser_->variable = variable;
    try {
        return parser_->parser.Eval();
    } catch (const mu::Parser::exception_type&) {
        // A text that read once evaluates again; this only keeps the promise never to throw.
        return std::nan("");
    }
}
