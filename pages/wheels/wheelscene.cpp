#include "pages/wheels/wheelscene.h"

#include <algorithm>
#include <cmath>

namespace {

// The halo's reach round every cut pixel, in logical pixels.
constexpr Real cutHaloRadius = 8;

} // namespace

WheelScene::WheelScene(QImage& picture, Canvas& canvas, QColor wheelColour, Real scale)
    : picture_(picture), canvas_(canvas), wheelColour_(wheelColour), scale_(scale),
      lineWidth_(std::max(1, scaled(1))), trackWidth_(std::max(2, scaled(2))) {}

std::int32_t WheelScene::scaled(Real logical) const {
    return static_cast<std::int32_t>(std::lround(logical * scale_));
}

int WheelScene::frames() const {
    const auto logicalWidth = static_cast<int>(std::lround(picture_.width() / scale_));
    return std::max(1, logicalWidth - restColumn);
}

std::int32_t WheelScene::frameColumn(int frame) const {
    const std::int32_t first = scaled(restColumn);
    const std::int32_t last = picture_.width() - 1;
    const int steps = frames() - 1;
    if (steps == 0) {
        return first;
    }
    // The nearest column to its share of the way, halves rounded up.
    return first + (2 * frame * (last - first) + steps) / (2 * steps);
}

void WheelScene::drawRoad(int sides) {
    const std::int32_t width = picture_.width();
    const std::int32_t height = picture_.height();
    const Real inradius = wheelInradius * scale_;
    const std::int32_t apexRow = height - scaled(apexHeight);
    road_.emplace(sides, Point{scaled(restColumn), apexRow - truncToInt(inradius)}, inradius);
    canvas_.brushColor = Qt::white;
    canvas_.fillRect({0, 0, width, height});
    // The ground fills each column from the road's pixel down.
    canvas_.brushColor = Qt::black;
    for (std::int32_t x = 0; x < width; ++x) {
        canvas_.fillRect({x, road_->roadPixelRow(x), x + 1, height});
    }
    background_ = picture_.copy();
    untraced_ = background_;
    drawWheel(0);
    drawnTo_.reset();
    pathEnd_.reset();
    ++drawings_;
    cutShown_ = false;
}

Point WheelScene::cornerPixel(int frame) const {
    return road_->cornerPixels({frameColumn(frame), road_->rest().y}).front();
}

void WheelScene::drawWheel(int frame) {
    corners_ = road_->cornerPixels({frameColumn(frame), road_->rest().y});
    canvas_.penColor = Qt::black;
    canvas_.penWidth = lineWidth_;
    canvas_.brushColor = wheelColour_;
    canvas_.polygon(corners_);
    canvas_.penWidth = 1;
    wheelFrame_ = frame;
}

// The track runs over the wheel's trailing half up to its centre, and back to where the frame
// before left it; under the wheel, the copies keep the rest of it.
void WheelScene::drawTrack(Canvas& canvas, int frame) const {
    const std::int32_t start = road_->rest().x;
    const std::int32_t x = frameColumn(frame);
    const std::int32_t reach = truncToInt(road_->numbers().R) + 2;
    const std::int32_t joined = frame == 0 ? start : frameColumn(frame - 1);
    canvas.penColor = Qt::black;
    canvas.penWidth = trackWidth_;
    canvas.moveTo({std::max(start, std::min(x - reach, joined)), road_->rest().y});
    canvas.lineTo({x + 1, road_->rest().y});
    canvas.penWidth = 1;
}

// The frame's cut pixels in red, and round them the sky of `under`, the canvas's bitmap, in the
// halo's colour. True when there were any.
bool WheelScene::drawCut(Canvas& canvas, const QImage& under, int frame) const {
    const Real radius = cutHaloRadius * scale_;
    const auto reach = static_cast<std::int32_t>(std::ceil(radius));
    const QRgb sky = qRgb(255, 255, 255);
    const std::vector<Point> cut = road_->cutPixels(frameColumn(frame));
    canvas.brushColor = cutHaloColour;
    for (const Point& p : cut) {
        for (std::int32_t dy = -reach; dy <= reach; ++dy) {
            for (std::int32_t dx = -reach; dx <= reach; ++dx) {
                const Point q{p.x + dx, p.y + dy};
                if (Real(dx * dx + dy * dy) <= radius * radius && under.valid(q.x, q.y) &&
                    (under.pixel(q.x, q.y) | 0xff000000u) == sky) {
                    canvas.fillRect({q.x, q.y, q.x + 1, q.y + 1});
                }
            }
        }
    }
    canvas.brushColor = cutColour;
    for (const Point& p : cut) {
        canvas.fillRect({p.x, p.y, p.x + 1, p.y + 1});
    }
    return !cut.empty();
}

// The frames left out since the last one drawn are drawn too, each in the order of a frame of its
// own, so that a roll that shows only some of its frames leaves the same picture.
void WheelScene::drawFrame(int frame, bool trace) {
    const int first = drawnTo_ ? std::min(*drawnTo_ + 1, frame) : 0;
    drawWheel(frame);
    for (int g = first; g <= frame; ++g) {
        bool cut = false;
        for (const auto& [canvas, image] :
             {std::pair{&canvas_, &picture_}, std::pair{&backgroundCanvas_, &background_},
              std::pair{&untracedCanvas_, &untraced_}}) {
            drawTrack(*canvas, g);
            cut = drawCut(*canvas, *image, g) || cut;
        }
        cutShown_ = cutShown_ || cut;
        drawnTo_ = g;
        if (trace) {
            traceCorner(g);
        }
    }
    drawnTo_ = frame;
}

void WheelScene::traceCorner(int frame) {
    if (!road_ || (pathEnd_ && frame <= *pathEnd_)) {
        return;
    }
    const int from = pathEnd_.value_or(0);
    std::vector<Point> path;
    for (int g = from; g <= frame; ++g) {
        path.push_back(cornerPixel(g));
    }
    for (Canvas* c : {&canvas_, &backgroundCanvas_}) {
        c->penColor = traceColour;
        c->penWidth = lineWidth_;
        c->moveTo(path.front());
        for (const Point& p : path) {
            c->lineTo(p);
        }
        c->penColor = Qt::black;
        c->penWidth = 1;
    }
    // The corner that cuts into the road runs through its cut: the cut stays on top of the path.
    if (cutShown_ && drawnTo_) {
        for (int g = from; g <= std::min(frame, *drawnTo_); ++g) {
            drawCut(canvas_, picture_, g);
            drawCut(backgroundCanvas_, background_, g);
        }
    }
    pathEnd_ = frame;
}

void WheelScene::removeCornerPath() {
    if (!pathEnd_) {
        return;
    }
    pathEnd_.reset();
    background_ = untraced_;
    canvas_.copyFrom(untraced_, {0, 0, picture_.width(), picture_.height()});
    if (wheelFrame_) {
        const int frame = *wheelFrame_;
        drawWheel(frame);
        if (drawnTo_ == frame) {
            drawTrack(canvas_, frame);
            drawCut(canvas_, picture_, frame);
        }
    }
}

void WheelScene::eraseWheel() {
    if (!wheelFrame_ || corners_.empty()) {
        return;
    }
    Rect box{corners_.front().x, corners_.front().y, corners_.front().x, corners_.front().y};
    for (const Point& p : corners_) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    // The outline's pen reaches past the corners.
    canvas_.copyFrom(background_, {box.left - lineWidth_, box.top - lineWidth_,
                                   box.right + 1 + lineWidth_, box.bottom + 1 + lineWidth_});
    wheelFrame_.reset();
}
