// Page one's picture as vector shapes, for a picture saved as SVG or copied: the ground under the
// bumps as a polygon, the wheel as a polygon, its centre's track as a line and the exclamation as
// text on its box.
#include "app/U_Bumpwalk.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

PictureSource TForm1::pictureSource() const {
    return {&Image1->bitmap(), Image1->size(), [this](QPainter& painter) { paintPicture(painter); },
            pictureDescription()};
}

void TForm1::SavePicture() {
    savePictureAs(this, chooseFile_, "square-wheel.png", pictureSource());
}

void TForm1::paintPicture(QPainter& painter) const {
    const QImage& bitmap = Image1->bitmap();
    const qreal ratio = bitmap.devicePixelRatio();
    painter.save();
    // Laid out in the bitmap's pixels, as the road and the wheel are drawn.
    painter.scale(1 / ratio, 1 / ratio);
    painter.fillRect(QRectF(0, 0, bitmap.width(), bitmap.height()), Qt::white);
    if (picture_ == Picture::Empty) {
        painter.restore();
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Each pixel's lattice point at its centre.
    painter.translate(0.5, 0.5);
    const std::int32_t height = imageHeight();
    const std::int32_t half = bumpHalfWidth(*this);
    QPolygonF ground;
    ground << QPointF(-0.5, height);
    for (std::int32_t x = RoadStart; x - half < imageWidth(); x += truncToInt(BumpWidth)) {
        for (std::int32_t i = -half; i <= half; ++i) {
            ground << QPointF(x + i, height - bumpHeight(*this, i));
        }
    }
    ground << QPointF(ground.back().x(), height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(ground);

    if (picture_ == Picture::Road || picture_ == Picture::Rolling) {
        QPolygonF wheel;
        for (const Point& corner : WheelCorners) {
            wheel << QPointF(corner.x, corner.y);
        }
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(WheelColor);
        painter.drawPolygon(wheel);
    }
    painter.translate(-0.5, -0.5);
    if (picture_ == Picture::Rolling || picture_ == Picture::Exclamation) {
        // Two pixels wide from the wheel's start to its centre's last column.
        const std::int32_t end = picture_ == Picture::Rolling ? wheelColumn_ + 2 : imageWidth();
        painter.fillRect(QRectF(WheelStart.x, WheelStart.y, end - WheelStart.x, 2), Qt::black);
    }
    if (picture_ == Picture::Exclamation) {
        const Canvas& surface = Image1->canvas();
        const QFont font = surface.pixelFont();
        const int width = surface.textWidth(exclamation_);
        const int textHeight = surface.textHeight(exclamation_);
        const QRectF box((imageWidth() - width) / 2, (height - textHeight) / 2, width, textHeight);
        painter.fillRect(box, WheelColor);
        painter.setFont(font);
        painter.setPen(surface.fontColor);
        painter.drawText(QPointF(box.left(), box.top() + QFontMetrics(font).ascent()),
                         exclamation_);
    }
    painter.restore();
}
