// Rolling animations. A roll runs inside its click handler and lets the window handle its events
// between frames, so rolls nest: a click during a roll runs that action, another roll included,
// before the interrupted frame goes on. `Rolls` keeps count of the rolls of one window, stops the
// ones that can be stopped and carries out a close once none is left running; `runRoll` is the
// one frame loop that every animation of the program goes through.
#pragma once

#include <functional>
#include <vector>

class QWidget;

class Rolls {
public:
    // While alive, counts as a running roll. A stoppable roll ends at its next frame once asked
    // to stop; the others run to their end.
    class Scope {
    public:
        Scope(Rolls& rolls, bool stoppable);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        bool stopping() const { return stopping_; }
        // Asks this roll alone to stop at its next frame, when it can be stopped.
        void stop() { stopping_ = stoppable_; }

    private:
        friend class Rolls;
        Rolls& rolls_;
        bool stoppable_;
        bool stopping_ = false;
    };

    explicit Rolls(QWidget& window) : window_(window) {}

    // How many rolls are running, nested ones included.
    int depth() const { return int(running_.size()); }
    // Asks every stoppable roll that is running now to stop.
    void stopAll();
    // What the window's close event asks: true when the window may close at once. Otherwise every
    // stoppable roll is stopped and the window is closed from the event loop once the last roll
    // has ended.
    bool mayClose();

private:
    QWidget& window_;
    std::vector<Scope*> running_;
    bool closeRequested_ = false;
};

// The steps of one frame: draw it (false when the roll has no frame left), put it where it is
// seen, let time pass, erase what moves.
struct RollFrames {
    std::function<bool()> draw;
    std::function<void()> show;
    std::function<void()> wait;
    std::function<void()> erase;
};

// Frame after frame until `draw` finds none left or `stopped` says so after a frame.
void runRoll(const RollFrames& frames, const std::function<bool()>& stopped = {});
