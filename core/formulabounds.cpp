#include "core/formulabounds.h"

#include <boost/numeric/interval.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

double below(double v, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
        v = std::nextafter(v, -infinity);
    }
    return v;
}

double above(double v, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
        v = std::nextafter(v, infinity);
    }
    return v;
}

// Steps a function's bound is moved outward: one for the C library's error, one for the formula's
// own functions', one to spare.
constexpr int functionSteps = 3;

// Outward rounding without touching the processor's rounding mode: each result, rounded to
// nearest, is moved one unit in the last place outward (beyond the exact value, and beyond the
// value rounded to nearest that Expression computes); each function's by functionSteps.
struct OutwardRounding {
    void init() {}
    template <class U> double conv_down(const U& v) { return v; }
    template <class U> double conv_up(const U& v) { return v; }
    double add_down(double x, double y) { return below(x + y); }
    double add_up(double x, double y) { return above(x + y); }
    double sub_down(double x, double y) { return below(x - y); }
    double sub_up(double x, double y) { return above(x - y); }
    double mul_down(double x, double y) { return below(x * y); }
    double mul_up(double x, double y) { return above(x * y); }
    double div_down(double x, double y) { return below(x / y); }
    double div_up(double x, double y) { return above(x / y); }
    double median(double x, double y) { return x + (y - x) / 2; }
    double sqrt_down(double x) { return std::max(0.0, below(std::sqrt(x))); }
    double sqrt_up(double x) { return above(std::sqrt(x)); }
    double int_down(double x) { return std::floor(x); }
    double int_up(double x) { return std::ceil(x); }
#define BUMPWALK_OUTWARD(f)                                                                        \
    double f##_down(double x) { return below(std::f(x), functionSteps); }                          \
    double f##_up(double x) { return above(std::f(x), functionSteps); }
    BUMPWALK_OUTWARD(exp)
    BUMPWALK_OUTWARD(log)
    BUMPWALK_OUTWARD(sin)
    BUMPWALK_OUTWARD(cos)
    BUMPWALK_OUTWARD(tan)
    BUMPWALK_OUTWARD(asin)
    BUMPWALK_OUTWARD(acos)
    BUMPWALK_OUTWARD(atan)
    BUMPWALK_OUTWARD(sinh)
    BUMPWALK_OUTWARD(cosh)
    BUMPWALK_OUTWARD(tanh)
    BUMPWALK_OUTWARD(asinh)
    BUMPWALK_OUTWARD(acosh)
    BUMPWALK_OUTWARD(atanh)
#undef BUMPWALK_OUTWARD
};

namespace ivl = boost::numeric::interval_lib;
using Interval =
    boost::numeric::interval<double, ivl::policies<ivl::save_state_nothing<OutwardRounding>,
                                                   ivl::checking_base<double>>>;

const Interval entire(-infinity, infinity);

// An interval with a bound that is not a number (an empty interval: no value) as the whole line.
Interval checked(const Interval& v) {
    return std::isnan(v.lower()) || std::isnan(v.upper()) ? entire : v;
}

// The double v and its neighbours: what a decimal or a constant reads as, within one step.
Interval around(double v) {
    return {below(v), above(v)};
}

enum class Op { Constant, Variable, Negate, Add, Subtract, Multiply, Divide, Power, Function };

enum class Function {
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Sinh,
    Cosh,
    Tanh,
    Asinh,
    Acosh,
    Atanh,
    Exp,
    Ln,
    Log10,
    Sqrt,
    Abs
};

constexpr std::pair<std::string_view, Function> functionNames[] = {
    {"sin", Function::Sin},     {"cos", Function::Cos},     {"tan", Function::Tan},
    {"asin", Function::Asin},   {"acos", Function::Acos},   {"atan", Function::Atan},
    {"sinh", Function::Sinh},   {"cosh", Function::Cosh},   {"tanh", Function::Tanh},
    {"asinh", Function::Asinh}, {"acosh", Function::Acosh}, {"atanh", Function::Atanh},
    {"exp", Function::Exp},     {"ln", Function::Ln},       {"log10", Function::Log10},
    {"sqrt", Function::Sqrt},   {"abs", Function::Abs},
};

Interval apply(Function f, const Interval& v) {
    switch (f) {
    case Function::Sin:
        return sin(v);
    case Function::Cos:
        return cos(v);
    case Function::Tan:
        return tan(v);
    case Function::Asin:
        return asin(v);
    case Function::Acos:
        return acos(v);
    case Function::Atan:
        return atan(v);
    case Function::Sinh:
        return sinh(v);
    case Function::Cosh:
        return cosh(v);
    case Function::Tanh:
        return tanh(v);
    case Function::Asinh:
        return asinh(v);
    case Function::Acosh:
        return acosh(v);
    case Function::Atanh:
        return atanh(v);
    case Function::Exp:
        return exp(v);
    case Function::Ln:
        return log(v);
    case Function::Log10:
        return log(v) / Interval(below(std::numbers::ln10), above(std::numbers::ln10));
    case Function::Sqrt:
        return sqrt(v);
    case Function::Abs:
        return abs(v);
    }
    return entire;
}

// a^b as the C library's pow computes it: a whole exponent by repeated products (any sign of a),
// any other by exp(b ln a) over the positive a.
Interval power(const Interval& a, const Interval& b) {
    if (singleton(b) && std::abs(b.lower()) <= 1024 && b.lower() == std::round(b.lower())) {
        const auto n = static_cast<int>(b.lower());
        const Interval whole = pow(a, n);
        return Interval(below(whole.lower(), functionSteps), above(whole.upper(), functionSteps));
    }
    const Interval result = exp(b * log(a));
    return Interval(below(result.lower(), functionSteps), above(result.upper(), functionSteps));
}

} // namespace

