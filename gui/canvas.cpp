/*
 * Draws by writing 32-bit pixels straight into the bitmap; text alone goes through a QPainter. An
 * operation that draws takes one Raster, keeps its writes inside the bitmap and ends by passing
 * the box it touched to notify(), which hands it to the change handler. The pen position links the
 * line operations: moveTo() sets it, drawLine() starts from it and leaves it at the line's end,
 * and both lineTo() and polygon() rely on that.
 */
#include "gui/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

Canvas::Raster Canvas::raster() {
    // The stride is counted in pixels, so the bitmap needs a format of four bytes a pixel. bits()
    // detaches an image that shares its data, so pixel pointers taken earlier may no longer be the
    // bitmap's.
    return {reinterpret_cast<QRgb*>(bitmap_->bits()), bitmap_->bytesPerLine() / 4, bitmap_->width(),
            bitmap_->height()};
}

// A pen wider than one pixel covers a square of its width at every point of the line.
void Canvas::plotPen(const Raster& r, int x, int y) {
    const QRgb colour = penColor.rgb();
    // The square leans right and down for even widths: width 2 covers offsets 0 to 1, width 3
    // covers -1 to 1, width 4 covers -1 to 2. Width 0 still sets one pixel.
    const int from = -(penWidth - 1) / 2;
    const int to = std::max(from, penWidth / 2);
    for (int dy = from; dy <= to; ++dy) {
        for (int dx = from; dx <= to; ++dx) {
            r.set(x + dx, y + dy, colour);
        }
    }
}

void Canvas::notify(const QRect& rect) {
    if (changed_) {
        // Callers pass boxes that may reach past the edges; the handler gets the part on the
        // bitmap, which is empty for a shape wholly outside.
        changed_(rect.intersected(bitmap_->rect()));
    }
}

void Canvas::fillRect(const Rect& rect) {
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, bitmap_->width());
    const int bottom = std::min(rect.bottom, bitmap_->height());
    const QRgb colour = brushColor.rgb();
    const Raster r = raster();
    for (int y = top; y < bottom; ++y) {
        QRgb* row = r.row(y);
        // The larger of left and right keeps the range from running backwards when the rectangle
        // is inverted or off the bitmap.
        std::fill(row + left, row + std::max(left, right), colour);
    }
    // A QRect made from two points includes both, hence the -1: left 10 and right 20 give columns
    // 10 to 19.
    notify(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
}

void Canvas::lineTo(Point p) {
    // Kept for the box below, since drawLine() moves the pen position.
    const Point from = penPos_;
    drawLine(raster(), p);
    const int grow = penWidth / 2 + 1;
    notify(QRect(QPoint(std::min(from.x, p.x), std::min(from.y, p.y)),
                 QPoint(std::max(from.x, p.x), std::max(from.y, p.y)))
               .adjusted(-grow, -grow, grow, grow));
}

