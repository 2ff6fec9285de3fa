#include "pages/roadswheels/roadwheelscene.h"

#include "gui/colours.h"

#include <algorithm>
#include <cmath>

namespace {

// In the window's logical pixels: the sky left above the wheel's highest reach, the ground under
// the road's lowest point, and the room between the wheel and the picture's side at either end
// of a roll.
constexpr double skyAbove = 12;
constexpr double groundBelow = 24;
constexpr double sideMargin = 8;
// However small the wheel is against its period, the picture shows this many periods.
constexpr double fewestPeriods = 3;

// At a fractional scale factor the bitmap's device pixels round the picture's logical size up or
// down; the logical size itself is a whole number.
double logicalSize(int devicePixels, double ratio) {
    return std::round(devicePixels / ratio);
}

} // namespace

// Nothing where some of the view is not a finite number of pixels.
std::optional<RoadWheelScene::View> RoadWheelScene::viewOf(const RoadWheel& pair, int pixelWidth,
                                                           int pixelHeight, double ratio) {
    const double width = logicalSize(pixelWidth, ratio);
    const double height = logicalSize(pixelHeight, ratio);
    const double reach = pair.maxRadius();
    const double scale = std::min((height - skyAbove - groundBelow) / (2 * reach),
                                  width / (fewestPeriods * pair.period()));
    const double restColumn = sideMargin + reach * scale;
    const double axleRow = height - groundBelow - reach * scale;
    // How far the road's x reaches at the picture's edges.
    const double edges = (width + restColumn) / scale;
    if (!(std::isfinite(scale) && scale > 0 && std::isfinite(restColumn) &&
          std::isfinite(axleRow) && std::isfinite(edges) && std::isfinite(1 / scale))) {
        return std::nullopt;
    }
    return View{pixelWidth,
                pixelHeight,
                ratio,
                scale,
                restColumn,
                axleRow,
                std::max(0, int(std::floor(width - 2 * restColumn)))};
}

double RoadWheelScene::logicalWidth() const {
    return logicalSize(picture_.width(), view_.ratio);
}

RoadWheelScene::RoadWheelScene(QImage& picture, Canvas& canvas, QColor wheelColour)
    : picture_(picture), canvas_(canvas), wheelColour_(wheelColour) {}

bool RoadWheelScene::fits(const RoadWheel& pair, const QImage& picture) {
    return viewOf(pair, picture.width(), picture.height(), picture.devicePixelRatio()).has_value();
}

int RoadWheelScene::axleRow() const {
    return int(std::floor(rowOf(0)));
}

int RoadWheelScene::devicePixels(double logical) const {
    return std::max(1, int(std::lround(logical * view_.ratio)));
}

Point RoadWheelScene::pixelIn(const View& view, PlanePoint p) {
    // Far outside the picture a point only needs to stay far outside: kept within a few
    // pictures' sizes, its lines stay short to draw and its numbers far from overflowing.
    const double reach = 4.0 * std::max(view.width, view.height);
    const auto clamped = [reach](double v) {
        return std::int32_t(std::floor(std::isnan(v) ? reach : std::clamp(v, -reach, reach)));
    };
    return {clamped(columnIn(view, p.x)), clamped(rowIn(view, p.y))};
}

std::vector<Point> RoadWheelScene::pixelPath(const View& view, std::span<const PlanePoint> points) {
    std::vector<Point> path;
    const auto add = [&path](Point q) {
        const std::size_t n = path.size();
        if (n >= 1 && q == path[n - 1]) {
            return;
        }
        if (n >= 2 && q == path[n - 2]) {
            path.pop_back();
        } else if (n >= 2 && q.x - path[n - 1].x == path[n - 1].x - path[n - 2].x &&
                   q.y - path[n - 1].y == path[n - 1].y - path[n - 2].y) {
            path.back() = q;
        } else {
            path.push_back(q);
        }
    };
    // The points of one column in a row: the first, the highest and the lowest in the order they
    // came, and the last.
    std::optional<Point> first;
    Point last{};
    Point high{};
    Point low{};
    bool highBeforeLow = true;
    const auto flush = [&] {
        add(*first);
        add(highBeforeLow ? high : low);
        add(highBeforeLow ? low : high);
        add(last);
    };
    for (const PlanePoint& p : points) {
        const Point q = pixelIn(view, p);
        if (first && q.x == first->x) {
            if (q.y < high.y) {
                high = q;
                highBeforeLow = false;
            }
            if (q.y > low.y) {
                low = q;
                highBeforeLow = true;
            }
            last = q;
            continue;
        }
        if (first) {
            flush();
        }
        first = last = high = low = q;
        highBeforeLow = true;
    }
    if (first) {
        flush();
    }
    return path;
}

void RoadWheelScene::levelLine(Canvas& canvas, int from, int to) {
    canvas.brushColor = levelLineColour;
    canvas.fillRect({from, axleRow(), to, axleRow() + devicePixels(lineWidth)});
}

