// What the window tests share: a form ready to use, a catcher that answers the modal boxes a
// handler shows, recording what they said, a watcher of the frames of a roll, settings of their
// own, and a disk that fills after a given number of bytes.
#pragma once

#include "app/startup.h"
#include "gui/savefile.h"
#include "pages/roadswheels/roadswheelspage.h"
#include "pages/wheels/wheelspage.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

// The program's settings go to a folder that lives as long as the test program, never to the
// user's own.
inline void keepSettingsApart() {
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}
Q_COREAPP_STARTUP_FUNCTION(keepSettingsApart)

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
    QSize size;
};

// While alive, closes every message box as it opens, with its OK button, and records it.
class BoxCatcher : public QObject {
public:
    BoxCatcher() { qApp->installEventFilter(this); }
    std::vector<ShownBox> boxes;
    // Called with each box while it is on the screen, before it is closed.
    std::function<void(QMessageBox*)> inspect;

protected:
    // The box has been laid out and shown when it tells its parent.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::ShowToParent) {
            boxes.push_back({box->windowTitle(), box->text(), box->icon(),
                             int(box->buttons().size()), box->textFormat(), box->size()});
            if (inspect) {
                inspect(box);
            }
            box->button(QMessageBox::Ok)->click();
        }
        return QObject::eventFilter(watched, event);
    }
};

// A message box open over the program's window, if one is.
inline QMessageBox* openBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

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

// While alive, every save fails as on a full disk once `bytes` bytes of it went to the file.
class SavedBytesLimit {
public:
    explicit SavedBytesLimit(qint64 bytes) { limitSavedBytes(bytes); }
    ~SavedBytesLimit() { limitSavedBytes(std::nullopt); }
    SavedBytesLimit(const SavedBytesLimit&) = delete;
    SavedBytesLimit& operator=(const SavedBytesLimit&) = delete;
};

// The bytes of the file at `path`; none when there is no such file.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything in `folder`, hidden and temporary files too.
inline QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The window as the program opens it, its rolls without a pause.
inline std::unique_ptr<TForm1> makeForm() {
    auto form = openProgramWindow();
    form->setFramePause(std::chrono::milliseconds(0));
    // The third and fourth pages' rolls without a pause; the pages are built only when first
    // shown or asked for.
    for (Page* page : form->pages()) {
        if (auto* wheels = dynamic_cast<WheelsPage*>(page)) {
            wheels->setFrameTime(std::chrono::microseconds(0));
        } else if (auto* roadsWheels = dynamic_cast<RoadsWheelsPage*>(page)) {
            roadsWheels->setFrameTime(std::chrono::microseconds(0));
        }
    }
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
    return form.page<WheelsPage>()->Image3->bitmap().pixel(x, y) | 0xff000000u;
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

// Everything on the fourth page that a failed action must leave as it was.
struct PageState {
    QStringList fields;
    int example = 0;
    int periods = 0;
    QString results;
    QImage picture;
    QString description;
    std::uint64_t drawings = 0;
    bool operator==(const PageState&) const = default;
};

inline PageState stateOf(TForm1& form) {
    const RoadsWheelsPage& p = *form.page<RoadsWheelsPage>();
    return {{p.RoadEdt->text(), p.PeriodEdt->text(), p.WheelEdt->text()},
            p.ExamplesCmb->currentIndex(),
            p.PeriodsEdt->value(),
            p.ResultsMemo->toPlainText(),
            p.Image4->bitmap().copy(),
            p.Image4->accessibleDescription(),
            p.scene().drawings()};
}
