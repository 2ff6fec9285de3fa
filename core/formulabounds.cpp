/*
 * Parses a formula's text once into a tree of constant nodes, then evaluates that tree over an
 * interval as often as asked. Reader descends from sums to primaries and joins operands into
 * nodes; a null pointer is its sign of failure and travels up to FormulaBounds::of, which then
 * gives no bounds. Evaluation starts at the root and recurses to the leaves, where the variable
 * has slope 1 and a constant slope 0, and the operations combine values and slopes on the way
 * back. It changes nothing in the tree, so copies of a FormulaBounds can share one.
 */
#include "core/formulabounds.h"

#include "core/intervals.h"
#include "core/stopping.h"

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

using namespace intervals;

// The double v and its neighbours: what a decimal or a constant reads as, within one step.
Interval around(double v) {
    return {below(v), above(v)};
}

// Constant and Variable are leaves, Negate and Function have a left child alone, and the others
// need both; evaluation relies on this when it follows the pointers.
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

// Reader compares whole names with these entries, so asin does not match sin. A new function needs
// an entry here, an enumerator and a case in apply.
constexpr std::pair<std::string_view, Function> functionNames[] = {
    {"sin", Function::Sin},     {"cos", Function::Cos},     {"tan", Function::Tan},
    {"asin", Function::Asin},   {"acos", Function::Acos},   {"atan", Function::Atan},
    {"sinh", Function::Sinh},   {"cosh", Function::Cosh},   {"tanh", Function::Tanh},
    {"asinh", Function::Asinh}, {"acosh", Function::Acosh}, {"atanh", Function::Atanh},
    {"exp", Function::Exp},     {"ln", Function::Ln},       {"log10", Function::Log10},
    {"sqrt", Function::Sqrt},   {"abs", Function::Abs},
};

// A value and its derivative with respect to the formula's variable, each as an interval; a
// derivative that is not bounded (a pole, a step) is the whole line.
struct Dual {
    Interval value;
    Interval slope;
};

Interval ln10() {
    return around(std::numbers::ln10);
}

// The derivative of abs: -1 or 1, everything between where the interval holds 0 (the slopes of
// abs at its corner).
Interval signOf(const Interval& v) {
    if (v.lower() > 0) {
        return {1.0, 1.0};
    }
    // An interval that only touches 0 counts as holding the corner: [0, 3] gives [-1, 1], not [1,
    // 1].
    return v.upper() < 0 ? Interval(-1.0, -1.0) : Interval(-1.0, 1.0);
}

Dual apply(Function f, const Dual& a) {
    const Interval& v = a.value;
    const Interval one(1.0, 1.0);
    // The chain rule: the outer derivative over v times the argument's own slope. For sqrt(x) over
    // [1, 4] the root is [1, 2] and the derivative 1 / (2 * [1, 2]) = [0.25, 0.5], apart from
    // rounding; the variable's slope 1 leaves it so.
    const auto chain = [&](const Interval& value, const Interval& derivative) {
        return Dual{checked(value), checked(derivative * a.slope)};
    };
    switch (f) {
    case Function::Sin:
        return chain(sin(v), cos(v));
    case Function::Cos:
        return chain(cos(v), -sin(v));
    case Function::Tan: {
        const Interval t = checked(tan(v));
        return chain(t, one + square(t));
    }
    case Function::Asin:
        return chain(asin(v), one / sqrt(one - square(v)));
    case Function::Acos:
        return chain(acos(v), -(one / sqrt(one - square(v))));
    case Function::Atan:
        return chain(atan(v), one / (one + square(v)));
    case Function::Sinh:
        return chain(sinh(v), cosh(v));
    case Function::Cosh:
        return chain(cosh(v), sinh(v));
    case Function::Tanh: {
        const Interval t = checked(tanh(v));
        return chain(t, one - square(t));
    }
    case Function::Asinh:
        return chain(asinh(v), one / sqrt(square(v) + one));
    case Function::Acosh:
        return chain(acosh(v), one / sqrt(square(v) - one));
    case Function::Atanh:
        return chain(atanh(v), one / (one - square(v)));
    case Function::Exp: {
        const Interval e = checked(exp(v));
        return chain(e, e);
    }
    case Function::Ln:
        return chain(log(v), one / v);
    case Function::Log10:
        return chain(log(v) / ln10(), one / (v * ln10()));
    case Function::Sqrt: {
        const Interval r = checked(sqrt(v));
        return chain(r, one / (Interval(2.0, 2.0) * r));
    }
    case Function::Abs:
        return chain(abs(v), signOf(v));
    }
    return {entire, entire};
}

// Moves both ends outward by functionSteps, so that a computed power slightly off the exact one
// still has room inside the bounds.
Interval widened(const Interval& v) {
    return checked(Interval(below(v.lower(), functionSteps), above(v.upper(), functionSteps)));
}