struct FormulaBounds::Node {
    Op op = Op::Constant;
    Interval constant;
    Function function = Function::Abs;
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;

    Interval operator()(const Interval& v) const {
        switch (op) {
        case Op::Constant:
            return constant;
        case Op::Variable:
            return v;
        case Op::Negate:
            return -(*left)(v);
        case Op::Add:
            return checked((*left)(v) + (*right)(v));
        case Op::Subtract:
            return checked((*left)(v) - (*right)(v));
        case Op::Multiply:
            return checked((*left)(v) * (*right)(v));
        case Op::Divide:
            return checked((*left)(v) / (*right)(v));
        case Op::Power:
            return checked(power((*left)(v), (*right)(v)));
        case Op::Function:
            return checked(apply(function, (*left)(v)));
        }
        return entire;
    }
};

namespace {

using NodePointer = std::shared_ptr<const FormulaBounds::Node>;

NodePointer node(Op op, NodePointer left, NodePointer right = nullptr) {
    if (!left || (op != Op::Negate && !right)) {
        return nullptr;
    }
    auto n = std::make_shared<FormulaBounds::Node>();
    n->op = op;
    n->left = std::move(left);
    n->right = std::move(right);
    return n;
}

NodePointer call(Function function, NodePointer argument) {
    if (!argument) {
        return nullptr;
    }
    auto n = std::make_shared<FormulaBounds::Node>();
    n->op = Op::Function;
    n->function = function;
    n->left = std::move(argument);
    return n;
}

NodePointer constant(double v) {
    auto n = std::make_shared<FormulaBounds::Node>();
    n->constant = around(v);
    return n;
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9');
}

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// A reader of the formula language into a tree: sums of products of signed powers, a power's
// exponent signed and itself a power (right-associative, above the signs: -2^2 is -4). Empty on
// anything it does not know, which then cannot be bounded.
class Reader {
public:
    Reader(std::string_view text, std::string_view variable) : variable_(variable) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // U+2212, the minus sign of the results text.
            if (text.substr(i, 3) == "\xE2\x88\x92") {
                text_ += '-';
                i += 2;
            } else if (text[i] != ' ' && text[i] != '\t') {
                text_ += text[i];
            }
        }
    }

    NodePointer read() {
        NodePointer root = sum();
        return at_ == text_.size() ? root : nullptr;
    }

private:
    bool take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    NodePointer sum() {
        NodePointer left = product();
        while (left) {
            if (take('+')) {
                left = node(Op::Add, left, product());
            } else if (take('-')) {
                left = node(Op::Subtract, left, product());
            } else {
                break;
            }
        }
        return left;
    }

    NodePointer product() {
        NodePointer left = signedPower();
        while (left) {
            if (take('*')) {
                left = node(Op::Multiply, left, signedPower());
            } else if (take('/')) {
                left = node(Op::Divide, left, signedPower());
            } else {
                break;
            }
        }
        return left;
    }

    NodePointer signedPower() {
        if (take('-')) {
            return node(Op::Negate, signedPower());
        }
        if (take('+')) {
            return signedPower();
        }
        NodePointer base = primary();
        if (base && take('^')) {
            return node(Op::Power, base, signedPower());
        }
        return base;
    }

    NodePointer primary() {
        if (take('(')) {
            NodePointer inner = sum();
            return take(')') ? inner : nullptr;
        }
        const std::size_t from = at_;
        if (at_ < text_.size() && isNumberCharacter(text_[at_])) {
            while (at_ < text_.size() && isNumberCharacter(text_[at_])) {
                ++at_;
            }
                        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
                std::size_t e = at_ + 1;
                if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) {
                    ++e;
                }
                if (e < text_.size() && text_[e] >= '0' && text_[e] <= '9') {
                    while (e < text_.size() && text_[e] >= '0' && text_[e] <= '9') {
                        ++e;
                    }
                    at_ = e;
                }
            }
            const std::string_view number = std::string_view(text_).substr(from, at_ - from);
            double value = 0;
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), value);
            if (error != std::errc() || end != number.data() + number.size()) {
                return nullptr;
            }
            return constant(value);
        }
        while (at_ < text_.size() && isNameCharacter(text_[at_])) {
            ++at_;
        }
        const std::string_view name = std::string_view(text_).substr(from, at_ - from);
        if (name.empty()) {
            return nullptr;
        }
        if (at_ < text_.size() && text_[at_] == '(') {
            for (const auto& [functionName, function] : functionNames) {
                if (name == functionName) {
                    ++at_;
                    NodePointer argument = sum();
                    if (!take(')')) {
                        return nullptr;
                    }
                    return call(function, argument);
                }
            }
            return nullptr;
        }
        if (name == variable_) {
            auto v = std::make_shared<FormulaBounds::Node>();
            v->op = Op::Variable;
            return v;
        }
        if (name == "pi") {
            return constant(std::numbers::pi);
        }
        if (name == "e") {
            return constant(std::numbers::e);
        }
        return nullptr;
    }

    std::string text_;
    std::string_view variable_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<FormulaBounds> FormulaBounds::of(const Expression& formula) {
    NodePointer root = Reader(formula.text(), expressionVariable(formula.kind())).read();
    if (!root) {
        return std::nullopt;
    }
    return FormulaBounds(std::move(root));
}

ValueBounds FormulaBounds::operator()(double from, double to) const {
    const Interval v = checked((*root_)(Interval(from, to)));
    return {v.lower(), v.upper()};
}
