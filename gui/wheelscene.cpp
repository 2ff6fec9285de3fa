/*
 * Keeps two bitmaps in step: the visible picture and a background that never receives the wheel.
 * Track, trace and cut pixels are drawn on both, so copying the background over the wheel's box
 * removes the wheel alone. A road must be drawn before any frame, and each frame's wheel erased
 * before the next, since only the last wheel's corners are remembered.
 */
#include "gui/wheelscene.h"

#include <algorithm>

WheelScene::WheelScene(QImage& picture, Canvas& canvas, QColor wheelColour)
    : picture_(picture), canvas_(canvas), wheelColour_(wheelColour) {}

void WheelScene::drawRoad(int sides) {
    const std::int32_t width = picture_.width();
    const std::int32_t height = picture_.height();
    road_.emplace(sides, Point{restColumn, height - apexHeight - truncToInt(wheelInradius)});
    canvas_.brushColor = Qt::white;
    canvas_.fillRect({0, 0, width, height});
    // The ground fills each column from the road's pixel down.
    canvas_.brushColor = Qt::black;
    for (std::int32_t x = 0; x < width; ++x) {
        canvas_.fillRect({x, road_->roadPixelRow(x), x + 1, height});
    }
    // Copied before the wheel is drawn, or erasing would bring back the resting wheel.
    background_ = picture_.copy();
    drawWheel(road_->rest());
    ++drawings_;
    cutShown_ = false;
}

void WheelScene::drawWheel(Point centre) {
    corners_ = road_->cornerPixels(centre);
    canvas_.penColor = Qt::black;
    canvas_.brushColor = wheelColour_;
    canvas_.polygon(corners_);
}

Point WheelScene::drawFrame(std::int32_t x) {
    const Point centre{x, road_->rest().y};
    drawWheel(centre);
    // The track runs over the wheel's trailing half up to its centre; under the wheel, the copy
    // keeps the rest of it.
    const std::int32_t reach = truncToInt(road_->numbers().R) + 2;
    const std::vector<Point> cut = road_->cutPixels(x);
    for (Canvas* c : {&canvas_, &backgroundCanvas_}) {
        c->penColor = Qt::black;
        c->penWidth = 2;
        c->moveTo({std::max(road_->rest().x, x - reach), centre.y});
        c->lineTo({x + 1, centre.y});
        // Back to 1 for the next wheel's outline, which sets no width itself; a thicker one could
        // spill outside the box that eraseWheel() restores.
        c->penWidth = 1;
        c->brushColor = cutColour;
        for (const Point& p : cut) {
            c->fillRect({p.x, p.y, p.x + 1, p.y + 1});
        }
    }
    cutShown_ = cutShown_ || !cut.empty();
    return corners_.front();
}

void WheelScene::traceCorner(Point from, Point to) {
    for (Canvas* c : {&canvas_, &backgroundCanvas_}) {
        c->penColor = traceColour;
        c->moveTo(from);
        c->lineTo(to);
        c->penColor = Qt::black;
    }
}

void WheelScene::eraseWheel() {
    if (corners_.empty()) {
        return;
    }
    Rect box{corners_.front().x, corners_.front().y, corners_.front().x, corners_.front().y};
    for (const Point& p : corners_) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    // Right and bottom are exclusive: corners spanning columns 40 to 62 need a box ending at 63.
    canvas_.copyFrom(background_, {box.left, box.top, box.right + 1, box.bottom + 1});
}

void WheelRoll::frame(std::int32_t x, bool traceCorner) {
    const Point corner = scene_.drawFrame(x);
    // A changed count means a new road, whose first corner must not be joined to one on the old
    // road.
    if (scene_.drawings() != drawing_) {
        drawing_ = scene_.drawings();
        traced_.reset();
    }
    if (!traceCorner) {
        // Forgetting the corner keeps a trace switched on again from bridging the untraced frames.
        traced_.reset();
        return;
    }
    if (traced_) {
        scene_.traceCorner(*traced_, corner);
    }
    traced_ = corner;
}
