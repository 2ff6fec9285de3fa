// The fourth page's picture as vector shapes, for a picture saved as SVG or copied: the same scene
// as the bitmap, in the window's logical pixels, each part a path instead of pixels.
#include "pages/roadswheels/roadwheelscene.h"

#include "gui/colours.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

void RoadWheelScene::paint(QPainter& painter) const {
    const double width = logicalWidth();
    const double height = std::round(picture_.height() / view_.ratio);
    painter.save();
    painter.fillRect(QRectF(0, 0, width, height), Qt::white);
    if (!pair_) {
        painter.restore();
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Far outside the picture a point only needs to stay far outside, as on the bitmap.
    const double reach = 4 * std::max(width, height);
    const auto point = [&](PlanePoint p) {
        const auto clamped = [reach](double v) {
            return std::isnan(v) ? reach : std::clamp(v, -reach, reach);
        };
        return QPointF(clamped(columnOf(p.x) / view_.ratio), clamped(rowOf(p.y) / view_.ratio));
    };
    const auto polygon = [&](const std::vector<PlanePoint>& points) {
        QPolygonF shape;
        for (const PlanePoint& p : points) {
            shape << point(p);
        }
        return shape;
    };

    QPolygonF ground = polygon(pair_->road(leftX(), rightX()));
    ground << QPointF(width, height) << QPointF(0, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(ground);

    const double levelRow = axleRow() / view_.ratio;
    const auto levelLine = [&](double from, double to) {
        painter.fillRect(QRectF(from, levelRow, to - from, lineWidth), levelLineColour);
    };
    levelLine(0, width);

    const QPen cutPen(cutColour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const auto cuts = [&](const std::vector<std::vector<PlanePoint>>& regions) {
        painter.setPen(cutPen);
        painter.setBrush(cutColour);
        for (const std::vector<PlanePoint>& region : regions) {
            painter.drawPolygon(polygon(region));
        }
    };
    for (const auto& drawn : cutsDrawn_) {
        cuts(*drawn);
    }
    if (!wheelShown_) {
        painter.restore();
        return;
    }

    const QPolygonF outline = polygon(wheel_.outline);
    painter.setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(wheelColour_);
    painter.drawPolygon(outline);
    const double spoke = -wheel_.turn;
    const double rim = pair_->wheelRadius(0);
    const QPointF axle = point({wheel_.axleX, 0});
    painter.drawLine(axle, point({wheel_.axleX + rim * std::sin(spoke), -rim * std::cos(spoke)}));
    // The wheel's own cut lies over it, as it was drawn last.
    cuts(*wheel_.cuts);
    const QRectF box = outline.boundingRect();
    levelLine(box.left(), box.right());
    const QPointF contact = point(wheel_.contact);
    painter.fillRect(QRectF(contact.x() - contactMark / 2, contact.y() - contactMark / 2,
                            contactMark, contactMark),
                     contactColour);
    painter.fillRect(QRectF(axle.x() - axleDot / 2, axle.y() - axleDot / 2, axleDot, axleDot),
                     Qt::black);
    painter.restore();
}
