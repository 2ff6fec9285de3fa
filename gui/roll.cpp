#include "gui/roll.h"

#include <QMetaObject>
#include <QWidget>

#include <algorithm>

Rolls::Scope::Scope(Rolls& rolls, bool stoppable) : rolls_(rolls), stoppable_(stoppable) {
    rolls_.running_.push_back(this);
}

Rolls::Scope::~Scope() {
    auto& running = rolls_.running_;
    running.erase(std::find(running.begin(), running.end(), this));
    if (running.empty() && rolls_.closeRequested_) {
        rolls_.closeRequested_ = false;
        QMetaObject::invokeMethod(&rolls_.window_, &QWidget::close, Qt::QueuedConnection);
    }
}

void Rolls::stopAll() {
    for (Scope* scope : running_) {
        scope->stopping_ = scope->stoppable_;
    }
}

bool Rolls::mayClose() {
    if (running_.empty()) {
        return true;
    }
    closeRequested_ = true;
    stopAll();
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
