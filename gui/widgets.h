// Two small widgets that the toolkit does not have as such: an image that holds a bitmap with a
// drawing surface and repaints on demand, and a static text that reports clicks.
#pragma once

#include "gui/canvas.h"
#include "platform/windowimage.h"

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class ImageView : public QWidget {
public:
    explicit ImageView(QWidget* parent = nullptr);
    ~ImageView() override;

    // The widget's size in device pixels, rounded as the window system places it.
    QSize deviceSize() const;
    // Makes the bitmap width x height pixels, all white.
    void setBitmapSize(int width, int height);
    QImage& bitmap() { return bitmap_; }
    const QImage& bitmap() const { return bitmap_; }
    Canvas& canvas() { return canvas_; }

    // Carries out the pending repaint of whatever the canvas changed, at once, without waiting
    // for the event queue. What is left pending when the event loop is about to wait goes on
    // the screen then.
    void Update();

    // Painted through its own native window, the image has no paint engine for the toolkit.
    QPaintEngine* paintEngine() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect toLogical(const QRect& pixels) const;
    QRect toPixels(const QRect& logical) const;

    QImage bitmap_;
    Canvas canvas_{&bitmap_};
    // The bounding box of what changed since the last paint, in bitmap pixels.
    QRect pending_;
    // Where the platform has one, the image sends its pixels to its own native window itself.
    std::unique_ptr<WindowImageWriter> writer_;
};

class StaticText : public QLabel {
public:
    explicit StaticText(QWidget* parent = nullptr);
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
