// The roads-and-wheels page's "Examples": the pairs a teacher starts from.
#pragma once

#include "core/roadwheel.h"

#include <span>
#include <string_view>

// A typed road with its period, or a typed wheel (period empty). The name is in English, marked
// for translation in the context RoadsWheelsExamples.
struct RoadWheelExample {
    std::string_view name;
    TypedCurve shape;
    std::string_view formula;
    std::string_view period;
};

std::span<const RoadWheelExample> roadWheelExamples();
