// Bounds of a typed formula's values and of its derivative over a whole interval of its variable,
// by interval arithmetic (Boost.Interval, core/intervals.h) with the derivative carried along each
// operation (forward differentiation): the text is read a second time into a tree of the same
// language as core/expression.h, and each operation on the tree gives an interval that holds its
// result for every value in its arguments' intervals, rounded outward. So the bounds hold the
// exact values of the formula and also the values Expression computes.
#pragma once

#include "core/expression.h"
#include "core/valuebounds.h"

#include <memory>
#include <optional>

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
