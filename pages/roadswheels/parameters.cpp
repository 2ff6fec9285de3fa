/*
 * Gives a formula's parameter its arithmetic and its refusals, and keeps the set of parameters in
 * step with the names in use. Values to store go through nearest(), which clamps to the range and
 * rounds onto the grid counted from From; gridSteps() and top() tell where that grid ends. The
 * setters make all their checks before they assign, so a throw leaves the parameter as it was. The
 * set owns each parameter through its own pointer, so an address given out by table() outlasts
 * follow() while the name stays.
 */
#include "pages/roadswheels/parameters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Grid counts within this much of a whole number are that number: 0.3 / 0.1 is 3 steps.
constexpr double gridSlack = 1e-9;

} // namespace

std::string parameterText(double value, std::string_view separator) {
    char digits[32];
    // Adding 0.1 and 0.2 leaves a tail in the last binary digits, which 12 significant digits
    // round away to 0.3. Negative zero is made plain zero first, or it would be written "-0".
    const auto written = std::to_chars(digits, digits + sizeof digits, value == 0 ? 0.0 : value,
                                       std::chars_format::general, 12);
    std::string text;
    for (const char* c = digits; c != written.ptr; ++c) {
        if (*c == '.') {
            text += separator;
        } else {
            text += *c;
        }
    }
    return text;
}

Parameter::Parameter(std::string name) : name_(std::move(name)) {}

double Parameter::gridSteps() const {
    // The step must not be 0, so callers ask continuous() first. In doubles 0.3 / 0.1 comes out
    // just under 3, and floor alone would lose the last step.
    return std::floor((to_ - from_) / step_ + gridSlack);
}

double Parameter::top() const {
    // The minimum takes off rounding: 3 steps of 0.1 make slightly more than 0.3.
    return continuous() ? to_ : std::min(to_, from_ + gridSteps() * step_);
}

double Parameter::nearest(double value) const {
    const double inside = std::clamp(value, from_, to_);
    if (continuous()) {
        return inside;
    }
    // From 0 to 1 in steps of 0.6, the value 1 is 1.67 steps and rounds to 2, past the grid's end;
    // held to gridSteps() it is 1 step, or 0.6.
    const double steps = std::min(std::round((inside - from_) / step_), gridSteps());
    return std::min(from_ + steps * step_, top());
}

std::string Parameter::rangeText(std::string_view separator) const {
    const std::string from = parameterText(from_, separator);
    const std::string to = parameterText(to_, separator);
    return continuous() ? filled(tr("from %1 to %2, continuous"), {from, to})
                        : filled(tr("from %1 to %2 in steps of %3"),
                                 {from, to, parameterText(step_, separator)});
}

void Parameter::setValue(double value, std::string_view separator) {
    const std::string stays = filled(tr("; it stays %1."), {parameterText(value_, separator)});
    // Tested before the range, because NaN compares false with both ends and would pass.
    if (!std::isfinite(value)) {
        throw ParameterError(filled(tr("%1 cannot take a number that large"), {name_}) + stays);
    }
    if (value < from_ || value > to_) {
        throw ParameterError(
            filled(tr("%1 = %2 lies outside its range %3"),
                   {name_, parameterText(value, separator), rangeText(separator)}) +
            stays);
    }
    value_ = nearest(value);
}

void Parameter::setRange(double from, double to, double step, std::string_view separator) {
    const std::string stays = filled(tr("; its range stays %1."), {rangeText(separator)});
    const std::string fromTo =
        filled(tr("from %1 to %2"), {parameterText(from, separator), parameterText(to, separator)});
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)) {
        throw ParameterError(
            filled(tr("The range of %1 cannot hold a number that large"), {name_}) + stays);
    }
    if (from >= to) {
        throw ParameterError(
            filled(tr("From must be below To, and %1 cannot run %2"), {name_, fromTo}) + stays);
    }
    // Two finite ends can still lie too far apart: from -1e308 to 1e308 the difference overflows
    // to infinity.
    if (!std::isfinite(to - from)) {
        throw ParameterError(filled(tr("The range of %1 %2 is too wide"), {name_, fromTo}) + stays);
    }
    if (step < 0) {
        throw ParameterError(
            filled(tr("The step of %1 cannot be negative (a step of 0 moves it continuously)"),
                   {name_}) +
            stays);
    }
    // A step as large as the range is allowed and leaves two values. The grid so has at least one
    // step, which positions(), positionOf() and swept() divide by.
    if (step > to - from) {
        throw ParameterError(filled(tr("The step %1 of %2 is larger than its range %3"),
                                    {parameterText(step, separator), name_, fromTo}) +
                             stays);
    }
    from_ = from;
    to_ = to;
    step_ = step;
    // Comes last, since nearest() reads the new fields: a value of 1 moves to 3 on a range from 3
    // to 12.
    value_ = nearest(value_);
}

