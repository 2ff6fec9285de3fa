#include "core/expression.h"

#include "core/formulamath.h"
#include "core/stopping.h"

#include <muParser.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

static_assert(Expression::maxNameCharacters == std::size_t(mu::MaxLenIdentifier));

namespace {

using Unary = double (*)(double);

// The functions a formula may call, the program's own so that every system gives the same bits;
// muparser's own list (log, log2, rint, sign, min, max, sum, avg) is cleared so that nothing else
// reads.
constexpr std::array<std::pair<const char*, Unary>, 17> functions{{
    {"sin", formulamath::sin},
    {"cos", formulamath::cos},
    {"tan", formulamath::tan},
    {"asin", formulamath::asin},
    {"acos", formulamath::acos},
    {"atan", formulamath::atan},
    {"sinh", formulamath::sinh},
    {"cosh", formulamath::cosh},
    {"tanh", formulamath::tanh},
    {"asinh", formulamath::asinh},
    {"acosh", formulamath::acosh},
    {"atanh", formulamath::atanh},
    {"exp", formulamath::exp},
    {"ln", formulamath::ln},
    {"log10", formulamath::log10},
    {"sqrt", formulamath::sqrt},
    {"abs", formulamath::abs},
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

// A name muparser can bind to a variable: a letter or an underscore, then letters, digits and
// underscores, at most muparser's longest.
bool isName(std::string_view word) {
    return !word.empty() && isLetter(word.front()) &&
           word.size() <= Expression::maxNameCharacters &&
           std::all_of(word.begin(), word.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

// A name a formula may use as a parameter: a name, neither a function nor a constant.
bool isParameterName(std::string_view name) {
    return isName(name) && !isFunctionName(name) && name != "pi" && name != "e";
}

// The names muparser meets that nothing defines, in the order it meets them, each bound to a
// value of its own.
struct FoundNames {
    std::vector<std::string> names;
    std::deque<double> values;

    static double* add(const char* name, void* self) {
        auto* found = static_cast<FoundNames*>(self);
        found->names.emplace_back(name);
        return &found->values.emplace_back(0);
    }
};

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

bool isFunctionName(std::string_view name) {
    return std::any_of(functions.begin(), functions.end(),
                       [name](const auto& function) { return name == function.first; });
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

    Parser(ExpressionKind kind, const std::string& formula, const ParameterTable& parameters = {},
           FoundNames* found = nullptr) {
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
        for (const ParameterBinding& parameter : parameters) {
            if (parameter.name != expressionVariable(kind)) {
                parser.DefineVar(parameter.name, parameter.value);
            }
        }
        if (found != nullptr) {
            parser.SetVarFactory(&FoundNames::add, found);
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
    // `parameters` is the table of a formula that may have parameters, or null.
    Diagnosis(const std::string& formula, const mu::Parser::exception_type& e,
              const ParameterTable* parameters)
        : formula_(formula), token_(e.GetToken()), pos_(e.GetPos()), parameters_(parameters) {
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
        if (isFunctionName(word)) {
            set(ExpressionFaultKind::FunctionWithoutArgument, position, std::move(word));
            return;
        }
        if (parameters_ != nullptr && isLetter(word.front())) {
            if (word.size() > Expression::maxNameCharacters) {
                set(ExpressionFaultKind::NameTooLong, position);
                return;
            }
            if (parameters_->size() >= Expression::maxParameters) {
                set(ExpressionFaultKind::TooManyParameters, position, std::move(word));
                return;
            }
        }
        set(ExpressionFaultKind::UnknownName, position, std::move(word));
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
    const ParameterTable* parameters_;
    ExpressionFaultKind kind_ = ExpressionFaultKind::MissingOperand;
    std::size_t position_ = 0;
    std::string shown_;
};

// The error of a text that muparser refused, read as `formula`; `parameters` is the table of a
// formula read with parameters, or null.
ExpressionError cannotRead(ExpressionKind kind, std::string_view text, const std::string& formula,
                           const mu::Parser::exception_type& e, const ParameterTable* parameters) {
    const Diagnosis diagnosis(formula, e, parameters);
    return ExpressionError({diagnosis.kind(), kind, std::string(text), diagnosis.position(),
                            diagnosis.token(), 0, characters(text).size(), parameters != nullptr});
}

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
    read();
}

Expression::Expression(ExpressionKind kind, std::string_view text, ParameterTable parameters)
    : kind_(kind), text_(text), parameters_(std::move(parameters)) {
    for (const ParameterBinding& parameter : *parameters_) {
        if (!isParameterName(parameter.name) || parameter.value == nullptr) {
            throw std::invalid_argument("not a parameter: " + parameter.name);
        }
    }
    read();
}

void Expression::read() {
    const std::string formula = formulaOf(kind_, text_);
    try {
        parser_ = std::make_unique<Parser>(kind_, formula, parameters_.value_or(ParameterTable{}));
    } catch (const mu::Parser::exception_type& e) {
        throw cannotRead(kind_, text_, formula, e, parameters_ ? &*parameters_ : nullptr);
    }
}

Expression::Expression(const Expression& other)
    : kind_(other.kind_), text_(other.text_), parameters_(other.parameters_) {
    read();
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

std::vector<std::string> parameterNames(ExpressionKind kind, std::string_view text) {
    // A first reading with every name it meets bound finds the names in order; it may take for
    // names what are not (the 2e of a broken number), which the second reading refuses.
    const std::string formula = formulaOf(kind, text);
    FoundNames found;
    std::optional<mu::Parser::exception_type> firstError;
    try {
        const Expression::Parser first(kind, formula, {}, &found);
    } catch (const mu::Parser::exception_type& e) {
        firstError = e;
    }
    ParameterTable table;
    std::deque<double> values;
    for (const std::string& name : found.names) {
        if (table.size() < Expression::maxParameters && isParameterName(name)) {
            table.push_back({name, &values.emplace_back(0)});
        }
    }
    // A name where none can stand (a b) stops the first reading before it is bound; the second
    // would call it unknown.
    if (firstError && firstError->GetCode() == mu::ecUNEXPECTED_VAR &&
        isParameterName(firstError->GetToken()) &&
        std::find(found.names.begin(), found.names.end(), firstError->GetToken()) ==
            found.names.end()) {
        throw cannotRead(kind, text, formula, *firstError, &table);
    }
    const Expression expression(kind, text, table);
    const mu::varmap_type& used = expression.parser_->parser.GetUsedVar();
    std::vector<std::string> names;
    for (const ParameterBinding& parameter : table) {
        if (used.count(parameter.name) != 0) {
            names.push_back(parameter.name);
        }
    }
    return names;
}
