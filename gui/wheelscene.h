// The third page's picture, drawn on a canvas: the road of a polygon wheel with the wheel at rest,
// and the frames of a roll (the wheel, its centre's track, a corner's path and, for a wheel that
// cannot roll on its road, the pixels where it cuts in). The scene keeps a copy of the picture
// without the wheel, so that erasing the wheel brings back exactly what lay under it. The same
// scene draws the window's picture and the frames of a saved animation.
#pragma once

#include "gui/canvas.h"
#include "core/polygon.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

inline const QColor cutColour(255, 0, 0);
inline const QColor traceColour(0, 160, 0);

// The road's top lies this many rows above the picture's bottom edge, as on the first page.
inline constexpr std::int32_t apexHeight = 35;
// The wheel rests, and every roll starts, with its centre in this column, as on the first page.
inline constexpr std::int32_t restColumn = 51;

class WheelScene {
public:
    // Draws with `canvas`, whose bitmap is `picture`.
    WheelScene(QImage& picture, Canvas& canvas, QColor wheelColour);

    // White sky, the black ground under the road of the wheel with `sides` sides, and the wheel
    // at rest.
    void drawRoad(int sides);

    // One frame of a roll: the wheel with its centre in column x, then over it the centre's track
    // and the pixels where the wheel cuts into the road. Returns the pixel of the wheel's corner 0.
    Point drawFrame(std::int32_t x);

    // The path of corner 0 between two frames.
    void traceCorner(Point from, Point to);

    // Paints over the wheel as last drawn with what lies under it.
    void eraseWheel();

    // The road drawn last, or nothing before the first.
    const std::optional<PolygonRoad>& road() const { return road_; }
    const std::vector<Point>& wheelCorners() const { return corners_; }
    // How many roads were drawn so far.
    std::uint64_t drawings() const { return drawings_; }
    // Whether a frame since the last road cut into it.
    bool cutShown() const { return cutShown_; }
    // The column of the wheel's centre in a roll's last frame.
    std::int32_t lastColumn() const { return picture_.width() - 1; }

private:
    void drawWheel(Point centre);

    QImage& picture_;
    Canvas& canvas_;
    QColor wheelColour_;
    QImage background_;
    Canvas backgroundCanvas_{&background_};
    std::optional<PolygonRoad> road_;
    std::vector<Point> corners_;
    std::uint64_t drawings_ = 0;
    bool cutShown_ = false;
};

// One roll over a scene, frame by frame. It traces corner 0 from frame to frame while asked to,
// and starts the trace afresh when the road was drawn anew in between by an action nested in the
// roll.
class WheelRoll {
public:
    explicit WheelRoll(WheelScene& scene) : scene_(scene), drawing_(scene.drawings()) {}

    void frame(std::int32_t x, bool traceCorner);

private:
    WheelScene& scene_;
    std::uint64_t drawing_;
    std::optional<Point> traced_;
};