// Bresenham's algorithm: err weighs the steps in x against those in y, and both tests use the same
// e2, so one round can step diagonally. From (0,0) to (3,1), err starts at 2 and the pixels are
// (0,0), (1,0) and (2,1). A line of no length draws nothing.
void Canvas::drawLine(const Raster& r, Point p) {
    const Point from = penPos_;
    const int dx = std::abs(p.x - from.x);
    const int dy = std::abs(p.y - from.y);
    const int sx = p.x > from.x ? 1 : -1;
    const int sy = p.y > from.y ? 1 : -1;
    int x = from.x;
    int y = from.y;
    int err = dx - dy;
    while (x != p.x || y != p.y) {
        plotPen(r, x, y);
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
    penPos_ = p;
}

void Canvas::polygon(std::span<const Point> points) {
    if (points.empty()) {
        return;
    }
    int minY = points[0].y;
    int maxY = points[0].y;
    int minX = points[0].x;
    int maxX = points[0].x;
    for (const Point& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // Interior: the lattice points inside the polygon (even-odd rule), row by row, each edge
    // counting for the rows from its upper end to just above its lower end.
    const QRgb fill = brushColor.rgb();
    const Raster r = raster();
    for (int y = std::max(minY, 0); y <= std::min(maxY, r.height - 1); ++y) {
        crossings_.clear();
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Point a = points[k];
            const Point b = points[(k + 1) % points.size()];
            // Counting edges half-open gives each row an even number of crossings, so they pair up
            // below. Skipping level edges also avoids a division by zero.
            if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) {
                continue;
            }
            // The edge from (0,0) to (10,4) crosses row 1 at 2.5.
            crossings_.push_back(a.x + double(y - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        std::sort(crossings_.begin(), crossings_.end());
        for (std::size_t k = 0; k + 1 < crossings_.size(); k += 2) {
            // Rounding inwards keeps to lattice points: crossings 2.5 and 7.5 fill columns 3 to 7,
            // while 2.2 and 2.8 give 3 to 2 and fill nothing.
            const int from = std::max(int(std::ceil(crossings_[k])), 0);
            const int to = std::min(int(std::floor(crossings_[k + 1])), r.width - 1);
            if (from <= to) {
                std::fill(r.row(y) + from, r.row(y) + to + 1, fill);
            }
        }
    }
    // Starting at the last point makes the first line the closing edge. The end pixel that each
    // line leaves out is the first of the next, so the outline has no gaps. drawLine() instead of
    // lineTo() leaves a single notification for the whole shape.
    moveTo(points.back());
    for (const Point& p : points) {
        drawLine(r, p);
    }
    const int grow = penWidth / 2 + 1;
    notify(QRect(QPoint(minX, minY), QPoint(maxX, maxY)).adjusted(-grow, -grow, grow, grow));
}

void Canvas::floodFill(Point seed) {
    if (seed.x < 0 || seed.y < 0 || seed.x >= bitmap_->width() || seed.y >= bitmap_->height()) {
        return;
    }
    const Raster r = raster();
    const QRgb surface = r.row(seed.y)[seed.x];
    const QRgb fill = brushColor.rgb();
    // Without this return the loop would never end, as painted pixels would still match the
    // surface colour.
    if (surface == fill) {
        return;
    }
    auto at = [&r](int x, int y) -> QRgb& { return r.row(y)[x]; };
    std::vector<Point> pending{seed};
    at(seed.x, seed.y) = fill;
    while (!pending.empty()) {
        const Point p = pending.back();
        pending.pop_back();
        const Point next[4] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
        for (const Point& q : next) {
            if (q.x >= 0 && q.y >= 0 && q.x < r.width && q.y < r.height &&
                at(q.x, q.y) == surface) {
                // Painted when pushed, not when popped, so no pixel enters the stack twice.
                at(q.x, q.y) = fill;
                pending.push_back(q);
            }
        }
    }
    // The reach of the fill isn't tracked, so the whole bitmap is reported.
    notify(bitmap_->rect());
}

void Canvas::copyFrom(const QImage& source, const Rect& area) {
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.right, bitmap_->width());
    const int bottom = std::min(area.bottom, bitmap_->height());
    const Raster r = raster();
    for (int y = top; y < bottom; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        std::copy(from + left, from + std::max(left, right), r.row(y) + left);
    }
    notify(QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1)));
}

QFont Canvas::pixelFont() const {
    QFont f = font;
    // A font sized in pixels has a point size of -1 and keeps its size. At 96 dots per inch, 12
    // points become 16 pixels.
    if (font.pointSizeF() > 0) {
        f.setPixelSize(int(std::lround(font.pointSizeF() * dotsPerInch / 72)));
    }
    return f;
}

int Canvas::textWidth(const QString& text) const {
    return QFontMetrics(pixelFont()).horizontalAdvance(text);
}

int Canvas::textHeight(const QString&) const {
    return QFontMetrics(pixelFont()).height();
}

void Canvas::textOut(Point p, const QString& text) {
    const QFont f = pixelFont();
    const QFontMetrics metrics(f);
    const QRect box(p.x, p.y, metrics.horizontalAdvance(text), metrics.height());
    {
        // The painter works on the bitmap's pixels as they are: on the bitmap itself it would
        // scale the box and the font, already in pixels, by the bitmap's pixel ratio again.
        QImage pixels(bitmap_->bits(), bitmap_->width(), bitmap_->height(), bitmap_->bytesPerLine(),
                      bitmap_->format());
        QPainter painter(&pixels);
        // Glyphs can overhang their advance width; the clip keeps them inside the box that is
        // reported.
        painter.setClipRect(box);
        painter.fillRect(box, brushColor);
        painter.setFont(f);
        painter.setPen(fontColor);
        // drawText() takes the baseline, so the ascent is added to make p the top.
        painter.drawText(QPoint(p.x, p.y + metrics.ascent()), text);
    }
    notify(box);
}