RoadWheelScene::WheelShapes RoadWheelScene::shapesOf(const RoadWheel& pair, double axleX) {
    const auto start = std::chrono::steady_clock::now();
    WheelShapes shapes{
        axleX, pair.wheelOutline(axleX),
        std::make_shared<const std::vector<std::vector<PlanePoint>>>(pair.cutRegions(axleX)),
        pair.contactPoint(axleX), pair.turnAt(axleX)};
    shapes.took = std::chrono::steady_clock::now() - start;
    return shapes;
}

RoadWheelScene::WheelPixels RoadWheelScene::pixelsOf(const View& view, const WheelShapes& shapes) {
    WheelPixels pixels{view, pixelPath(view, shapes.outline), {}};
    pixels.cuts.reserve(shapes.cuts->size());
    for (const std::vector<PlanePoint>& region : *shapes.cuts) {
        pixels.cuts.push_back(pixelPath(view, region));
    }
    return pixels;
}

void RoadWheelScene::draw(const RoadWheel& pair, const WheelShapes& wheel,
                          const std::optional<WheelPixels>& wheelPixels) {
    view_ = *viewOf(pair, picture_.width(), picture_.height(), picture_.devicePixelRatio());
    pair_ = pair;
    wheelShown_ = false;

    const std::int32_t width = picture_.width();
    const std::int32_t height = picture_.height();
    canvas_.brushColor = Qt::white;
    canvas_.fillRect({0, 0, width, height});
    // The ground fills each column from the first pixel whose centre lies under the road.
    canvas_.brushColor = Qt::black;
    for (std::int32_t column = 0; column < width; ++column) {
        const double x = ((column + 0.5) / view_.ratio - view_.restColumn) / view_.scale;
        const double row = std::ceil(rowOf(pair_->roadY(x)) - 0.5);
        const auto top =
            std::isnan(row) ? height : std::int32_t(std::clamp(row, 0.0, double(height)));
        canvas_.fillRect({column, top, column + 1, height});
    }
    levelLine(canvas_, 0, width);
    background_ = picture_.copy();
    cutShown_ = false;
    cutsDrawn_.clear();
    ++drawings_;
    if (wheelPixels && wheelPixels->view == view_) {
        drawWheel(wheel, *wheelPixels);
    } else {
        drawWheel(wheel);
    }
}

void RoadWheelScene::drawWheel(const WheelShapes& shapes, const WheelPixels& pixels) {
    // Everything is asked of the pair before anything is drawn, so that a failure leaves the
    // picture as it was.
    const RoadWheel& pair = *pair_;
    const double axleX = shapes.axleX;
    const std::vector<std::vector<Point>>& cuts = pixels.cuts;
    const Point contact = pixel(shapes.contact);
    wheel_ = shapes;
    outline_ = pixels.outline;
    cutsDrawn_.push_back(shapes.cuts);

    const int pen = devicePixels(lineWidth);
    canvas_.penWidth = pen;
    canvas_.penColor = Qt::black;
    canvas_.brushColor = wheelColour_;
    canvas_.polygon(outline_);

    // The spoke that pointed straight down at the start shows how far the wheel has turned, even
    // where its outline looks the same all round.
    const double spoke = -shapes.turn;
    const double rim = pair.wheelRadius(0);
    const Point axle = pixel({axleX, 0});
    canvas_.moveTo(axle);
    canvas_.lineTo(pixel({axleX + rim * std::sin(spoke), -rim * std::cos(spoke)}));

    for (const std::vector<Point>& cut : cuts) {
        // A cut far thinner than a pixel still shows, as one pixel at least.
        for (Canvas* c : {&canvas_, &backgroundCanvas_}) {
            c->penWidth = 1;
            c->penColor = cutColour;
            c->brushColor = cutColour;
            c->polygon(cut);
            c->fillRect({cut.front().x, cut.front().y, cut.front().x + 1, cut.front().y + 1});
        }
        cutShown_ = true;
    }
    canvas_.penWidth = 1;

    Rect box{outline_.front().x, outline_.front().y, outline_.front().x, outline_.front().y};
    for (const Point& p : outline_) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    levelLine(canvas_, box.left, box.right + 1);

    const int mark = devicePixels(contactMark);
    const Rect contactBox{contact.x - mark / 2, contact.y - mark / 2, contact.x - mark / 2 + mark,
                          contact.y - mark / 2 + mark};
    canvas_.brushColor = contactColour;
    canvas_.fillRect(contactBox);
    // The axle last: on a wheel that nearly reaches it, the road lies within the contact mark.
    const int dot = devicePixels(axleDot);
    canvas_.brushColor = Qt::black;
    canvas_.fillRect(
        {axle.x - dot / 2, axle.y - dot / 2, axle.x - dot / 2 + dot, axle.y - dot / 2 + dot});

    // What the erasing paints over: the outline with its pen, and the marks.
    const int grow = pen + 1;
    wheelBox_ = {std::min(box.left, contactBox.left) - grow,
                 std::min(box.top, contactBox.top) - grow,
                 std::max(box.right + 1, contactBox.right) + grow,
                 std::max(box.bottom + 1, contactBox.bottom) + grow};
    wheelShown_ = true;
}

void RoadWheelScene::eraseWheel() {
    if (!wheelShown_) {
        return;
    }
    canvas_.copyFrom(background_, wheelBox_);
    wheelShown_ = false;
}
