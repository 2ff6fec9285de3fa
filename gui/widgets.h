// Five small widgets that the toolkit does not have as such: an image that holds a bitmap with
// a drawing surface, repaints on demand and says in words what it shows; the blue frame round a
// picture, which keeps itself legible on any palette; a static text that reports clicks; a
// read-only table with one marked row; and a push button that wraps a text too long for it. The
// image, the static text and the table have accessible interfaces of their own (gui/accessible.h).
#pragma once

#include "gui/canvas.h"
#include "platform/windowimage.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class ImageView : public QWidget {
    Q_OBJECT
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
    const Canvas& canvas() const { return canvas_; }

    // Carries out the pending repaint of whatever the canvas changed, at once, without waiting
    // for the event queue. What is left pending when the event loop is about to wait goes on
    // the screen then.
    void Update();

    // Painted through its own native window, the image has no paint engine for the toolkit.
    QPaintEngine* paintEngine() const override;

    // What the picture shows, in words, for screen readers. It is asked again from the event
    // loop once the picture has changed, at most every `describeInterval` while it keeps changing
    // (a roll) and always once it has stopped; an answer that differs from the last becomes the
    // widget's accessible description, which tells assistive technology.
    void setDescriber(std::function<QString()> describer);
    static constexpr int describeInterval = 250;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A picture that takes the focus shows it as the focus frame over its edges; the bitmap
    // stays as it is.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The focus frame's four edges in bitmap pixels, none without the focus.
    QList<QRect> focusEdges() const;
    QColor focusFrameColour() const;
    QRect toLogical(const QRect& pixels) const;
    QRect toPixels(const QRect& logical) const;
    void describe();

    QImage bitmap_;
    Canvas canvas_{&bitmap_};
    // The bounding box of what changed since the last paint, in bitmap pixels.
    QRect pending_;
    // Where the platform has one, the image sends its pixels to its own native window itself.
    std::unique_ptr<WindowImageWriter> writer_;
    // The focus frame's colour over the bitmap's whole size, for the writer, while focused.
    QImage focusFrame_;
    std::function<QString()> describer_;
    QElapsedTimer sinceDescribed_;
    QTimer describeLater_;
};

// The frame round a page's picture: blue, made lighter or darker where the palette's window
// colour round it or the white sky inside would swallow the blue, mended whenever the palette
// changes.
class PictureFrame : public QWidget {
    Q_OBJECT
public:
    explicit PictureFrame(QWidget* parent = nullptr);
    // The colour the frame is painted in.
    QColor colour() const { return colour_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void mendColour();
    // What the window shows just left of the frame: a style may paint a tab page's pane in a
    // colour of its own (Fusion paints it lighter than the palette's window colour).
    QColor groundColour() const;

    QColor colour_;
};

class StaticText : public QLabel {
    Q_OBJECT
public:
    explicit StaticText(QWidget* parent = nullptr);
    std::function<void()> onClick;
    // What a click does: by the mouse, or pressed through its accessible action.
    void click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A table of numbers to read, never to edit or select, with one row marked as the current one:
// assistive technology reads that row as selected, each row by the name in its vertical header
// (shown or not), and finds nothing to do on any cell.
class NumbersTable : public QTableWidget {
    Q_OBJECT
public:
    NumbersTable(int rows, int columns, QWidget* parent = nullptr);
    // The current row, or -1 for none.
    int markedRow() const { return markedRow_; }
    void setMarkedRow(int row);

private:
    int markedRow_ = -1;
};

// A push button that shows its text on one line where the line fits, exactly as QPushButton does,
// and otherwise breaks it at its blanks over as many lines as it takes, the button made taller by
// what the lines need beyond the room its placed height gives (measured once the button is
// polished, again when its font or style changes, and by `fitHeight` after a change of text). Its
// text, and so its accessible name, stays the whole text.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    // The rectangle the style gives the button's text.
    QRect textRoom() const;
    // Whether the text is wider than its room and is drawn over several lines.
    bool wraps() const;
    // Makes the button as tall as its text's lines need, and no less tall than it was placed.
    void fitHeight();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The height the button was placed with; 0 until it is first fitted.
    int placedHeight_ = 0;
};
