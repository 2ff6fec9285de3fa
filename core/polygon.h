// Wheels that are regular polygons of any number of sides, rolled exactly over their roads of
// catenary pieces: the wheel's numbers, the road's rows, the wheel's turn at every position of its
// centre, its corners, and where it would cut into the road. Nothing here draws.
//
// A wheel of inradius r (centre to the middle of a side) rolls with its centre on a fixed row over
// pieces of the inverted catenary y = r cosh(x / r) below the axle line, each piece centred under
// a position where a side lies flat. Every road is then the same catenary, C = r; only the pieces'
// width changes with the number of sides.
#pragma once

#include "core/roadgeometry.h"

#include <optional>
#include <vector>

// The page's wheels run from the triangle to the dodecagon.
inline constexpr int fewestSides = 3;
inline constexpr int mostSides = 12;

// The square's half side: the same catenary, C = 25, under every wheel.
inline constexpr Real wheelInradius = 25;

// What a regular polygon of inradius r asks of its road.
struct PolygonNumbers {
    int sides = 0;
    // The length of a side: 2 r tan(pi / n).
    Real side = 0;
    // Centre to a corner: r / cos(pi / n).
    Real R = 0;
    // The bump's height, R - r.
    Real H = 0;
    // The bump's half arc length, half a side: r tan(pi / n).
    Real S = 0;
    // The bump's half width: r asinh(tan(pi / n)).
    Real A = 0;
    // The catenary's parameter, r.
    Real C = 0;
};

// The numbers of the polygon with `sides` sides (three or more).
PolygonNumbers polygonNumbers(int sides, Real inradius = wheelInradius);

struct RealPoint {
    Real x = 0;
    Real y = 0;
};

// The lowest row of the closed outline through `corners` in the column x, or nothing where the
// outline does not reach that column.
std::optional<Real> outlineBottomRow(const std::vector<RealPoint>& corners, Real x);

// A polygon wheel whose centre runs along the row of `rest`, over a road whose pieces are centred
// at rest.x + k * 2A for every whole k; at `rest` the wheel lies flat on a piece.
class PolygonRoad {
public:
    PolygonRoad(int sides, Point rest, Real inradius = wheelInradius);

    const PolygonNumbers& numbers() const { return numbers_; }
    Point rest() const { return rest_; }

    // The exact row of the road under the column x: the axle's row + r cosh(d / r), d the offset
    // from the centre of the nearest piece.
    Real roadRow(Real x) const;

    // The road's pixel in column x: the axle's row + Trunc(r cosh(d / r)).
    std::int32_t roadPixelRow(std::int32_t x) const;

    // The wheel's turn from lying flat on the first piece while its centre is in column x:
    // 2 pi / n for every piece passed, plus atan(sinh(d / r)) from the middle of the piece it is
    // on. A growing turn is clockwise on the screen, the sense of rolling to the right.
    Real turnAt(Real x) const;

    // The corners of the wheel with its centre at (x, the axle's row). Corner 0 is the lower right
    // one while the wheel lies flat; the others follow clockwise on the screen.
    std::vector<RealPoint> corners(Real x) const;

    // The same corners in pixels for the wheel centred on the pixel `centre`: each offset from the
    // centre is truncated before the centre is added.
    std::vector<Point> cornerPixels(Point centre) const;

    // The pixels inside the wheel centred at (centreX, the axle's row) that lie below the road: the
    // cut of a wheel that cannot roll on its road. Empty for every wheel of four or more sides,
    // which touches the road at one point only.
    std::vector<Point> cutPixels(std::int32_t centreX) const;

private:
    // The index k of the piece nearest to the column x, and the offset from its centre.
    Real pieceIndex(Real x) const;
    Real offsetFromPiece(Real x) const;

    PolygonNumbers numbers_;
    Point rest_;
    Real pieceWidth_ = 0;
    // The corners' offsets from the centre while the wheel lies flat.
    std::vector<RealPoint> flat_;
};
