#include "gui/focusstyle.h"

#include "gui/colours.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace {

// A memo: a scrolled text that the keyboard reaches. Its frame carries the focus frame, since its
// viewport covers all but the frame.
bool isMemo(const QWidget* widget) {
    return qobject_cast<const QAbstractScrollArea*>(widget) != nullptr &&
           (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// Whether the element is drawn for the widget that has the focus itself: a widget whose focus
// is another's (the spin box's text field) shows none.
bool showsFocus(const QStyleOption* option, const QWidget* widget) {
    return (option->state & QStyle::State_HasFocus) != 0 && widget != nullptr &&
           widget->focusProxy() == nullptr;
}

// The base style draws the element as if it had no focus: its own focus marks, a pixel wide and
// in some styles only after a key was pressed, give way to the frame.
template <class Option, class Draw> void drawWithoutFocus(const QStyleOption* option, Draw draw) {
    if (const auto* typed = qstyleoption_cast<const Option*>(option)) {
        Option copy(*typed);
        copy.state &= ~QStyle::State_HasFocus;
        draw(&copy);
    } else {
        draw(option);
    }
}

// A band `width` wide along the inside of `rect`.
void fillBand(QPainter* painter, const QRect& rect, int width, const QBrush& brush) {
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), brush);
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), brush);
    painter->fillRect(QRect(rect.left(), rect.top(), width, rect.height()), brush);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), brush);
}

void drawFocusFrame(QPainter* painter, const QRect& rect, const QPalette& palette) {
    fillBand(painter, rect, FocusStyle::frameWidth, FocusStyle::focusColour(palette));
}

} // namespace

FocusStyle::FocusStyle() = default;

QColor FocusStyle::focusColour(const QPalette& palette) {
    // The frame lies on the control's outline (the window colour darkened, as the desktop's
    // styles draw it), on its face and on the window beside it. Best with room to spare for the
    // shades of a face's gradient, and standing out from a slider's highlighted groove and its
    // darker edge too; at least 3:1 against all but the groove where a control's own background
    // is fixed apart from the window's (the cream log on a dark desktop).
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    const QColor button = palette.color(QPalette::Button);
    const QColor outline = window.darker(140);
    const QColor highlight = palette.color(QPalette::Highlight);
    if (const auto best = nearestLegible(highlight, {{window, textContrast},
                                                     {base, textContrast},
                                                     {button, textContrast},
                                                     {outline, textContrast},
                                                     {highlight, graphicContrast},
                                                     {highlight.darker(140), graphicContrast}})) {
        return *best;
    }
    return legibleColour(highlight, {window, base, button, outline}, graphicContrast);
}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_FrameFocusRect:
        drawFocusFrame(painter, option->rect, option->palette);
        return;
    case PE_PanelLineEdit:
        drawWithoutFocus<QStyleOptionFrame>(option, [&](const QStyleOption* o) {
            QProxyStyle::drawPrimitive(element, o, painter, widget);
        });
        if (showsFocus(option, widget)) {
            drawFocusFrame(painter, option->rect, option->palette);
        }
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const auto base = [&](const QStyleOption* o) {
        QProxyStyle::drawControl(element, o, painter, widget);
    };
    switch (element) {
    case CE_PushButton:
    case CE_CheckBox:
        drawWithoutFocus<QStyleOptionButton>(option, base);
        break;
    case CE_TabBarTab:
        drawWithoutFocus<QStyleOptionTab>(option, base);
        if (showsFocus(option, widget)) {
            // Inside the tab, clear of the outline that joins it to its page.
            drawFocusFrame(painter, option->rect.adjusted(2, 2, -2, 0), option->palette);
        }
        return;
    case CE_ShapedFrame:
        if (!isMemo(widget)) {
            base(option);
            return;
        }
        // The band that the wider frame adds is the memo's own background.
        fillBand(painter, option->rect, pixelMetric(PM_DefaultFrameWidth, option, widget),
                 option->palette.base());
        drawWithoutFocus<QStyleOptionFrame>(option, base);
        break;
    default:
        base(option);
        return;
    }
    if (showsFocus(option, widget)) {
        drawFocusFrame(painter, option->rect, option->palette);
    }
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto base = [&](const QStyleOption* o) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o),
                                        painter, widget);
    };
    switch (control) {
    case CC_SpinBox:
        drawWithoutFocus<QStyleOptionSpinBox>(option, base);
        break;
    case CC_Slider:
        drawWithoutFocus<QStyleOptionSlider>(option, base);
        break;
    case CC_ComboBox:
        drawWithoutFocus<QStyleOptionComboBox>(option, base);
        break;
    default:
        base(option);
        return;
    }
    if (showsFocus(option, widget)) {
        drawFocusFrame(painter, option->rect, option->palette);
    }
}

int FocusStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric == PM_DefaultFrameWidth && isMemo(widget)) {
        return std::max(value, frameWidth);
    }
    return value;
}

void useFocusStyle() {
    if (qobject_cast<FocusStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new FocusStyle);
    }
}