double Parameter::moved(ParameterMove move) const {
    const double range = to_ - from_;
    const double arrow = continuous() ? range / 1000 : step_;
    // Whole steps, at least one: from 3 to 12 in steps of 1, a tenth is 0.9 and rounds to 1 step.
    const double page =
        continuous() ? range / 10 : std::max(1.0, std::round(range / 10 / step_)) * step_;
    switch (move) {
    case ParameterMove::StepDown:
        return nearest(value_ - arrow);
    case ParameterMove::StepUp:
        return nearest(value_ + arrow);
    case ParameterMove::PageDown:
        return nearest(value_ - page);
    case ParameterMove::PageUp:
        return nearest(value_ + page);
    case ParameterMove::Home:
        return from_;
    case ParameterMove::End:
        break;
    }
    return top();
}

int Parameter::positions() const {
    if (continuous() || gridSteps() > mostPositions) {
        return continuousPositions;
    }
    return int(gridSteps());
}

double Parameter::valueAt(int position) const {
    const int last = positions();
    // The last position gives the top itself, free of the rounding in the product below.
    if (position >= last) {
        return top();
    }
    return nearest(from_ + std::max(position, 0) * ((top() - from_) / last));
}

int Parameter::positionOf(double value) const {
    const double share = (nearest(value) - from_) / (top() - from_);
    return int(std::lround(share * positions()));
}

double Parameter::swept(double start, double seconds) const {
    // The phase runs from 0 to 2 and round again: up over [0, 1], down over [1, 2].
    const double span = top() - from_;
    const double begin = (nearest(start) - from_) / span;
    // From -10 to 10 and starting at 1, the phase begins at 0.55; 4 seconds later it is 1.55, a
    // share of 0.45 on the way down, so the value is -1.
    const double phase = std::fmod(begin + seconds / sweepSeconds, 2.0);
    const double share = phase <= 1 ? phase : 2 - phase;
    return nearest(from_ + share * span);
}

bool ParameterSet::follow(const std::vector<std::string>& names) {
    std::vector<std::string> distinct;
    for (const std::string& name : names) {
        if (std::find(distinct.begin(), distinct.end(), name) != distinct.end()) {
            continue;
        }
        if (distinct.size() == Expression::maxParameters) {
            throw ParameterError(
                filled(tr("\"%1\" would be a %2th parameter: the road, the period and the "
                          "wheel use at most %3 names together."),
                       {name, std::to_string(Expression::maxParameters + 1),
                        std::to_string(Expression::maxParameters)}));
        }
        distinct.push_back(name);
    }
    // Order counts too: the same names in another order are a change.
    if (distinct == this->names()) {
        return false;
    }
    std::vector<std::unique_ptr<Parameter>> followed;
    for (const std::string& name : distinct) {
        // A parameter moved on leaves a null behind, which no later name matches.
        const auto kept =
            std::find_if(parameters_.begin(), parameters_.end(),
                         [&name](const auto& p) { return p != nullptr && p->name() == name; });
        // Moves the pointer and not the parameter, so its value, range and address stay.
        followed.push_back(kept != parameters_.end() ? std::move(*kept)
                                                     : std::make_unique<Parameter>(name));
    }
    parameters_ = std::move(followed);
    return true;
}

Parameter* ParameterSet::find(std::string_view name) {
    const auto found = std::find_if(parameters_.begin(), parameters_.end(),
                                    [name](const auto& p) { return p->name() == name; });
    return found != parameters_.end() ? found->get() : nullptr;
}

std::vector<std::string> ParameterSet::names() const {
    std::vector<std::string> names;
    for (const auto& parameter : parameters_) {
        names.push_back(parameter->name());
    }
    return names;
}

ParameterTable ParameterSet::table() {
    ParameterTable table;
    for (const auto& parameter : parameters_) {
        table.push_back({parameter->name_, &parameter->value_});
    }
    return table;
}
