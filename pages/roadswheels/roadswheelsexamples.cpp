#include "pages/roadswheels/roadswheelsexamples.h"

#include <array>

std::span<const RoadWheelExample> roadWheelExamples() {
    static constexpr std::array<RoadWheelExample, 8> examples{{
        {"Square on catenaries", TypedCurve::Road, "-25*cosh(x/25)", "2*25*asinh(1)"},
        {"Triangle on catenaries", TypedCurve::Road, "-25*cosh(x/25)", "2*25*asinh(tan(pi/3))"},
        {"Hexagon on catenaries", TypedCurve::Road, "-25*cosh(x/25)", "2*25*asinh(tan(pi/6))"},
        {"Ellipse about a focus", TypedCurve::Wheel, "1.5/(1+0.5*cos(t))", ""},
        {"Cosine road", TypedCurve::Road, "cos(x)-sqrt(10)", "2*pi"},
        {"|sin| road", TypedCurve::Road, "-abs(sin(x))-sqrt(2)", "pi"},
        {"Straight ramps", TypedCurve::Road, "-abs(x)-10", "20*(exp(pi/4)-1)"},
        {"Circle", TypedCurve::Wheel, "10", ""},
    }};
    return examples;
}