// a^b as the C library's pow computes it: a whole exponent by repeated products (any sign of a),
// any other by exp(b ln a) over the positive a.
Dual power(const Dual& a, const Dual& b) {
    const Interval& base = a.value;
    const Interval& exponent = b.value;
    // The exponent must be a single whole number. The 2 of x^2 is one, since constant keeps whole
    // numbers exact, and -2 stays one through Negate; 0.5 is read with its neighbours and takes
    // the logarithm path. The limit also keeps the cast to int in range.
    if (singleton(exponent) && std::abs(exponent.lower()) <= 1024 &&
        exponent.lower() == std::round(exponent.lower())) {
        const auto n = static_cast<int>(exponent.lower());
        const Interval value = widened(pow(base, n));
        // The slope is n a^(n-1) a': x^3 over [1, 2] gives 3 * [1, 4] = [3, 12] before widening.
        // For n = 0 this would need a^-1, which has no bound where the base holds 0, so the zero
        // is given directly.
        const Interval slope =
            n == 0 ? Interval(0.0, 0.0) : widened(exponent * pow(base, n - 1)) * a.slope;
        return {value, checked(slope)};
    }
    const Interval logarithm = log(base);
    const Interval value = widened(exp(exponent * logarithm));
    // The derivative of exp(b ln a) is a^b (b' ln a + b a' / a). For x^x over [1, 2] the value is
    // about [1, 4], the bracket [0, 0.69] + [0.5, 2], and the slope about [0.5, 10.8].
    return {value, checked(value * (b.slope * logarithm + exponent * a.slope / base))};
}

} // namespace

struct FormulaBounds::Node {
    Op op = Op::Constant;
    Interval constant;
    Function function = Function::Abs;
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;

    Dual operator()(const Interval& v) const {
        switch (op) {
        case Op::Constant:
            return {constant, Interval(0.0, 0.0)};
        case Op::Variable:
            return {v, Interval(1.0, 1.0)};
        case Op::Negate: {
            const Dual a = (*left)(v);
            return {-a.value, -a.slope};
        }
        default:
            break;
        }
        // A call has no right child, so it must be handled before both children are dereferenced
        // below.
        if (op == Op::Function) {
            return apply(function, (*left)(v));
        }
        const Dual a = (*left)(v);
        const Dual b = (*right)(v);
        switch (op) {
        case Op::Add:
            return {checked(a.value + b.value), checked(a.slope + b.slope)};
        case Op::Subtract:
            return {checked(a.value - b.value), checked(a.slope - b.slope)};
        case Op::Multiply:
            // The product rule. The operands count as independent: x*x over [-1, 2] gives the
            // values [-2, 4] although they really span [0, 4]. The bounds hold but are wider than
            // need be.
            return {checked(a.value * b.value), checked(a.slope * b.value + a.value * b.slope)};
        case Op::Divide: {
            const Interval q = checked(a.value / b.value);
            // The quotient rule, with q standing for a / b. For 1/x over [1, 2], q is [0.5, 1] and
            // the slope (0 - [0.5, 1]) / [1, 2] = [-1, -0.25].
            return {q, checked((a.slope - q * b.slope) / b.value)};
        }
        default:
            return power(a, b);
        }
    }
};

namespace {

using NodePointer = std::shared_ptr<const FormulaBounds::Node>;

NodePointer node(Op op, NodePointer left, NodePointer right = nullptr) {
    // A missing operand makes the new node null too, so callers can hand over a failed operand
    // without testing it first.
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

// A constant: a whole number as it is (every reader reads it exactly), any other value with its
// neighbours.
NodePointer constant(double v) {
    auto n = std::make_shared<FormulaBounds::Node>();
    n->constant = std::abs(v) <= 0x1p53 && v == std::round(v) ? Interval(v, v) : around(v);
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
        // Text left over is a failure: 2x reads the 2 and stops at x.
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

    // Operands joined left to right by two operators of one level: + and -, or * and /.
    NodePointer level(NodePointer (Reader::*operand)(), char first, Op firstOp, char second,
                      Op secondOp) {
        NodePointer left = (this->*operand)();
        while (left) {
            if (take(first)) {
                // What was read so far becomes the left child, so 8-3-2 is (8-3)-2 = 3. A failed
                // operand makes left null, which ends the loop.
                left = node(firstOp, left, (this->*operand)());
            } else if (take(second)) {
                left = node(secondOp, left, (this->*operand)());
            } else {
                break;
            }
        }
        return left;
    }

    NodePointer sum() { return level(&Reader::product, '+', Op::Add, '-', Op::Subtract); }

    NodePointer product() {
        return level(&Reader::signedPower, '*', Op::Multiply, '/', Op::Divide);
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
            // The exponent is read by signedPower again, so 2^3^2 is 2^(3^2) = 512 and 2^-1 needs
            // no parentheses.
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
                // The exponent is taken only when a digit follows the e and its optional sign.
                // Otherwise at_ stays before the e, and 2e fails because of the text left over.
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
            // The conversion must use up the whole number: 1.2.3 stops at the second point and is
            // refused, as is a value outside a double's range.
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
        // A name before a parenthesis can only be a call, so x(2) is refused rather than read as a
        // product.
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
    // The Reader lives only for this statement. The nodes keep no view of its text or of the
    // variable's name, so the tree does not depend on either.
    NodePointer root = Reader(formula.text(), expressionVariable(formula.kind())).read();
    if (!root) {
        return std::nullopt;
    }
    return FormulaBounds(std::move(root));
}

ValueBounds FormulaBounds::operator()(double from, double to) const {
    // The request to stop is looked at once, before the walk. The walk works out the slopes as
    // well; only the values are used here.
    stopWhenAsked();
    return bounds((*root_)(Interval(from, to)).value);
}

SlopeBounds FormulaBounds::slopes(double from, double to) const {
    stopWhenAsked();
    const Dual d = (*root_)(Interval(from, to));
    return {bounds(d.value), bounds(d.slope)};
}
