#include "gui/widgets.h"

#include "gui/colours.h"
#include "gui/focusstyle.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

ImageView::ImageView(QWidget* parent) : QWidget(parent), writer_(makeWindowImageWriter()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (writer_) {
        // A window of its own, left out of the window's backing store. Its ancestors get native
        // windows too, so that it moves with them; the widgets beside them stay as they are.
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    canvas_.fontColor = palette().color(QPalette::WindowText);
    // A change is described from the event loop, a quarter second after the last description
    // at the soonest.
    canvas_.setChangeHandler([this](const QRect& changed) {
        pending_ |= changed;
        if (describer_ && !describeLater_.isActive()) {
            const qint64 since =
                sinceDescribed_.isValid() ? sinceDescribed_.elapsed() : describeInterval;
            describeLater_.start(int(std::max<qint64>(0, describeInterval - since)));
        }
    });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &ImageView::Update);
    describeLater_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, which would describe the picture sooner than a
    // quarter second after the last time.
    describeLater_.setTimerType(Qt::PreciseTimer);
    connect(&describeLater_, &QTimer::timeout, this, &ImageView::describe);
}

ImageView::~ImageView() = default;

QSize ImageView::deviceSize() const {
    return QSize(qRound(width() * devicePixelRatioF()), qRound(height() * devicePixelRatioF()));
}

void ImageView::setBitmapSize(int width, int height) {
    const qreal ratio = devicePixelRatioF();
    bitmap_ = QImage(width, height, QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
    bitmap_.setDevicePixelRatio(ratio);
    canvas_.dotsPerInch = 96 * ratio;
    pending_ = bitmap_.rect();
}

// The font's colour is the window text colour of the palette in use.
void ImageView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        canvas_.fontColor = palette().color(QPalette::WindowText);
    }
    QWidget::changeEvent(event);
}

QPaintEngine* ImageView::paintEngine() const {
    return nullptr;
}

// Bitmap pixels to the widget's logical pixels, rounded outward.
QRect ImageView::toLogical(const QRect& pixels) const {
    const qreal ratio = bitmap_.devicePixelRatio();
    return QRect(
        QPoint(int(std::floor(pixels.left() / ratio)), int(std::floor(pixels.top() / ratio))),
        QPoint(int(std::ceil((pixels.right() + 1) / ratio)) - 1,
               int(std::ceil((pixels.bottom() + 1) / ratio)) - 1));
}

// The widget's logical pixels to the bitmap pixels they cover.
QRect ImageView::toPixels(const QRect& logical) const {
    const qreal ratio = bitmap_.devicePixelRatio();
    return QRect(QPoint(int(std::floor(logical.left() * ratio)),
                        int(std::floor(logical.top() * ratio))),
                 QPoint(int(std::ceil((logical.right() + 1) * ratio)) - 1,
                        int(std::ceil((logical.bottom() + 1) * ratio)) - 1))
        .intersected(bitmap_.rect());
}

void ImageView::setDescriber(std::function<QString()> describer) {
    describer_ = std::move(describer);
    describeLater_.stop();
    describe();
}

void ImageView::describe() {
    const QString description = describer_ ? describer_() : QString();
    sinceDescribed_.start();
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
    }
}

void ImageView::Update() {
    if (pending_.isEmpty() || !isVisible()) {
        return;
    }
    if (!writer_) {
        // A logical pixel more on each side: the toolkit rounds the repaint's edges to device
        // pixels each on its own.
        repaint(toLogical(pending_).adjusted(-1, -1, 1, 1));
        return;
    }
    // Until the window is on the screen, its first paint covers it all.
    if (windowHandle() != nullptr && windowHandle()->isExposed()) {
        writer_->put(winId(), bitmap_, pending_);
        for (const QRect& edge : focusEdges()) {
            writer_->put(winId(), focusFrame_, edge.intersected(pending_));
        }
        pending_ = QRect();
    }
}

// The focus colour, kept 3:1 against the pictures' white sky and black ground alike.
QColor ImageView::focusFrameColour() const {
    return legibleColour(FocusStyle::focusColour(palette()), {Qt::white, Qt::black},
                         graphicContrast);
}

QList<QRect> ImageView::focusEdges() const {
    // The writer's frame is made when the focus comes, for the bitmap of that time.
    if (!hasFocus() || (writer_ && focusFrame_.size() != bitmap_.size())) {
        return {};
    }
    const int w =
        std::max(1, int(std::lround(FocusStyle::frameWidth * bitmap_.devicePixelRatio())));
    const QRect all = bitmap_.rect();
    return {QRect(all.left(), all.top(), all.width(), w),
            QRect(all.left(), all.bottom() - w + 1, all.width(), w),
            QRect(all.left(), all.top(), w, all.height()),
            QRect(all.right() - w + 1, all.top(), w, all.height())};
}

void ImageView::focusInEvent(QFocusEvent* event) {
    if (writer_) {
        focusFrame_ = QImage(bitmap_.size(), QImage::Format_RGB32);
        focusFrame_.fill(focusFrameColour());
    }
    pending_ = bitmap_.rect();
    update();
    QWidget::focusInEvent(event);
}

void ImageView::focusOutEvent(QFocusEvent* event) {
    pending_ = bitmap_.rect();
    update();
    QWidget::focusOutEvent(event);
    focusFrame_ = QImage();
}

