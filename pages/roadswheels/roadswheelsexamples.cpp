#include "pages/roadswheels/roadswheelsexamples.h"

#include "core/spoken.h"

#include <array>

std::span<const RoadWheelExample> roadWheelExamples() {
    static constexpr std::array<RoadWheelExample, 8> examples{{
        {spokenLater("RoadsWheelsExamples", "Square on catenaries"), TypedCurve::Road,
         "-25*cosh(x/25)", "2*25*asinh(1)"},
        {spokenLater("RoadsWheelsExamples", "Triangle on catenaries"), TypedCurve::Road,
         "-25*cosh(x/25)", "2*25*asinh(tan(pi/3))"},
        {spokenLater("RoadsWheelsExamples", "Hexagon on catenaries"), TypedCurve::Road,
         "-25*cosh(x/25)", "2*25*asinh(tan(pi/6))"},
        {spokenLater("RoadsWheelsExamples", "Ellipse about a focus"), TypedCurve::Wheel,
         "1.5/(1+0.5*cos(t))", ""},
        {spokenLater("RoadsWheelsExamples", "Cosine road"), TypedCurve::Road, "cos(x)-sqrt(10)",
         "2*pi"},
        {spokenLater("RoadsWheelsExamples", "|sin| road"), TypedCurve::Road, "-abs(sin(x))-sqrt(2)",
         "pi"},
        {spokenLater("RoadsWheelsExamples", "Straight ramps"), TypedCurve::Road, "-abs(x)-10",
         "20*(exp(pi/4)-1)"},
        {spokenLater("RoadsWheelsExamples", "Circle"), TypedCurve::Wheel, "10", ""},
    }};
    return examples;
}
