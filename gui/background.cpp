/*
 * Runs work on a thread of its own and brings the outcome back to the receiver's thread by a
 * queued call. Each start or cancel raises the generation, and an answer from an older one is
 * dropped.
 */
#include "gui/background.h"

#include "core/stopping.h"

#include <QMetaObject>

#include <utility>

Background::~Background() {
    // All are asked to stop first, so that they wind down together while the list's destruction
    // joins them in turn.
    for (std::jthread& thread : threads_) {
        thread.request_stop();
    }
}

void Background::start(std::function<void()> work, Answer answer) {
    cancel();
    const std::uint64_t generation = generation_;
    busy_ = true;
    // The work carries this iterator to ended(); in a list it stays valid while other threads come
    // and go.
    threads_.emplace_front();
    const auto thread = threads_.begin();
    QObject* const receiver = &receiver_;
    *thread = std::jthread([this, receiver, thread, generation, work = std::move(work),
                            answer = std::move(answer)](std::stop_token token) {
        std::exception_ptr failure;
        bool stopped = false;
        try {
            const StopScope scope(token);
            work();
        } catch (const Stopped&) {
            stopped = true;
        } catch (...) {
            failure = std::current_exception();
        }
        // The receiver's thread joins this one; the call is dropped if the receiver is gone
        // first, and then the destructor joins it.
        QMetaObject::invokeMethod(
            receiver,
            [this, thread, generation, stopped, failure, answer] {
                ended(thread);
                // busy_ is left alone here, as it may already belong to a newer run.
                if (stopped || generation != generation_) {
                    return;
                }
                busy_ = false;
                answer(failure);
            },
            Qt::QueuedConnection);
    });
}

void Background::cancel() {
    ++generation_;
    busy_ = false;
    if (!threads_.empty()) {
        // Older threads were already asked to stop when a newer one was started.
        threads_.front().request_stop();
    }
}

void Background::ended(std::list<std::jthread>::iterator thread) {
    thread->join();
    threads_.erase(thread);
}
