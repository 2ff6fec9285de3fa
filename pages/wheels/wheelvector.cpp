// The third page's picture as vector shapes, for a picture saved as SVG or copied: the same scene
// as the bitmap, each part a path instead of pixels.
#include "pages/wheels/wheelscene.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <set>
#include <utility>

namespace {

// The halo's reach round every cut pixel, in logical pixels, as on the bitmap.
constexpr qreal cutHaloReach = 8;

QPointF at(RealPoint p) {
    return {double(p.x), double(p.y)};
}

} // namespace

void WheelScene::paint(QPainter& painter) const {
    const qreal width = picture_.width();
    const qreal height = picture_.height();
    painter.save();
    // The shapes are laid out in the bitmap's pixels, each pixel's lattice point at its centre.
    painter.scale(1 / double(scale_), 1 / double(scale_));
    painter.fillRect(QRectF(0, 0, width, height), Qt::white);
    if (!road_) {
        painter.restore();
        return;
    }
    painter.translate(0.5, 0.5);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath ground;
    ground.moveTo(-0.5, height);
    for (std::int32_t x = 0; x < picture_.width(); ++x) {
        ground.lineTo(x, double(road_->roadRow(x)));
    }
    ground.lineTo(width - 0.5, double(road_->roadRow(picture_.width() - 1)));
    ground.lineTo(width - 0.5, height);
    ground.closeSubpath();
    painter.fillPath(ground, Qt::black);

    // Every pixel the wheel cut into up to the last frame drawn, once each.
    std::set<std::pair<std::int32_t, std::int32_t>> cut;
    for (int g = 0; drawnTo_ && g <= *drawnTo_; ++g) {
        for (const Point& p : road_->cutPixels(frameColumn(g))) {
            cut.insert({p.x, p.y});
        }
    }
    if (!cut.empty()) {
        const qreal radius = double(cutHaloReach * scale_);
        QPainterPath halo;
        halo.setFillRule(Qt::WindingFill);
        for (const auto& [x, y] : cut) {
            halo.addEllipse(QPointF(x, y), radius, radius);
        }
        painter.fillPath(halo.subtracted(ground), cutHaloColour);
    }

    if (pathEnd_) {
        QPolygonF path;
        for (int g = 0; g <= *pathEnd_; ++g) {
            const Point p = cornerPixel(g);
            path << QPointF(p.x, p.y);
        }
        painter.setPen(QPen(traceColour, lineWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(path);
    }

    if (wheelFrame_) {
        QPolygonF wheel;
        for (const RealPoint& corner : road_->corners(frameColumn(*wheelFrame_))) {
            wheel << at(corner);
        }
        painter.setPen(QPen(Qt::black, lineWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(wheelColour_);
        painter.drawPolygon(wheel);
    }

    if (drawnTo_) {
        const qreal y = road_->rest().y;
        painter.setPen(QPen(Qt::black, trackWidth_, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(road_->rest().x, y), QPointF(frameColumn(*drawnTo_) + 1, y));
    }

    if (!cut.empty()) {
        QPainterPath squares;
        squares.setFillRule(Qt::WindingFill);
        for (const auto& [x, y] : cut) {
            squares.addRect(QRectF(x - 0.5, y - 0.5, 1, 1));
        }
        painter.fillPath(squares, cutColour);
    }
    painter.restore();
}
