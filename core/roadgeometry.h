// The numbers and formulas behind the first page: the square wheel, the catenary bumps of the
// road, where the wheel rests and how its corners turn. Nothing here draws.
#pragma once

#include "core/pixel.h"
#include "core/real.h"

#include <array>
#include <cstdint>

using Corners = std::array<Point, 4>;

// The fields that InitRoadGeometry sets, computed for a bitmap of the given height.
struct RoadGeometry {
    std::int32_t SideLen = 0;
    Real CornerRadius = 0;
    Real BumpWidth = 0;
    Real CatC = 0;
    std::int32_t RoadStart = 0;
    Point WheelStart;
};

RoadGeometry roadGeometryFor(std::int32_t imageHeight);

// Trunc: drops the fraction, toward zero.
std::int32_t truncToInt(Real value);

// Half the width of a bump, cusp to centre: Trunc(BumpWidth / 2).
std::int32_t bumpHalfWidth(const RoadGeometry& geometry);

// The road's height above the image's bottom edge at integer offset i from a bump's centre.
std::int32_t bumpHeight(const RoadGeometry& geometry, std::int32_t i);

// The wheel's turn per pixel of travel: the extended real nearest to pi/88, a quarter turn per
// bump width of 44 pixels.
inline constexpr Real rollStep = 0.0356999165180658322552573111736307146L;

// The four corners of `rect` (top-left, top-right, bottom-right, bottom-left) turned by `angle`
// radians about `centre`; clockwise on the screen for a growing angle since y grows downwards.
Corners RotateCorners(const Rect& rect, Point centre, Real angle);
