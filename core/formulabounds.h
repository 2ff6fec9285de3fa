// Bounds of a typed formula's values and of its derivative over a whole interval of its variable,
// by interval arithmetic (Boost.Interval, core/intervals.h) with the derivative carried along each
// operation (forward differentiation): the text is read a second time into a tree of the same
// language as core/expression.h, and each operation on the tree gives an interval that holds its
// result for every value in its arguments' intervals, rounded outward. So the bounds hold the
// exact values of the formula and also the values Expression computes.
#pragma once

#include "core/expression.h"

#include <memory>
#include <optional>

// One unit in the last place below and above v (v itself at the end of the doubles): rounded to
// nearest, a result moved so lies beyond the exact value.
double stepDown(double v);
double stepUp(double v);

// The lowest and highest value, low <= high; infinite where the formula is unbounded or has no
// value somewhere in the interval.
struct ValueBounds {
    double low = 0;
    double high = 0;
};

// Bounds of the values and of the derivative (with respect to the variable); the derivative's are
// infinite where it is unbounded or the formula jumps (a pole, a division by an interval that
// holds 0).
struct SlopeBounds {
    ValueBounds value;
    ValueBounds slope;
};

class FormulaBounds {
public:
    // The bounds of `formula`, read from its text; empty when the text uses names other than its
    // variable, pi and e (a formula read with parameters).
    static std::optional<FormulaBounds> of(const Expression& formula);

    // The formula's values for every variable from `from` to `to` (from <= to). Like the formula,
    // throws Stopped once the computation on this thread was asked to stop.
    ValueBounds operator()(double from, double to) const;
    // The values and the derivative for every variable from `from` to `to`.
    SlopeBounds slopes(double from, double to) const;

    struct Node;

private:
    explicit FormulaBounds(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
    std::shared_ptr<const Node> root_;
};
