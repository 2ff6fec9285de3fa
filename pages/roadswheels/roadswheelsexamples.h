// The roads-and-wheels page's "Examples": the pairs a teacher starts from, some with parameters to
// move.
#pragma once

#include "core/roadwheel.h"
#include "pages/roadswheels/parameters.h"

#include <span>
#include <string_view>

// A parameter of an example: its name, its value, and its range from `from` to `to` in steps of
// `step` (0: continuous).
struct ExampleParameter {
    std::string_view name;
    double value;
    double from;
    double to;
    double step;
};

// A typed road with its period, or a typed wheel (period empty), and the parameters they use. The
// names are in English, marked for translation in the context RoadsWheelsExamples.
struct RoadWheelExample {
    std::string_view name;
    TypedCurve shape;
    std::string_view formula;
    std::string_view period;
    std::span<const ExampleParameter> parameters;
};

std::span<const RoadWheelExample> roadWheelExamples();

// The example's parameters, on their ranges at their values.
ParameterSet exampleParameters(const RoadWheelExample& example);
