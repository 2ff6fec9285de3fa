/*
 * Runs animation frames inside an ordinary call and holds back the window's close while they last.
 * A page's roll registers a scope in the window's list, hands its callbacks to the shared frame
 * loop, and paces and handles events between showing a frame and erasing it. Stopping sets a flag
 * that the loop reads after the erase, so no frame is cut off midway.
 */
#include "gui/roll.h"

#include "gui/widgets.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QWidget>

#include <algorithm>

Rolls::Scope::Scope(Rolls& rolls, bool stoppable) : rolls_(rolls), stoppable_(stoppable) {
    rolls_.running_.push_back(this);
}

Rolls::Scope::~Scope() {
    auto& running = rolls_.running_;
    running.erase(std::find(running.begin(), running.end(), this));
    if (running.empty() && rolls_.closeRequested_) {
        // Queued, so that the window does not close inside this destructor, with the roll's
        // callers still on the stack.
        rolls_.closeRequested_ = false;
        QMetaObject::invokeMethod(&rolls_.window_, &QWidget::close, Qt::QueuedConnection);
    }
}

bool Rolls::mayClose() {
    if (running_.empty()) {
        return true;
    }
    closeRequested_ = true;
    return false;
}

void runRoll(const RollFrames& frames, const std::function<bool()>& stopped) {
    while (frames.draw()) {
        frames.show();
        frames.wait();
        frames.erase();
        if (stopped && stopped()) {
            return;
        }
    }
}

void FramePacer::wait(std::chrono::microseconds frameTime) {
    const Clock::time_point now = Clock::now();
    // With 20 ms frames and the last one due at 100, arriving at 118 moves the deadline to 120 and
    // waits 2 ms; arriving at 125 is over a frame late, so the deadline becomes 145.
    if (!due_ || now > *due_ + frameTime) {
        due_ = now;
    }
    *due_ += frameTime;
    const auto left = std::chrono::round<std::chrono::milliseconds>(*due_ - now);
    if (left.count() > 0) {
        pauseThread(left);
    }
}

PageRoll::PageRoll(Rolls& rolls, QWidget& page, QPushButton& button, Captions captions)
    : QObject(&page), rolls_(rolls), button_(button), captions_(std::move(captions)) {
    page.installEventFilter(this);
    showCaptions(false);
}

bool PageRoll::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && rolling() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        stop();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PageRoll::stop() {
    if (scope_ != nullptr) {
        scope_->stop();
    }
}

void PageRoll::showCaptions(bool rolling) {
    button_.setText(rolling ? captions_.stop : captions_.roll);
    if (auto* wrapping = qobject_cast<WrappingButton*>(&button_)) {
        wrapping->fitHeight();
    }
    // An empty name leaves the button's accessible name untouched.
    const QString& name = rolling ? captions_.stopName : captions_.rollName;
    if (!name.isEmpty()) {
        button_.setAccessibleName(name);
    }
}

bool PageRoll::run(ImageView& picture, const std::function<void()>& begin,
                   const std::function<bool()>& draw, const std::function<void()>& erase,
                   const std::function<std::chrono::microseconds()>& frameTime) {
    Rolls::Scope scope(rolls_, true);
    scope_ = &scope;
    showCaptions(true);
    // Declared after the scope, so it runs first, on an exception too: the pointer is cleared
    // before the scope it points to is gone.
    const auto ended = qScopeGuard([this] {
        scope_ = nullptr;
        showCaptions(false);
    });
    begin();
    FramePacer pacer;
    runRoll({draw, [&picture] { picture.Update(); },
             [&] {
                 pacer.wait(frameTime());
                 QApplication::processEvents();
             },
             erase},
            [&scope] { return scope.stopping(); });
    return !scope.stopping();
}
