// The roads-and-wheels page's picture, drawn on a canvas: a road over several periods, white sky
// above and black ground below, the axle's level line, and the road's wheel in violet with its
// first spoke, its axle and its contact point marked; where the wheel reaches below the road the
// cut is filled red, and the red stays in the ground after the wheel has moved on.
//
// The scale is chosen for each road and wheel: the wheel fits the picture's height over a band of
// ground, and the picture shows at least three periods. Positions are worked out in the window's
// logical pixels and drawn in the bitmap's device pixels, so the picture looks the same at every
// scale factor, only finer. The scene keeps a copy of the picture without the wheel, so that
// erasing the wheel brings back exactly what lay under it.
#pragma once

#include "core/roadwheel.h"
#include "gui/canvas.h"

#include <QColor>
#include <QImage>

class QPainter;

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <vector>

inline const QColor levelLineColour(128, 128, 128);
inline const QColor contactColour(0, 160, 0);

class RoadWheelScene {
public:
    // Draws with `canvas`, whose bitmap is `picture`.
    RoadWheelScene(QImage& picture, Canvas& canvas, QColor wheelColour);

    // Whether the picture can show the pair at a finite scale: false for a wheel so large or so
    // small against its period that the scale, or a position in the picture, is not a finite
    // number of pixels.
    static bool fits(const RoadWheel& pair, const QImage& picture);

    // What drawing the wheel with its axle at (axleX, 0) asks of the pair, in the road's plane.
    // For a wheel that cuts its road in many places this takes long, so it can be worked out off
    // the window's thread, on a pair that no other thread uses meanwhile.
    struct WheelShapes {
        double axleX = 0;
        std::vector<PlanePoint> outline;
        // Shared, so that keeping the shapes of a wheel with many long cuts copies none of them.
        std::shared_ptr<const std::vector<std::vector<PlanePoint>>> cuts =
            std::make_shared<const std::vector<std::vector<PlanePoint>>>();
        PlanePoint contact{};
        double turn = 0;
        // How long working them out took.
        std::chrono::steady_clock::duration took{};
    };
    static WheelShapes shapesOf(const RoadWheel& pair, double axleX);

    // How a pair fits a picture of `width` by `height` device pixels at the scale factor `ratio`:
    // pixels per unit of the road and the rest column and axle row, in logical pixels.
    struct View {
        int width = 0;
        int height = 0;
        double ratio = 1;
        double scale = 1;
        double restColumn = 0;
        double axleRow = 0;
        int frames = 0;
        bool operator==(const View&) const = default;
    };
    static std::optional<View> viewOf(const RoadWheel& pair, int width, int height, double ratio);

    // The wheel's shapes as paths of device pixels in `view`: turning many long cuts into pixels
    // takes long too, so this can be worked out off the window's thread along with the shapes.
    struct WheelPixels {
        View view;
        std::vector<Point> outline;
        std::vector<std::vector<Point>> cuts;
    };
    static WheelPixels pixelsOf(const View& view, const WheelShapes& shapes);

    // Where the wheel can stand in `view`: the axle from x = 0, where it rests, to where a roll
    // ends; `axleX` brought within that.
    static double placeIn(const View& view, double axleX) {
        return std::clamp(axleX, 0.0, view.frames / view.scale);
    }

    // Fits the picture to `pair` (which must fit), then draws the sky, the ground under the road,
    // the level line and the wheel with the shapes `wheel` (the pair's at x = 0 for the wheel at
    // rest); its pixels `wheelPixels` are used where they were made for the picture's view.
    void draw(const RoadWheel& pair, const WheelShapes& wheel,
              const std::optional<WheelPixels>& wheelPixels = std::nullopt);

