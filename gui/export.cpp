/*
 * Encodes pictures as PNG in one go, or as a GIF frame by frame. GifWriter's constructor writes
 * the header, colour table and loop, addFrame() appends images, and finish() must come last.
 * giflib sends its bytes through the static write() to the device; a failure there is remembered
 * in writeFailed_, so that check() and fail() can report the device's reason.
 */
#include "gui/export.h"

#include <QBuffer>
#include <QImageWriter>

#include <gif_lib.h>

#include <memory>
#include <stdexcept>

namespace {

// The rectangle that holds every pixel in which the two images differ; empty when none does.
QRect changedRect(const QImage& before, const QImage& after) {
    // The bounds start inside out, so the first difference sets all four and right stays -1 when
    // there is none. Both images must have the same size and 32-bit pixels.
    int left = after.width();
    int right = -1;
    int top = after.height();
    int bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < after.width(); ++x) {
            if (a[x] != b[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void savePng(const QImage& picture, const QString& path) {
    SaveFile file(path);
    // Made in memory, then written: Qt's PNG writer loses memory when the device fails under it,
    // and a picture is small.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture)) {
        throw SaveError(path, writer.errorString());
    }
    file.write(png);
    file.commit();
}

GifWriter::GifWriter(QIODevice& device, const QString& name, QSize size,
                     std::span<const QRgb> palette)
    : device_(device), name_(name), size_(size), palette_(palette.begin(), palette.end()) {
    // colourIndex() returns a byte, and the padding below takes the first colour, so both limits
    // matter.
    if (palette_.empty() || palette_.size() > 256) {
        throw std::invalid_argument("a GIF palette holds 1 to 256 colours");
    }
    int error = 0;
    // `this` becomes the UserData from which write() finds its object.
    gif_.reset(EGifOpen(this, &GifWriter::write, &error));
    if (!gif_) {
        throw SaveError(name_, QString::fromLatin1(GifErrorString(error)));
    }
    // Must precede the screen description, which writes the version into the header.
    EGifSetGifVersion(gif_.get(), true);
    // A colour table holds a power of two of colours, two at least.
    int count = 2;
    while (count < int(palette_.size())) {
        count *= 2;
    }
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(count, nullptr), GifFreeMapObject);
    if (!map) {
        throw std::bad_alloc();
    }
    // Five colours need a table of 8; the spare entries repeat the first colour and are not used
    // by colourIndex().
    for (int k = 0; k < count; ++k) {
        const QRgb c = k < int(palette_.size()) ? palette_[std::size_t(k)] : palette_.front();
        map->Colors[k] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    check(EGifPutScreenDesc(gif_.get(), size.width(), size.height(), 8, 0, map.get()));
    // The application extension that makes viewers repeat the animation; 0 repeats for ever.
    const GifByteType loopForever[3] = {1, 0, 0};
    check(EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE));
    check(EGifPutExtensionBlock(gif_.get(), 11, "NETSCAPE2.0"));
    // The data block is a 1 followed by the repeat count in two bytes, low byte first.
    check(EGifPutExtensionBlock(gif_.get(), 3, loopForever));
    check(EGifPutExtensionTrailer(gif_.get()));
}

void GifWriter::Closer::operator()(GifFileType* gif) const {
    // Closing still writes the end mark through write(), so the device must outlive the writer.
    // Errors are ignored here, as a destructor has no one to tell.
    EGifCloseFile(gif, nullptr);
}

int GifWriter::write(GifFileType* gif, const unsigned char* data, int length) {
    auto* self = static_cast<GifWriter*>(gif->UserData);
    const qint64 written = self->device_.write(reinterpret_cast<const char*>(data), length);
    if (written != length) {
        // Returning 0 tells giflib that the write failed; the flag keeps the cause for fail().
        self->writeFailed_ = true;
        return 0;
    }
    return length;
}

void GifWriter::check(int status) {
    if (status != GIF_OK || writeFailed_) {
        fail(gif_->Error);
    }
}

void GifWriter::fail(int error) const {
    throw SaveError(name_, writeFailed_ ? device_.errorString()
                                        : QString::fromLatin1(GifErrorString(error)));
}

// The smallest squared distance in RGB wins, the earlier entry on a tie. With black and white as
// the palette, (100,100,100) is 30000 from black and 72075 from white, so it takes black.
unsigned char GifWriter::colourIndex(QRgb colour) const {
    std::size_t best = 0;
    int bestDistance = 0;
    for (std::size_t k = 0; k < palette_.size(); ++k) {
        const int r = qRed(colour) - qRed(palette_[k]);
        const int g = qGreen(colour) - qGreen(palette_[k]);
        const int b = qBlue(colour) - qBlue(palette_[k]);
        const int distance = r * r + g * g + b * b;
        if (k == 0 || distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return static_cast<unsigned char>(best);
}

void GifWriter::addFrame(const QImage& picture, int delay) {
    if (picture.size() != size_) {
        throw std::invalid_argument("a frame has the animation's size");
    }
    const QImage frame = picture.convertToFormat(QImage::Format_RGB32);
    QRect changed = previous_.isNull() ? frame.rect() : changedRect(previous_, frame);
    // A frame equal to the last still needs an image to carry its delay, so one pixel is stored
    // again.
    if (changed.isEmpty()) {
        changed = QRect(0, 0, 1, 1);
    }
    // Leaving the earlier frame in place is what lets a frame store only its changed rectangle.
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const auto length = int(EGifGCBToExtension(&control, extension));
    // The control block applies to the image that follows, so it goes first.
    check(EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, length, extension));
    check(EGifPutImageDesc(gif_.get(), changed.left(), changed.top(), changed.width(),
                           changed.height(), false, nullptr));
    std::vector<GifPixelType> line(std::size_t(changed.width()));
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = changed.left(); x <= changed.right(); ++x) {
            line[std::size_t(x - changed.left())] = colourIndex(row[x]);
        }
        // giflib expects exactly as many rows, of this width, as the image description announced.
        check(EGifPutLine(gif_.get(), line.data(), changed.width()));
    }
    // Kept with its full colours, not the palette's; equal pixels map to equal indices, so
    // comparing these is enough.
    previous_ = frame;
}

void GifWriter::finish() {
    int error = 0;
    // release() keeps Closer from closing the file a second time. gif_ is null from here on, so
    // the error comes through the local variable instead of check(), and no frame can follow.
    const int status = EGifCloseFile(gif_.release(), &error);
    if (status != GIF_OK || writeFailed_) {
        fail(error);
    }
}
