// Saving a picture: as a PNG file, and as an animated GIF written through giflib.
#pragma once

#include "gui/savefile.h"

#include <QIODevice>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <memory>
#include <span>
#include <vector>

struct GifFileType;

// Writes `picture` as a PNG file at `path` through a SaveFile: complete, or not at all.
void savePng(const QImage& picture, const QString& path);

// An animated GIF that repeats for ever. Every frame after the first stores only the rectangle
// in which it differs from the frame before; each pixel takes the palette's nearest colour.
class GifWriter {
public:
    // Starts the animation on `device` (a SaveFile, for a file): the screen of `size` with the
    // colour table `palette` (at most 256 colours) and the loop. `name` is the file's name for the
    // error messages, whose reason is the device's errorString() when a write failed.
    GifWriter(QIODevice& device, const QString& name, QSize size, std::span<const QRgb> palette);
    // giflib holds on to the writer's address.
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Adds `picture`, of the animation's size, shown for `delay` hundredths of a second.
    void addFrame(const QImage& picture, int delay);

    // Writes the file's end.
    void finish();

private:
    // Closes a file that was not finished, a cancelled or failed one.
    struct Closer {
        void operator()(GifFileType* gif) const;
    };

    static int write(GifFileType* gif, const unsigned char* data, int length);
    // Throws the error of a giflib call that returned `status`, when it failed.
    void check(int status);
    // Throws the failure: the device's when a write failed, else giflib's `error`.
    [[noreturn]] void fail(int error) const;
    unsigned char colourIndex(QRgb colour) const;

    QIODevice& device_;
    QString name_;
    QSize size_;
    std::vector<QRgb> palette_;
    std::unique_ptr<GifFileType, Closer> gif_;
    QImage previous_;
    bool writeFailed_ = false;
};
