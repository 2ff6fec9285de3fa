// A drawing surface over a bitmap with the classic integer raster operations: pen, brush and
// font; rectangles that leave out their right and bottom edge; lines that leave out their end
// pixel; filled and outlined polygons; a four-way flood fill of a surface colour; text on a box
// filled with the brush. Shapes are set pixel by pixel here; Qt renders only the text.
#pragma once

#include "core/pixel.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <functional>
#include <span>
#include <vector>

class Canvas {
public:
    // Called with the bounding box of every change, so a widget can schedule its repaint.
    using ChangeHandler = std::function<void(const QRect&)>;

    explicit Canvas(QImage* bitmap) : bitmap_(bitmap) {}

    void setChangeHandler(ChangeHandler handler) { changed_ = std::move(handler); }

    QColor penColor = Qt::black;
    int penWidth = 1;
    QColor brushColor = Qt::white;
    QColor fontColor = Qt::black;
    QFont font;
    // The surface's resolution: a font's point size becomes pixels at this many per inch.
    qreal dotsPerInch = 96;

    // Fills left..right-1 x top..bottom-1 with the brush.
    void fillRect(const Rect& rect);
    void moveTo(Point p) { penPos_ = p; }
    // From the pen position to p, leaving out p itself; the pen moves to p.
    void lineTo(Point p);
    // The closed polygon through the points, filled with the brush, outlined with the pen.
    void polygon(std::span<const Point> points);
    // Every pixel of the seed's colour reachable from the seed through pixels of that colour,
    // stepping left, right, up or down, takes the brush colour.
    void floodFill(Point seed);
    // Copies the pixels of `area` from `source`, an image of the bitmap's size and format.
    void copyFrom(const QImage& source, const Rect& area);
    // Writes text with its top-left corner at p on a box filled with the brush colour.
    void textOut(Point p, const QString& text);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;
    // The font with its size in the surface's pixels.
    QFont pixelFont() const;

private:
    // The bitmap's pixels, fetched once per operation.
    struct Raster {
        QRgb* bits;
        qsizetype stride;
        int width;
        int height;
        QRgb* row(int y) const { return bits + y * stride; }
        void set(int x, int y, QRgb colour) const {
            if (x >= 0 && y >= 0 && x < width && y < height) {
                row(y)[x] = colour;
            }
        }
    };
    Raster raster();
    void plotPen(const Raster& r, int x, int y);
    // The line from the pen position to p without its end pixel; the pen moves to p.
    void drawLine(const Raster& r, Point p);
    void notify(const QRect& rect);

    QImage* bitmap_;
    ChangeHandler changed_;
    Point penPos_;
    // Where each row crosses the polygon's edges; kept between calls to spare the allocation.
    std::vector<double> crossings_;
};
