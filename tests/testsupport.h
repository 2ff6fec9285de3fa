// What the window tests share: a form ready to use, and a catcher that answers the modal boxes
// a handler shows, recording what they said.
#pragma once

#include "app/U_Bumpwalk.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <memory>

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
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
            boxes.push_back(
                {box->windowTitle(), box->text(), box->icon(), int(box->buttons().size())});
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }
    std::vector<ShownBox> boxes;

private:
    QTimer timer_;
};

// Takes the place of the browser: records the addresses the desktop was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

inline std::unique_ptr<TForm1> makeForm() {
    auto form = std::make_unique<TForm1>();
    form->setFramePause(std::chrono::milliseconds(0));
    form->show();
    return form;
}

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb violet = qRgb(128, 0, 255);

// The bitmap's pixel, as an opaque colour.
inline QRgb at(const TForm1& form, int x, int y) {
    return form.Image1->bitmap().pixel(x, y) | 0xff000000u;
}

inline QStringList memoLines(const QPlainTextEdit* memo) {
    return memo->toPlainText().split('\n');
}