    // The wheel with its axle at (axleX, 0), over it its first spoke, the cut in red (into the
    // copy without the wheel too), the level line, the axle and the contact point.
    void drawWheel(double axleX) { drawWheel(shapesOf(*pair_, axleX)); }
    void drawWheel(const WheelShapes& shapes) { drawWheel(shapes, pixelsOf(view_, shapes)); }
    void drawWheel(const WheelShapes& shapes, const WheelPixels& pixels);
    // Paints over the wheel as last drawn with what lies under it.
    void eraseWheel();

    // The picture as it stands, as vector shapes in the window's logical pixels: the ground under
    // the road, the level line, every cut drawn since the road, and the wheel with its spoke,
    // contact point and axle where it is shown.
    void paint(QPainter& painter) const;

    // The pair drawn last, or nothing before the first.
    const std::optional<RoadWheel>& pair() const { return pair_; }
    // Where the wheel was drawn last: its axle's x.
    double axleX() const { return wheel_.axleX; }
    // Whether a wheel drawn since the last road cut into it.
    bool cutShown() const { return cutShown_; }
    // How many roads were drawn so far.
    std::uint64_t drawings() const { return drawings_; }

    // How the pair drawn last fits the picture.
    const View& view() const { return view_; }
    // Pixels per unit of the road, in the window's logical pixels.
    double scale() const { return view_.scale; }
    // The road's x at the picture's left and right edges.
    double leftX() const { return -view_.restColumn / view_.scale; }
    double rightX() const { return (logicalWidth() - view_.restColumn) / view_.scale; }
    // The row of the axle's level line, in device pixels.
    int axleRow() const;
    // A point of the road's plane in the bitmap's device pixels, not rounded.
    double columnOf(double x) const { return columnIn(view_, x); }
    double rowOf(double y) const { return rowIn(view_, y); }

    // A roll moves the axle by one logical pixel a frame, from x = 0 at frame 0 to frames(), where
    // the wheel is as far from the picture's right edge as it started from the left.
    int frames() const { return view_.frames; }
    double axleAt(int frame) const { return frame / view_.scale; }

    // The wheel's outline as drawn last, in device pixels.
    const std::vector<Point>& wheelPixels() const { return outline_; }

private:
    // The sizes of the marks, in logical pixels: the axle's dot, the contact point's square and the
    // lines.
    static constexpr double axleDot = 3;
    static constexpr double contactMark = 5;
    static constexpr double lineWidth = 1;

    double logicalWidth() const;
    static double columnIn(const View& view, double x) {
        return (view.restColumn + x * view.scale) * view.ratio;
    }
    static double rowIn(const View& view, double y) {
        return (view.axleRow - y * view.scale) * view.ratio;
    }
    static Point pixelIn(const View& view, PlanePoint p);
    Point pixel(PlanePoint p) const { return pixelIn(view_, p); }
    // The points' pixels as a path, with no more edges than the fill needs: of the points that
    // come one after another in one column, the first and the last and the highest and the
    // lowest; a point on the pixel of the one before is left out, a step back to the pixel before
    // that takes back the step there, and a run of equal steps becomes one straight edge. The
    // path keeps its shape to the pixel, and a road of many periods to a pixel, whose points go
    // up and down a column many times, becomes a few edges.
    static std::vector<Point> pixelPath(const View& view, std::span<const PlanePoint> points);
    // Pixels of the given logical size, at least one.
    int devicePixels(double logical) const;
    void levelLine(Canvas& canvas, int from, int to);

    QImage& picture_;
    Canvas& canvas_;
    QColor wheelColour_;
    QImage background_;
    Canvas backgroundCanvas_{&background_};
    std::optional<RoadWheel> pair_;
    View view_;
    // The wheel as drawn last, in the road's plane.
    WheelShapes wheel_;
    std::vector<Point> outline_;
    // The cuts drawn since the road, in the road's plane.
    std::vector<std::shared_ptr<const std::vector<std::vector<PlanePoint>>>> cutsDrawn_;
    Rect wheelBox_{};
    bool wheelShown_ = false;
    bool cutShown_ = false;
    std::uint64_t drawings_ = 0;
};
