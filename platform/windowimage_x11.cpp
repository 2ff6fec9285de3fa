// The bitmap's pixels in core PutImage requests on Qt's own X connection.
#include "platform/windowimage.h"

#include <QGuiApplication>
#include <QSysInfo>

#include <xcb/xcb.h>

#include <algorithm>
#include <vector>

namespace {

class X11ImageWriter final : public WindowImageWriter {
public:
    explicit X11ImageWriter(xcb_connection_t* connection)
        : connection_(connection),
          maxRequestBytes_(std::size_t(xcb_get_maximum_request_length(connection)) * 4) {}
    ~X11ImageWriter() override {
        if (gc_ != 0) {
            xcb_free_gc(connection_, gc_);
        }
    }

    void put(WId window, const QImage& bitmap, const QRect& rect) override {
        const QRect r = rect.intersected(bitmap.rect());
        if (r.isEmpty()) {
            return;
        }
        useGraphicsContextFor(xcb_window_t(window));
        // The rows of the rectangle, packed; a request longer than the server takes is split
        // into bands of whole rows. Rows as wide as the bitmap's are packed in it already (the
        // whole picture, as the window is first shown) and go from it without a copy.
        const std::size_t rowBytes = std::size_t(r.width()) * 4;
        const bool packed =
            r.width() == bitmap.width() && std::size_t(bitmap.bytesPerLine()) == rowBytes;
        const int bandRows = int(std::max<std::size_t>(
            1, (maxRequestBytes_ - sizeof(xcb_put_image_request_t)) / rowBytes));
        for (int top = r.top(); top <= r.bottom(); top += bandRows) {
            const int rows = std::min(bandRows, r.bottom() + 1 - top);
            const std::uint8_t* band = bitmap.constScanLine(top);
            if (!packed) {
                pixels_.resize(std::size_t(r.width()) * std::size_t(rows));
                for (int y = 0; y < rows; ++y) {
                    const auto* from =
                        reinterpret_cast<const QRgb*>(bitmap.constScanLine(top + y)) + r.left();
                    std::copy(from, from + r.width(),
                              pixels_.begin() + std::ptrdiff_t(y) * std::ptrdiff_t(r.width()));
                }
                band = reinterpret_cast<const std::uint8_t*>(pixels_.data());
            }
            xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(window), gc_,
                          std::uint16_t(r.width()), std::uint16_t(rows), std::int16_t(r.left()),
                          std::int16_t(top), 0, 24, std::uint32_t(rowBytes * std::size_t(rows)),
                          band);
        }
        xcb_flush(connection_);
    }

    void clear(WId window, const QRect& rect) override {
        if (rect.isEmpty()) {
            return;
        }
        useGraphicsContextFor(xcb_window_t(window));
        const std::uint32_t white = 0xffffff;
        xcb_change_gc(connection_, gc_, XCB_GC_FOREGROUND, &white);
        const xcb_rectangle_t r{std::int16_t(rect.x()), std::int16_t(rect.y()),
                                std::uint16_t(rect.width()), std::uint16_t(rect.height())};
        xcb_poly_fill_rectangle(connection_, xcb_window_t(window), gc_, 1, &r);
        xcb_flush(connection_);
    }

private:
    // A graphics context serves the drawables of its own screen and depth: it is made on the
    // window, and made anew if the window is a new one.
    void useGraphicsContextFor(xcb_window_t window) {
        if (window == gcWindow_) {
            return;
        }
        if (gc_ != 0) {
            xcb_free_gc(connection_, gc_);
        }
        gc_ = xcb_generate_id(connection_);
        const std::uint32_t noExposures = 0;
        xcb_create_gc(connection_, gc_, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        gcWindow_ = window;
    }

    xcb_connection_t* connection_;
    xcb_gcontext_t gc_ = 0;
    xcb_window_t gcWindow_ = 0;
    std::size_t maxRequestBytes_;
    std::vector<QRgb> pixels_;
};

// Whether the screen's pixels are the bitmap's: a 24-bit true-colour root visual with red, green
// and blue in the low three bytes of a 32-bit pixel, in the host's byte order.
bool screenTakesRgb32(const xcb_setup_t* setup, const xcb_screen_t* screen) {
    if (screen->root_depth != 24) {
        return false;
    }
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if (setup->image_byte_order !=
        (littleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST)) {
        return false;
    }
    bool pixels32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == 24) {
            pixels32 = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
        }
    }
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual) {
                return pixels32 && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                       v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                       v.data->blue_mask == 0xff;
            }
        }
    }
    return false;
}

} // namespace

std::unique_ptr<WindowImageWriter> makeWindowImageWriter() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return nullptr;
    }
    // Every screen of the display must take the bitmap's pixels, since the window may go to any.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
        if (!screenTakesRgb32(setup, s.data)) {
            return nullptr;
        }
    }
    return std::make_unique<X11ImageWriter>(connection);
}
