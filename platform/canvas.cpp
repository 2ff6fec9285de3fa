/*
 * Draws lines, rectangles, polygons, fills and text into an image whose rows are written directly
 * as 32-bit QRgb values; only text goes through QPainter. Lines and polygons end in plot, which
 * drops pixels outside the bitmap. Colours, pen width, font and pen position are state kept
 * between calls: lineTo starts where the pen was left and moves it on. After drawing, the touched
 * area goes to changed_, if set, clipped to the bitmap.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

void Canvas::plot(int x, int y, QRgb colour) {
    if (x >= 0 && y >= 0 && x < bitmap_->width() && y < bitmap_->height()) {
        reinterpret_cast<QRgb*>(bitmap_->scanLine(y))[x] = colour;
    }
}

// A pen wider than one pixel covers a square of its width at every point of the line.
void Canvas::plotPen(int x, int y) {
    const QRgb colour = penColor.rgb();
    // Division truncates towards zero, so an even width reaches one pixel further right and down:
    // width 3 covers −1 to 1, width 4 covers −1 to 2.
    const int from = -(penWidth - 1) / 2;
    const int to = penWidth / 2;
    for (int dy = from; dy <= std::max(from, to); ++dy) {
        for (int dx = from; dx <= std::max(from, to); ++dx) {
            plot(x + dx, y + dy, colour);
        }
    }
}

void Canvas::notify(const QRect& rect) {
    if (changed_) {
        changed_(rect.intersected(bitmap_->rect()));
    }
}

void Canvas::fillRect(const Rect& rect) {
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, bitmap_->width());
    const int bottom = std::min(rect.bottom, bitmap_->height());
    const QRgb colour = brushColor.rgb();
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bitmap_->scanLine(y));
        // The inner max makes the range empty when the rectangle lies beside the bitmap; otherwise
        // the end could come before the start.
        std::fill(row + left, row + std::max(left, right), colour);
    }
    notify(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
}

// Bresenham's line without its end point, so joined lines do not draw the joint twice and a line
// of no length draws nothing. From (0,0) to (3,1) it plots (0,0), (1,0) and (2,1).
void Canvas::lineTo(Point p) {
    const Point from = penPos_;
    const int dx = std::abs(p.x - from.x);
    const int dy = std::abs(p.y - from.y);
    const int sx = p.x > from.x ? 1 : -1;
    const int sy = p.y > from.y ? 1 : -1;
    int x = from.x;
    int y = from.y;
    int err = dx - dy;
    while (x != p.x || y != p.y) {
        plotPen(x, y);
        // Both tests must use the error from before either step, or diagonal moves would go wrong.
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
    const int grow = penWidth / 2 + 1;
    notify(QRect(QPoint(std::min(from.x, p.x), std::min(from.y, p.y)),
                 QPoint(std::max(from.x, p.x), std::max(from.y, p.y)))
               .adjusted(-grow, -grow, grow, grow));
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
    std::vector<double> crossings;
    for (int y = std::max(minY, 0); y <= std::min(maxY, bitmap_->height() - 1); ++y) {
        crossings.clear();
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Point a = points[k];
            const Point b = points[(k + 1) % points.size()];
            // Counting the upper end but not the lower lets a corner between two edges count once
            // where the outline passes through the row, which keeps the crossings in pairs.
            // Horizontal edges are skipped, which also avoids dividing by zero.
            if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) {
                continue;
            }
            crossings.push_back(a.x + double(y - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const int from = int(std::ceil(crossings[k]));
            const int to = int(std::floor(crossings[k + 1]));
            for (int x = from; x <= to; ++x) {
                plot(x, y, fill);
            }
        }
    }
    // Starting at the last point makes the first line close the outline, and each line draws the
    // corner that the one before left out.
    moveTo(points.back());
    for (const Point& p : points) {
        lineTo(p);
    }
    const int grow = penWidth / 2 + 1;
    notify(QRect(QPoint(minX, minY), QPoint(maxX, maxY)).adjusted(-grow, -grow, grow, grow));
}

void Canvas::floodFill(Point seed) {
    if (seed.x < 0 || seed.y < 0 || seed.x >= bitmap_->width() || seed.y >= bitmap_->height()) {
        return;
    }
    const QRgb surface = bitmap_->pixel(seed.x, seed.y) | 0xff000000u;
    const QRgb fill = brushColor.rgb();
    // Without this return, filled pixels would still match the surface and be pushed without end.
    if (surface == fill) {
        return;
    }
    auto at = [this](int x, int y) -> QRgb& {
        return reinterpret_cast<QRgb*>(bitmap_->scanLine(y))[x];
    };
    std::vector<Point> pending{seed};
    at(seed.x, seed.y) = fill;
    while (!pending.empty()) {
        const Point p = pending.back();
        pending.pop_back();
        const Point next[4] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
        for (const Point& q : next) {
            if (q.x >= 0 && q.y >= 0 && q.x < bitmap_->width() && q.y < bitmap_->height() &&
                at(q.x, q.y) == surface) {
                // Coloured when pushed, not when popped, so no pixel enters the list twice.
                at(q.x, q.y) = fill;
                pending.push_back(q);
            }
        }
    }
    notify(bitmap_->rect());
}

QFont Canvas::pixelFont() const {
    QFont f = font;
    // A font set in pixels reports a point size of −1 and stays as it is. At 96 dots per inch, 9
    // points become 12 pixels.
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
        QPainter painter(bitmap_);
        painter.setClipRect(box);
        painter.fillRect(box, brushColor);
        painter.setFont(f);
        painter.setPen(fontColor);
        painter.drawText(QPoint(p.x, p.y + metrics.ascent()), text);
    }
    notify(box);
}
