// Putting a bitmap's pixels straight into a widget's own native window, past the toolkit's
// backing store. On X11 the backing store hands its pixels to the server in shared memory and,
// before it paints over pixels it has handed over, waits for the server to say it has read them:
// a round trip in every frame of the roll. A core PutImage request carries the pixels in the
// request itself, needs no reply, and works on every X server, local or remote, with or without
// shared memory.
#pragma once

#include <QImage>
#include <QRect>
#include <QWindow>

#include <memory>

class WindowImageWriter {
public:
    virtual ~WindowImageWriter() = default;
    // Sends the pixels of `rect` of the bitmap to the same place in `window` and returns without
    // waiting for the display.
    virtual void put(WId window, const QImage& bitmap, const QRect& rect) = 0;
    // Fills `rect` of `window` with white, likewise.
    virtual void clear(WId window, const QRect& rect) = 0;
};

// A writer for the platform in use, or null where there is none: on every platform but X11, and
// on an X screen whose pixels are not laid out like the bitmap's (24-bit colour in 32-bit
// pixels, Format_RGB32).
std::unique_ptr<WindowImageWriter> makeWindowImageWriter();
