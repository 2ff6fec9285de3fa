// The still scene of the first page: white sky, black ground under the catenary bumps, and the
// square wheel at rest on the second bump; and what the picture shows, in words.
#include "app/U_Bumpwalk.h"

#include "app/texts.h"

#include <algorithm>
#include <cmath>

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
    picture_ = Picture::Road;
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

int TForm1::bumpCount() const {
    const std::int32_t step = truncToInt(BumpWidth);
    return step > 0 ? int((imageWidth() - 1 - RoadStart) / step) + 1 : 0;
}

int TForm1::bumpUnder(std::int32_t x) const {
    const Real step = truncToInt(BumpWidth);
    const int nearest = int(std::lround((x - RoadStart) / step)) + 1;
    return std::clamp(nearest, 1, bumpCount());
}

QString TForm1::pictureDescription() const {
    switch (picture_) {
    case Picture::Empty:
        break;
    case Picture::Road:
        return RollPage::tr("The road of %1 catenary bumps: black ground under a white sky. The "
                            "violet square wheel rests on the second bump.")
            .arg(bumpCount());
    case Picture::Rolling:
        return RollPage::tr("The violet square wheel rolls to the right over bump %1 of %2, its "
                            "centre at one height, drawing a straight black track behind it.")
            .arg(bumpUnder(wheelColumn_))
            .arg(bumpCount());
    case Picture::Exclamation:
        return RollPage::tr("The roll has ended at the right edge: the track of the wheel's centre "
                            "runs straight along the road, and the exclamation \"%1\" is shown in "
                            "the middle of the picture.")
            .arg(exclamation_);
    }
    return RollPage::tr(
        "Empty: \"Draw roadbed\" draws the road and the wheel, \"Roll the wheel\" rolls it.");
}
