// The still scene of the first page: white sky, black ground under the catenary bumps, and the
// square wheel at rest on the second bump.
#include "app/U_Bumpwalk.h"

void TForm1::InitRoadGeometry() {
    static_cast<RoadGeometry&>(*this) = roadGeometryFor(imageHeight());
}

void TForm1::RoadbtnClick() {
    canvas().brushColor = Qt::white;
    canvas().fillRect({0, 0, imageWidth(), imageHeight()});
    canvas().brushColor = WheelColor;
    InitRoadGeometry();
    DrawRoad(RoadStart);
    DrawWheel(WheelStart, SideLen, 0);
}

void TForm1::DrawRoad(std::int32_t x) {
    // Every bump that reaches into the bitmap is drawn, so that the road closes the ground up to
    // the right edge whatever the bitmap's width; the 585-pixel picture has the fourteen bumps
    // whose centres lie inside it.
    while (x - bumpHalfWidth(*this) < imageWidth()) {
        DrawBump(x);
        x += truncToInt(BumpWidth);
    }
    // The ground is the white area under the road line. The fill steps only sideways and up or
    // down: where the road steps by one row its pixels touch only at a corner, and a diagonal
    // step would leak into the sky.
    canvas().brushColor = Qt::black;
    canvas().floodFill({5, imageHeight() - 5});
    canvas().brushColor = WheelColor;
}

void TForm1::DrawBump(std::int32_t x0) {
    const std::int32_t half = bumpHalfWidth(*this);
    for (std::int32_t i = -half; i <= half; ++i) {
        const Point p{x0 + i, imageHeight() - bumpHeight(*this, i)};
        if (i == -half) {
            canvas().moveTo(p);
        } else {
            canvas().lineTo(p);
        }
    }
}

void TForm1::DrawWheel(Point centre, std::int32_t side, Real angle) {
    const std::int32_t h = side / 2;
    const Rect square{centre.x - h, centre.y - h, centre.x + h, centre.y + h};
    WheelCorners = RotateCorners(square, centre, angle);
    canvas().polygon(WheelCorners);
}
