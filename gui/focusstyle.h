// The program's style: the desktop's own, with a keyboard focus that is plain to see. The control
// that has the focus (a button, a field, the spin box, the slider, the check box, a memo or the
// current tab of the tab row) wears a frame two pixels wide in a colour that stands out at least
// 3:1 against the window, the fields and the buttons of the palette in use, from the moment it has
// the focus, keyboard or not. Without the focus every control looks as the desktop's style draws
// it, but for the memos' frame, which is a pixel wider to leave room for the focus frame.
#pragma once

#include <QPalette>
#include <QProxyStyle>

class FocusStyle : public QProxyStyle {
    Q_OBJECT
public:
    FocusStyle();

    // The focus frame's width, in the window's pixels.
    static constexpr int frameWidth = 2;
    // The focus frame's colour on widgets of `palette`: the palette's highlight, darkened or
    // lightened as far as it takes.
    static QColor focusColour(const QPalette& palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Makes FocusStyle the application's style, unless it is already.
void useFocusStyle();
