// The parameters of the typed formulas: each one a name with a value on a range, moved by keys, a
// slider or a sweep; and the set of them that follows the names the formulas use.
//
// A new parameter is 1 on the range from -10 to 10, continuous (a step of 0). With a step, its
// values lie on the grid From, From + Step, ... up to To; the highest of them is its top.
#pragma once

#include "core/expression.h"
#include "core/faults.h"
#include "core/spoken.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A value or a range that a parameter cannot take; the message is a whole sentence that names
// the parameter and says what it keeps.
class ParameterError : public BumpwalkError {
public:
    using BumpwalkError::BumpwalkError;
};

// The keys' moves: an arrow a step (a thousandth of the range when continuous), Page Up or Down
// a tenth of the range (at least a step), Home and End the ends.
enum class ParameterMove { StepDown, StepUp, PageDown, PageUp, Home, End };

class Parameter {
    SPOKEN_CONTEXT(Parameter)

public:
    static constexpr double startValue = 1;
    static constexpr double startFrom = -10;
    static constexpr double startTo = 10;
    // The time a sweep takes from one end to the other.
    static constexpr double sweepSeconds = 4;
    // A slider's positions for a continuous parameter, or one with more grid points than
    // mostPositions.
    static constexpr int continuousPositions = 1000;
    static constexpr int mostPositions = 100000;

    explicit Parameter(std::string name);

    const std::string& name() const { return name_; }
    double value() const { return value_; }
    double from() const { return from_; }
    double to() const { return to_; }
    double step() const { return step_; }
    bool continuous() const { return step_ == 0; }
    // To, or with a step the grid's last point at or below it.
    double top() const;

    // Makes `value` the value, snapped onto the grid. Throws ParameterError, keeping the value,
    // when it is not finite or lies outside the range. `separator` writes the message's numbers.
    void setValue(double value, std::string_view separator);
    // Makes the range from `from` to `to` with `step`, and moves the value into it onto its grid.
    // Throws ParameterError, changing nothing, when a number is not finite, From is not below To,
    // the range is too wide for a number, or the step is negative or larger than the range.
    void setRange(double from, double to, double step, std::string_view separator);

    // The value a key's move leads to.
    double moved(ParameterMove move) const;
    // The value of the range nearest `value`, on the grid.
    double nearest(double value) const;

    // A slider for the parameter runs over the positions 0 to positions(); valueAt() is the
    // value at a position, positionOf() the position nearest a value.
    int positions() const;
    double valueAt(int position) const;
    int positionOf(double value) const;

    // The value a sweep that started at `start` reaches after `seconds`: up to the top, down to
    // From, up again, sweepSeconds each way.
    double swept(double start, double seconds) const;

    // The range as a message tells it: "from -10 to 10, continuous", "from 3 to 12 in steps of 1".
    std::string rangeText(std::string_view separator) const;

private:
    friend class ParameterSet;
    // The grid's number of steps from From to the top.
    double gridSteps() const;

    std::string name_;
    double value_ = startValue;
    double from_ = startFrom;
    double to_ = startTo;
    double step_ = 0;
};

// A parameter's number as its fields and messages write it: at most 12 significant digits, with
// the decimal separator, in the exponent form (1e+20) where that is shorter.
std::string parameterText(double value, std::string_view separator);

// The parameters of the formulas, one for each name in the order the names first appear.
class ParameterSet {
    SPOKEN_CONTEXT(Parameter)

public:
    // Makes the parameters those of `names` (the road's, the period's and then the wheel's, in
    // the order they appear; a name that comes again counts once): a name that stays keeps its
    // parameter, a new one starts as a new parameter. Returns whether the names changed. Throws
    // ParameterError, changing nothing, for more than Expression::maxParameters names.
    bool follow(const std::vector<std::string>& names);

    std::size_t size() const { return parameters_.size(); }
    Parameter& operator[](std::size_t index) { return *parameters_[index]; }
    const Parameter& operator[](std::size_t index) const { return *parameters_[index]; }
    // The parameter of that name, or null.
    Parameter* find(std::string_view name);
    std::vector<std::string> names() const;

    // The parameters' values for Expression: each binding holds while its name stays.
    ParameterTable table();

private:
    std::vector<std::unique_ptr<Parameter>> parameters_;
};

// The parameters that `stated` lists in its order, each with its name, value, from, to and step
// (an example's or a setup's), the values snapped onto their grids. Throws ParameterError for a
// range or a value that a parameter cannot take.
template <class Stated> ParameterSet parametersOf(const Stated& stated) {
    ParameterSet parameters;
    std::vector<std::string> names;
    for (const auto& own : stated) {
        names.emplace_back(own.name);
    }
    parameters.follow(names);
    for (const auto& own : stated) {
        Parameter& parameter = *parameters.find(own.name);
        parameter.setRange(own.from, own.to, own.step, ".");
        parameter.setValue(own.value, ".");
    }
    return parameters;
}