void ImageView::paintEvent(QPaintEvent* event) {
    const QRegion region = event->region();
    // At a fractional scale factor the widget may cover a device column or row more than the
    // bitmap where it lies between device pixels: that strip is white, never what lay there
    // before.
    const qreal ratio = bitmap_.devicePixelRatio();
    const QSize covered(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    const QRect rightStrip(QPoint(bitmap_.width(), 0),
                           QPoint(covered.width() - 1, covered.height() - 1));
    const QRect bottomStrip(QPoint(0, bitmap_.height()),
                            QPoint(bitmap_.width() - 1, covered.height() - 1));
    if (writer_) {
        for (const QRect& r : region) {
            writer_->put(winId(), bitmap_, toPixels(r));
        }
        writer_->clear(winId(), rightStrip);
        writer_->clear(winId(), bottomStrip);
        for (const QRect& edge : focusEdges()) {
            writer_->put(winId(), focusFrame_, edge);
        }
    } else {
        // The bitmap's pixels lie one to one on device pixels, from the one nearest the widget's
        // corner. At a fractional scale factor that corner falls between device pixels: drawn
        // through the painter's scaling, the bitmap would begin half a pixel off, and whether
        // its last column or row is painted would depend on each repaint's rounding.
        QPainter painter(this);
        const QPointF corner = painter.deviceTransform().map(QPointF(0, 0));
        const QPointF shift(std::round(corner.x()) - corner.x(),
                            std::round(corner.y()) - corner.y());
        for (const QRect& r : region) {
            const QRectF pixels = toPixels(r.adjusted(-1, -1, 1, 1));
            const QRectF target((pixels.x() + shift.x()) / ratio, (pixels.y() + shift.y()) / ratio,
                                pixels.width() / ratio, pixels.height() / ratio);
            painter.drawImage(target, bitmap_, pixels);
        }
        for (const QRect& strip : {rightStrip, bottomStrip}) {
            if (!strip.isEmpty()) {
                painter.fillRect(QRectF((strip.x() + shift.x()) / ratio,
                                        (strip.y() + shift.y()) / ratio, strip.width() / ratio,
                                        strip.height() / ratio),
                                 Qt::white);
            }
        }
        for (const QRect& edge : focusEdges()) {
            painter.fillRect(QRectF((edge.x() + shift.x()) / ratio, (edge.y() + shift.y()) / ratio,
                                    edge.width() / ratio, edge.height() / ratio),
                             focusFrameColour());
        }
    }
    if (region.contains(toLogical(pending_))) {
        pending_ = QRect();
    }
}

// The blue of a picture's frame.
namespace {
const QColor frameBlue(0, 0, 255);
} // namespace

PictureFrame::PictureFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    mendColour();
}

// The frame stands out against the window round it, against what the style paints beside it, and
// against the white sky inside.
void PictureFrame::mendColour() {
    colour_ = legibleColour(
        frameBlue, {palette().color(QPalette::Window), groundColour(), Qt::white}, graphicContrast);
}

QColor PictureFrame::groundColour() const {
    const QPoint beside = mapTo(window(), QPoint(-1, height() / 2));
    if (!isVisible() || beside.x() < 0 || !visibleRegion().contains(QPoint(0, height() / 2))) {
        return palette().color(QPalette::Window);
    }
    return window()->grab(QRect(beside, QSize(1, 1))).toImage().pixelColor(0, 0);
}

void PictureFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        mendColour();
        update();
    }
    QWidget::changeEvent(event);
}

// What lies beside the frame is known once the window has laid it out and can paint it.
void PictureFrame::showEvent(QShowEvent* event) {
    QTimer::singleShot(0, this, [this] {
        mendColour();
        update();
    });
    QWidget::showEvent(event);
}

void PictureFrame::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), colour_);
}

StaticText::StaticText(QWidget* parent) : QLabel(parent) {}

void StaticText::click() {
    if (onClick) {
        onClick();
    }
}

void StaticText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        click();
    }
    QLabel::mouseReleaseEvent(event);
}

NumbersTable::NumbersTable(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent) {}

void NumbersTable::setMarkedRow(int row) {
    if (row == markedRow_) {
        return;
    }
    const int before = markedRow_;
    markedRow_ = row;
    // Assistive technology hears that the selection moved: off the cells of the row marked
    // before, onto those of the new one, and within the table.
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* table = interface != nullptr ? interface->tableInterface() : nullptr;
    if (table == nullptr) {
        return;
    }
    for (const auto& [marked, event] : {std::pair{before, QAccessible::SelectionRemove},
                                        std::pair{row, QAccessible::SelectionAdd}}) {
        for (int column = 0; marked >= 0 && column < table->columnCount(); ++column) {
            if (QAccessibleInterface* cell = table->cellAt(marked, column)) {
                QAccessibleEvent changed(cell, event);
                QAccessible::updateAccessibility(&changed);
            }
        }
    }
    QAccessibleEvent within(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&within);
}

namespace {

constexpr int wrappedFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

QRect WrappingButton::textRoom() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

bool WrappingButton::wraps() const {
    return fontMetrics().size(Qt::TextShowMnemonic, text()).width() > textRoom().width();
}

bool WrappingButton::event(QEvent* event) {
    const bool handled = QPushButton::event(event);
    const bool polished = testAttribute(Qt::WA_WState_Polished);
    if (event->type() == QEvent::Polish || (polished && (event->type() == QEvent::FontChange ||
                                                         event->type() == QEvent::StyleChange))) {
        fitHeight();
    }
    return handled;
}

void WrappingButton::fitHeight() {
    if (placedHeight_ == 0) {
        placedHeight_ = height();
    }
    int lack = 0;
    if (wraps()) {
        const QRect room = textRoom();
        const int needed =
            fontMetrics()
                .boundingRect(QRect(0, 0, room.width(), 100000), wrappedFlags, text())
                .height();
        lack = std::max(0, needed - (room.height() - (height() - placedHeight_)));
    }
    resize(width(), placedHeight_ + lack);
}

void WrappingButton::paintEvent(QPaintEvent* event) {
    if (!wraps()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(textRoom(), wrappedFlags, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}
