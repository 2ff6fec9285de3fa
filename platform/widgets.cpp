/*
 * Shows a bitmap that a canvas draws on, and a label that answers clicks. A change reported by the
 * canvas joins one pending box and is also queued as an ordinary repaint; Update paints that box
 * at once, and paintEvent empties it once a paint has covered it. Drawing needs setBitmapSize
 * first, since that makes the pixels and sets the scale.
 */
#include "platform/widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setChangeHandler([this](const QRect& changed) {
        // Bitmap pixels to the widget's logical pixels, rounded outward.
        const qreal ratio = bitmap_.devicePixelRatio();
        // At ratio 1.5 a change to column 4 alone spans 2.67 to 3.33, which becomes 2 to 4.
        const QRect logical(
            QPoint(int(std::floor(changed.left() / ratio)), int(std::floor(changed.top() / ratio))),
            QPoint(int(std::ceil((changed.right() + 1) / ratio)),
                   int(std::ceil((changed.bottom() + 1) / ratio))));
        pending_ |= logical;
        update(logical);
    });
}

void ImageView::setBitmapSize(int width, int height) {
    const qreal ratio = devicePixelRatioF();
    bitmap_ = QImage(width, height, QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
    bitmap_.setDevicePixelRatio(ratio);
    canvas_.dotsPerInch = 96 * ratio;
    pending_ = rect();
    update();
}

void ImageView::Update() {
    if (!pending_.isEmpty()) {
        repaint(pending_);
    }
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion region = event->region();
    for (const QRect& r : region) {
        const qreal ratio = bitmap_.devicePixelRatio();
        const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
        painter.drawImage(QRectF(r), bitmap_, source);
    }
    // A paint that covers just part of the box leaves it pending, so the next Update still shows
    // the rest.
    if (region.contains(pending_)) {
        pending_ = QRect();
    }
}

StaticText::StaticText(QWidget* parent) : QLabel(parent) {}

void StaticText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick) {
        onClick();
    }
    QLabel::mouseReleaseEvent(event);
}
