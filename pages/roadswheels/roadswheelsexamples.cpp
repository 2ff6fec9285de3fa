#include "pages/roadswheels/roadswheelsexamples.h"

#include "core/spoken.h"

#include <array>

namespace {

// The regular polygon of n sides on the catenaries of size r that it rolls on: from the triangle,
// which cuts into its road, to the dodecagon.
constexpr std::array<ExampleParameter, 2> polygon{{
    {"r", 25, 1, 50, 0},
    {"n", 4, 3, 12, 1},
}};
// The cosine road lowered by d: the wheel closes after 3 periods at d = sqrt(10).
constexpr std::array<ExampleParameter, 1> cosine{{
    {"d", 3.16227766016838, 1.1, 10, 0},
}};
// The ellipse of major semi-axis 2 about a focus, of eccentricity k.
constexpr std::array<ExampleParameter, 1> ellipse{{
    {"k", 0.5, 0, 0.9, 0},
}};

} // namespace

std::span<const RoadWheelExample> roadWheelExamples() {
    static constexpr std::array<RoadWheelExample, 11> examples{{
        {spokenLater("RoadsWheelsExamples", "Square on catenaries"),
         TypedCurve::Road,
         "-25*cosh(x/25)",
         "2*25*asinh(1)",
         {}},
        {spokenLater("RoadsWheelsExamples", "Triangle on catenaries"),
         TypedCurve::Road,
         "-25*cosh(x/25)",
         "2*25*asinh(tan(pi/3))",
         {}},
        {spokenLater("RoadsWheelsExamples", "Hexagon on catenaries"),
         TypedCurve::Road,
         "-25*cosh(x/25)",
         "2*25*asinh(tan(pi/6))",
         {}},
        {spokenLater("RoadsWheelsExamples", "Ellipse about a focus"),
         TypedCurve::Wheel,
         "1.5/(1+0.5*cos(t))",
         "",
         {}},
        {spokenLater("RoadsWheelsExamples", "Cosine road"),
         TypedCurve::Road,
         "cos(x)-sqrt(10)",
         "2*pi",
         {}},
        {spokenLater("RoadsWheelsExamples", "|sin| road"),
         TypedCurve::Road,
         "-abs(sin(x))-sqrt(2)",
         "pi",
         {}},
        {spokenLater("RoadsWheelsExamples", "Straight ramps"),
         TypedCurve::Road,
         "-abs(x)-10",
         "20*(exp(pi/4)-1)",
         {}},
        {spokenLater("RoadsWheelsExamples", "Circle"), TypedCurve::Wheel, "10", "", {}},
        {spokenLater("RoadsWheelsExamples", "n-gon on catenaries"), TypedCurve::Road,
         "-r*cosh(x/r)", "2*r*asinh(tan(pi/n))", polygon},
        {spokenLater("RoadsWheelsExamples", "Cosine road lowered by d"), TypedCurve::Road,
         "-d-cos(x)", "2*pi", cosine},
        {spokenLater("RoadsWheelsExamples", "Ellipse, eccentricity k"), TypedCurve::Wheel,
         "2*(1-k^2)/(1+k*cos(t))", "", ellipse},
    }};
    return examples;
}

ParameterSet exampleParameters(const RoadWheelExample& example) {
    return parametersOf(example.parameters);
}
