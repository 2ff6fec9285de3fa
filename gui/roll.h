// Rolling animations. A roll runs inside its click handler and lets the window handle its events
// between frames, so rolls nest: a click during a roll runs that action, another roll included,
// before the interrupted frame goes on. `Rolls` keeps count of the rolls of one window and carries
// out a close once none is left running; `runRoll` is the
// one frame loop that every animation of the program goes through, and `PageRoll` drives the
// rolls of the pages beyond the first two.
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class ImageView;
class QPushButton;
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
    // What the window's close event asks, once it has asked the rolls that can be stopped to stop:
    // true when the window may close at once. Otherwise the window is closed from the event loop
    // once the last roll has ended.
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

// Paces a roll: each frame ends one frame time after the one before, however long its drawing
// took, so that a roll lasts as long at every scale. After a nested action held the roll up, the
// pace starts afresh rather than catching up.
class FramePacer {
public:
    void wait(std::chrono::microseconds frameTime);

private:
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> due_;
};

// The roll of a page beyond the first two: one that can be stopped, by its button (which says
// "Stop" while the roll runs), by Escape on the page that no control takes, or by the window's
// close.
// Its frames are paced by deadline and the window's events handled between them; its picture
// describes itself as it changes, at most every quarter second.
class PageRoll : public QObject {
public:
    // The button's text and, where it has one, its accessible name, at rest and while rolling.
    struct Captions {
        QString roll;
        QString stop;
        QString rollName;
        QString stopName;
    };

    PageRoll(Rolls& rolls, QWidget& page, QPushButton& button, Captions captions);

    bool rolling() const { return scope_ != nullptr; }
    // Asks the roll, if one runs, to stop at its next frame.
    void stop();

    // Once the roll counts as running, carries out `begin`, then shows the frames that `draw`
    // draws in `picture` (false when none is left), each one `frameTime()` after the one before,
    // erasing what moves between them; true when the roll ran to its end, false when it was
    // stopped.
    bool run(ImageView& picture, const std::function<void()>& begin,
             const std::function<bool()>& draw, const std::function<void()>& erase,
             const std::function<std::chrono::microseconds()>& frameTime);

protected:
    // Escape that no control on the page took stops the roll.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCaptions(bool rolling);

    Rolls& rolls_;
    QPushButton& button_;
    Captions captions_;
    Rolls::Scope* scope_ = nullptr;
};
