// What the window tests share: a form ready to use, a catcher that answers the modal boxes a
// handler shows, recording what they said, and a watcher of the frames of a roll.
#pragma once

#include "app/U_Bumpwalk.h"
#include "gui/messages.h"
#include "pages/roadswheelspage.h"
#include "pages/wheelspage.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
    QSize size;
};

// While alive, closes every message box that opens, with its OK button, and records it.
class BoxCatcher {
public:
    BoxCatcher() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            boxes.push_back({box->windowTitle(), box->text(), box->icon(),
                             int(box->buttons().size()), box->textFormat(), box->size()});
            if (inspect) {
                inspect(box);
            }
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }
    std::vector<ShownBox> boxes;
    // Called with each box while it is on the screen, before it is closed.
    std::function<void(QMessageBox*)> inspect;

private:
    QTimer timer_;
};

// While alive, takes the place of the browser: records the addresses the desktop was asked to
// open.
class UrlRecorder {
public:
    UrlRecorder() {
        setWebPageOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    ~UrlRecorder() { setWebPageOpener({}); }
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;
    QList<QUrl> opened;
};

// Calls `onFrame` with the frame's index between the frames of a roll: it runs while the roll
// handles pending events, after the frame's wheel was drawn and before it is erased.
class FrameWatcher {
public:
    explicit FrameWatcher(std::function<void(int)> onFrame) : onFrame_(std::move(onFrame)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { onFrame_(frame_++); });
        timer_.start();
    }
    int frames() const { return frame_; }

private:
    QTimer timer_;
    std::function<void(int)> onFrame_;
    int frame_ = 0;
};

inline std::unique_ptr<TForm1> makeForm() {
    auto form = std::make_unique<TForm1>();
    form->setFramePause(std::chrono::milliseconds(0));
    // The third page's rolls as fast as its slider goes: no pause.
    form->TabSheet3->SpeedBar->setValue(form->TabSheet3->SpeedBar->minimum());
    // The fourth page's rolls without a pause between frames.
    form->TabSheet4->setFramePause(std::chrono::milliseconds(0));
    form->show();
    return form;
}

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb violet = qRgb(128, 0, 255);
const QRgb cutRed = qRgb(255, 0, 0);

// The bitmap's pixel, as an opaque colour.
inline QRgb at(const TForm1& form, int x, int y) {
    return form.Image1->bitmap().pixel(x, y) | 0xff000000u;
}

// The third page's bitmap pixel, as an opaque colour.
inline QRgb wheelsAt(const TForm1& form, int x, int y) {
    return form.TabSheet3->Image3->bitmap().pixel(x, y) | 0xff000000u;
}

// Whether `text` is the error box's text for a file that could not be saved at `path`: its name
// and the system's reason, whose words differ between systems.
inline bool isSaveFailure(const QString& text, const QString& path) {
    const QString start = "Cannot save " + QDir::toNativeSeparators(path) + ": ";
    return text.startsWith(start) && text.endsWith('.') && text.size() > start.size() + 1;
}

inline QStringList memoLines(const QPlainTextEdit* memo) {
    return memo->toPlainText().split('\n');
}
