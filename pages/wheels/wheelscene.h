// The third page's picture, drawn on a canvas: the road of a polygon wheel with the wheel at rest,
// and the frames of a roll (the wheel, its centre's track, a corner's path and, for a wheel that
// cannot roll on its road, the pixels where it cuts in). The picture is laid out in the window's
// logical pixels and drawn at the screen's resolution: every length is scaled by the device pixels
// per logical pixel, and a roll has as many frames at every scale. The scene keeps copies of the
// picture without the wheel, with and without the corner's path, so that erasing the wheel brings
// back exactly what lay under it and the path can be taken off again. The same scene draws the
// window's picture and the frames of a saved animation.
#pragma once

#include "core/polygon.h"
#include "gui/canvas.h"
#include "gui/colours.h"

#include <QColor>
#include <QImage>

class QPainter;

#include <cstdint>
#include <optional>
#include <vector>

// The sky round a cut: the cut itself is a sliver of a few pixels, which this makes plain to see.
inline const QColor cutHaloColour(255, 128, 128);
inline const QColor traceColour(0, 160, 0);

// In the window's logical pixels, as on the first page: the road's top lies this many rows above
// the picture's bottom edge, and the wheel rests, and every roll starts, with its centre in this
// column.
inline constexpr std::int32_t apexHeight = 35;
inline constexpr std::int32_t restColumn = 51;

class WheelScene {
public:
    // Draws with `canvas`, whose bitmap is `picture`, at `scale` device pixels per logical pixel.
    WheelScene(QImage& picture, Canvas& canvas, QColor wheelColour, Real scale = 1);

    // White sky, the black ground under the road of the wheel with `sides` sides, and the wheel
    // at rest.
    void drawRoad(int sides);

    // A roll's frames: one for every logical column from the rest column to the right edge.
    int frames() const;

    // One frame of a roll: the wheel in that frame, then over it what the roll leaves behind from
    // the frame drawn before (or from the start, over a road drawn anew meanwhile): the centre's
    // track, the pixels where the wheel cuts into the road and, when `trace`, corner 0's path.
    void drawFrame(int frame, bool trace);

    // Corner 0's path from the roll's start through `frame`, where it is not drawn yet.
    void traceCorner(int frame);
    // Takes corner 0's path off the picture; the rest stays as it is.
    void removeCornerPath();

    // Paints over the wheel as last drawn with what lies under it.
    void eraseWheel();

    // The picture as it stands, as vector shapes in the window's logical pixels: the ground under
    // the road, the halo round the cut, corner 0's path, the wheel, the centre's track and the cut.
    void paint(QPainter& painter) const;

    // The road drawn last, or nothing before the first.
    const std::optional<PolygonRoad>& road() const { return road_; }
    const std::vector<Point>& wheelCorners() const { return corners_; }
    // How many roads were drawn so far.
    std::uint64_t drawings() const { return drawings_; }
    // Whether a frame since the last road cut into it.
    bool cutShown() const { return cutShown_; }
    // The last frame of a roll drawn since the road was, or nothing.
    std::optional<int> lastFrameDrawn() const { return drawnTo_; }

private:
    // The column of the wheel's centre in a frame: the rest column in the first, the right edge
    // in the last.
    std::int32_t frameColumn(int frame) const;
    // What a frame leaves on a canvas over its wheel.
    void drawTrack(Canvas& canvas, int frame) const;
    bool drawCut(Canvas& canvas, const QImage& under, int frame) const;
    void drawWheel(int frame);
    Point cornerPixel(int frame) const;
    std::int32_t scaled(Real logical) const;

    QImage& picture_;
    Canvas& canvas_;
    QColor wheelColour_;
    Real scale_;
    std::int32_t lineWidth_;
    std::int32_t trackWidth_;
    // The picture without the wheel, and the same without corner 0's path.
    QImage background_;
    Canvas backgroundCanvas_{&background_};
    QImage untraced_;
    Canvas untracedCanvas_{&untraced_};
    std::optional<PolygonRoad> road_;
    std::vector<Point> corners_;
    // The frame of the wheel on the picture, none once it is erased; at rest, the first.
    std::optional<int> wheelFrame_;
    // The last frame whose track and cut are drawn, none since the road was drawn.
    std::optional<int> drawnTo_;
    // The last frame of corner 0's path on the picture, none while there is none.
    std::optional<int> pathEnd_;
    std::uint64_t drawings_ = 0;
    bool cutShown_ = false;
};
