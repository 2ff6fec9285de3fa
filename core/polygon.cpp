/*
 * Computes a regular polygon wheel rolling on a road of equal cosh-shaped pieces, one for each
 * side, with the axle kept at the height of the rest point. The constructor fixes the numbers and
 * the unturned corners. From then on an axle position x is split into a piece and an offset from
 * its middle, which give the road's row and the wheel's turn. Rows grow downwards, so the larger y
 * is the lower one.
 */
#include "core/polygon.h"

#include "core/realmath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr Real pi = std::numbers::pi_v<Real>;

// A pixel counts as cut when it lies more than this below the road; closer, it is the point where
// the wheel touches the road, up to rounding.
constexpr Real cutTolerance = 1e-9L;

} // namespace

// Takes the largest y among the edges that span the column, and nothing when none does. A vertical
// edge counts with its lower end, which also avoids dividing by zero.
std::optional<Real> outlineBottomRow(const std::vector<RealPoint>& corners, Real x) {
    std::optional<Real> bottom;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const RealPoint a = corners[k];
        const RealPoint b = corners[(k + 1) % corners.size()];
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) {
            continue;
        }
        const Real y =
            a.x == b.x ? std::max(a.y, b.y) : a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
        bottom = bottom ? std::max(*bottom, y) : y;
    }
    return bottom;
}

PolygonNumbers polygonNumbers(int sides, Real inradius) {
    if (sides < fewestSides) {
        throw std::invalid_argument("a polygon has three sides or more");
    }
    const Real half = pi / static_cast<Real>(sides);
    const Real t = tanReal(half);
    PolygonNumbers n;
    n.sides = sides;
    n.S = inradius * t;
    n.side = 2 * n.S;
    n.R = inradius / cosReal(half);
    n.H = n.R - inradius;
    n.A = inradius * asinhReal(t);
    n.C = inradius;
    return n;
}

PolygonRoad::PolygonRoad(int sides, Point rest, Real inradius)
    : numbers_(polygonNumbers(sides, inradius)), rest_(rest), pieceWidth_(2 * numbers_.A) {
    const Real n = static_cast<Real>(sides);
    for (int k = 0; k < sides; ++k) {
        // With y downwards pi/2 points straight down, so corners 0 and 1 lie pi/n to either side
        // of it and the wheel rests on a flat side. A square starts at 45 degrees.
        const Real direction = pi / 2 - pi / n + 2 * pi * static_cast<Real>(k) / n;
        flat_.push_back({numbers_.R * cosReal(direction), numbers_.R * sinReal(direction)});
    }
}

// Pieces are centred on the rest point plus whole piece widths; adding a half before the floor
// picks the nearest middle, so offsets run from -A to A.
Real PolygonRoad::pieceIndex(Real x) const {
    return std::floor((x - static_cast<Real>(rest_.x)) / pieceWidth_ + 0.5L);
}

Real PolygonRoad::offsetFromPiece(Real x) const {
    return x - static_cast<Real>(rest_.x) - pieceIndex(x) * pieceWidth_;
}

Real PolygonRoad::roadRow(Real x) const {
    const Real r = numbers_.C;
    return static_cast<Real>(rest_.y) + r * coshReal(offsetFromPiece(x) / r);
}

std::int32_t PolygonRoad::roadPixelRow(std::int32_t x) const {
    const Real r = numbers_.C;
    return rest_.y + truncToInt(r * coshReal(offsetFromPiece(static_cast<Real>(x)) / r));
}

// Within a piece the turn runs from -pi/n to pi/n, since sinh(A / C) is the tangent of pi/n. It
// therefore joins the next piece without a jump.
Real PolygonRoad::turnAt(Real x) const {
    const Real perPiece = 2 * pi / static_cast<Real>(numbers_.sides);
    return pieceIndex(x) * perPiece + atanReal(sinhReal(offsetFromPiece(x) / numbers_.C));
}

std::vector<RealPoint> PolygonRoad::corners(Real x) const {
    const Real turn = turnAt(x);
    const Real s = sinReal(turn);
    const Real c = cosReal(turn);
    std::vector<RealPoint> points;
    points.reserve(flat_.size());
    for (const RealPoint& p : flat_) {
        points.push_back({x + p.x * c - p.y * s, static_cast<Real>(rest_.y) + p.x * s + p.y * c});
    }
    return points;
}

std::vector<Point> PolygonRoad::cornerPixels(Point centre) const {
    const Real x = static_cast<Real>(centre.x);
    const Real y = static_cast<Real>(rest_.y);
    std::vector<Point> pixels;
    for (const RealPoint& p : corners(x)) {
        // Truncates the distance from the axle, not the position, so corners round toward the
        // centre on every side.
        pixels.push_back({truncToInt(p.x - x) + centre.x, truncToInt(p.y - y) + centre.y});
    }
    return pixels;
}

std::vector<Point> PolygonRoad::cutPixels(std::int32_t centreX) const {
    const std::vector<RealPoint> outline = corners(static_cast<Real>(centreX));
    const auto [left, right] = std::minmax_element(
        outline.begin(), outline.end(), [](RealPoint a, RealPoint b) { return a.x < b.x; });
    // The road never rises above its pieces' tops, r below the axle.
    const Real top = static_cast<Real>(rest_.y) + numbers_.C;
    std::vector<Point> cut;
    for (auto x = static_cast<std::int32_t>(std::ceil(left->x)); x <= std::floor(right->x); ++x) {
        const Real column = static_cast<Real>(x);
        const std::optional<Real> bottom = outlineBottomRow(outline, column);
        // Columns whose outline stays above the road's highest row are skipped before the costlier
        // road row is computed.
        if (!bottom || *bottom <= top + cutTolerance) {
            continue;
        }
        const Real road = roadRow(column);
        if (*bottom <= road + cutTolerance) {
            continue;
        }
        for (auto y = static_cast<std::int32_t>(std::floor(road)) + 1; y <= *bottom; ++y) {
            // The first whole row below the road can still be within the tolerance: a road at
            // 10.9999999999 makes row 11 a touch, not a cut.
            if (static_cast<Real>(y) - road > cutTolerance) {
                cut.push_back({x, y});
            }
        }
    }
    return cut;
}
