// Two small widgets that the toolkit does not have as such: an image that holds a bitmap with a
// drawing surface and repaints on demand, and a static text that reports clicks.
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <functional>

class ImageView : public QWidget {
public:
    explicit ImageView(QWidget* parent = nullptr);

    // Makes the bitmap width x height pixels, all white.
    void setBitmapSize(int width, int height);
    QImage& bitmap() { return bitmap_; }
    const QImage& bitmap() const { return bitmap_; }
    Canvas& canvas() { return canvas_; }

    // Carries out the pending repaint of whatever the canvas changed, at once, without waiting
    // for the event queue.
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
    Canvas canvas_{&bitmap_};
    // The bounding box of what changed since the last paint.
    QRect pending_;
};

class StaticText : public QLabel {
public:
    explicit StaticText(QWidget* parent = nullptr);
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
