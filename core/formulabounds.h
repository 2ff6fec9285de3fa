// Bounds of a typed formula's values over a whole interval of its variable, by interval arithmetic
// (Boost.Interval): the text is read a second time into a tree of the same language as
// core/expression.h, and each operation on the tree gives an interval that holds its result for
// every value in its arguments' intervals. Every bound is rounded outward: a step of one unit in
// the last place after each arithmetic operation, three after each function, beyond the one unit
// in the last place by which the formula's own functions (core/formulamath.h) and the C library's
// may stray from the exact value. So the bounds hold the exact values of the formula and also the
// values Expression computes.
#pragma once

#include "core/expression.h"

#include <memory>
#include <optional>

// The lowest and highest value, low <= high; infinite where the formula is unbounded or has no
// value somewhere in the interval.
struct ValueBounds {
    double low = 0;
    double high = 0;
};

class FormulaBounds {
public:
    // The bounds of `formula`, read from its text; empty when the text uses names other than its
    // variable, pi and e (a formula read with parameters).
    static std::optional<FormulaBounds> of(const Expression& formula);

    // The formula's values for every variable from `from` to `to` (from <= to).
    ValueBounds operator()(double from, double to) const;

    struct Node;

private:
    explicit FormulaBounds(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
    std::shared_ptr<const Node> root_;
};
