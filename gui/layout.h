// What every page's layout uses: the window's fonts, the placing of named controls at their
// positions inside the parent's client area, and the picture's size and frame.
#pragma once

#include "gui/widgets.h"

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <algorithm>

inline QFont windowFont(int pixelSize) {
    QFont font;
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial"});
    font.setPixelSize(pixelSize);
    return font;
}

template <class Widget>
Widget* place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A memo in `font` (the parent's without one). Its text comes last, once its width, scroll bar and
// font are set: a paragraph is laid out as soon as it is set, and again at every change of these.
inline QPlainTextEdit* memo(QWidget* parent, const char* name, int left, int top, int width,
                            int height, const QString& text, bool scrollBar,
                            const QFont& font = QFont()) {
    auto* edit = place(new QPlainTextEdit(parent), name, left, top, width, height);
    if (font.resolveMask() != 0) {
        edit->setFont(font);
    }
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setTabChangesFocus(true);
    edit->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setPlainText(text);
    return edit;
}

// The wheels' violet.
inline const QColor wheelViolet(128, 0, 255);

// Every page's picture, in the window's pixels, and the blue frame round it.
inline constexpr int pictureWidth = 585;
inline constexpr int pictureHeight = 193;
inline constexpr int pictureFrame = 8;

// The blue frame round a page's picture, 8 pixels on every side.
inline PictureFrame* bluePanel(QWidget* parent, const char* name) {
    return place(new PictureFrame(parent), name, 160, 232, pictureWidth + 2 * pictureFrame,
                 pictureHeight + 2 * pictureFrame);
}

inline QLabel* label(QWidget* parent, const char* name, int left, int top, int width, int height,
                     const QString& caption) {
    auto* l = place(new QLabel(caption, parent), name, left, top, width, height);
    l->setFont(windowFont(13));
    return l;
}

// The width of `label`'s text on one line.
inline int textWidth(const QLabel* label) {
    return label->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), 0, label->text()).width();
}

// Gives `label`'s text the width it lacks by moving `field`, the control on its right, further
// right, no further than `right`, the edge of their column.
inline void widenBeforeField(QLabel* label, QWidget* field, int right) {
    const int lack = std::min(textWidth(label) - label->contentsRect().width(),
                              right - field->geometry().right() - 1);
    if (lack > 0) {
        label->resize(label->width() + lack, label->height());
        field->move(field->x() + lack, field->y());
    }
}

// Where the style draws `box`'s title, in the box.
inline QRect titleRect(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    }
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        box);
}
