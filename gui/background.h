// Work that would hold up the window, done on a thread of its own: one piece of work at a time
// counts, the newest; starting another asks the one before to stop and drops its answer. The
// answer comes back to the window's thread as a queued call on the receiver, so that whatever
// the work takes, the window goes on handling its events.
#pragma once

#include <QObject>

#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <thread>

class Background {
public:
    // What the work gives on the window's thread: nothing when it finished, the exception that
    // it threw otherwise.
    using Answer = std::function<void(std::exception_ptr failure)>;

    explicit Background(QObject& receiver) : receiver_(receiver) {}
    // Asks every thread still running to stop and waits for them: they stop within one
    // evaluation of a formula.
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    // Runs `work` on a thread of its own, its computations stoppable (core/stopping.h), after
    // asking the work before, if any, to stop. `answer` is called on the receiver's thread once
    // the work has ended, unless newer work was started or cancel() was called meanwhile, and
    // never for work that was stopped.
    void start(std::function<void()> work, Answer answer);
    // Asks the newest work to stop; its answer is dropped.
    void cancel();
    // Whether the newest work is still running.
    bool busy() const { return busy_; }
    // Counts every start and every cancel: an answer is taken only from the work of the count.
    std::uint64_t generation() const { return generation_; }

private:
    void ended(std::list<std::jthread>::iterator thread);

    QObject& receiver_;
    std::list<std::jthread> threads_;
    std::uint64_t generation_ = 0;
    bool busy_ = false;
};
