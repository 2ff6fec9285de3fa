/*
 * Derives a square wheel's fixed sizes, evaluates the cosh-shaped bumps under it and rotates its
 * corners. Results become whole pixels through truncToInt, and the bump functions need a geometry
 * already filled by roadGeometryFor.
 */
#include "core/roadgeometry.h"

#include "core/realmath.h"

#include <cmath>

std::int32_t truncToInt(Real value) {
    // The truncated value must fit in 32 bits; converting NaN or anything larger is undefined.
    return static_cast<std::int32_t>(std::trunc(value));
}

RoadGeometry roadGeometryFor(std::int32_t imageHeight) {
    RoadGeometry g;
    g.SideLen = 50;
    // Half the diagonal, 35.36 for side 50, is kept as 35.
    g.CornerRadius = std::trunc(std::sqrt(2.0L) * (static_cast<Real>(g.SideLen) / 2));
    g.BumpWidth = 44;
    g.CatC = 25;
    // 25 + 50 - 3 * 22 = 9.
    g.RoadStart = g.SideLen / 2 + 50 - 3 * truncToInt(g.BumpWidth / 2);
    g.WheelStart.x = g.SideLen + 1;
    // 35 + 25 = 60 pixels above the bottom edge: a bump's top plus half a side.
    g.WheelStart.y = imageHeight - (truncToInt(g.CornerRadius) + g.SideLen / 2);
    return g;
}

std::int32_t bumpHalfWidth(const RoadGeometry& geometry) {
    return truncToInt(geometry.BumpWidth / 2);
}

std::int32_t bumpHeight(const RoadGeometry& geometry, std::int32_t i) {
    const Real c = geometry.CatC;
    // Symmetric in i: 35 at the centre, 24 (from 24.68) at i = 22.
    return truncToInt(geometry.CornerRadius + c - c * coshReal(static_cast<Real>(i) / c));
}

Corners RotateCorners(const Rect& rect, Point centre, Real angle) {
    const Real s = sinReal(angle);
    const Real c = cosReal(angle);
    const Point offsets[4] = {{rect.left - centre.x, rect.top - centre.y},
                              {rect.right - centre.x, rect.top - centre.y},
                              {rect.right - centre.x, rect.bottom - centre.y},
                              {rect.left - centre.x, rect.bottom - centre.y}};
    Corners corners;
    for (int k = 0; k < 4; ++k) {
        const Real dx = offsets[k].x;
        const Real dy = offsets[k].y;
        // Each rotated offset is truncated before the centre is added, so negative offsets
        // move toward the centre.
        corners[k] = {truncToInt(dx * c - dy * s) + centre.x,
                      truncToInt(dx * s + dy * c) + centre.y};
    }
    return corners;
}
