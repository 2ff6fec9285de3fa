/*
 * Renders a roll into an animated GIF on a worker thread while the calling thread runs the
 * progress dialog. gifTimeline first picks the frames and their delays; the worker then draws and
 * writes them one by one through runRoll, telling the dialog's loop of its progress through
 * atomics and the event dispatcher's wake-up. A cancel or an exception ends the worker early, and
 * the file is committed only after the join, when neither has happened.
 */
#include "gui/gifroll.h"

#include "gui/export.h"
#include "gui/messages.h"
#include "gui/roll.h"
#include "gui/savefile.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace {

using std::chrono::microseconds;

// Viewers keep a GIF frame's delay from 2 hundredths of a second on; many show a shorter one as
// a tenth.
constexpr int gifShortestDelay = 2;
constexpr microseconds gifDelayUnit{10000};
// The animation's last picture, the finished roll, stays for a second.
constexpr int gifLastDelay = 100;
// A shorter export ends before its progress dialog would show.
constexpr int gifProgressShownAfterMs = 500;

} // namespace

GifTimeline gifTimeline(int frames, microseconds frameTime) {
    GifTimeline timeline;
    const auto shortest = gifShortestDelay * gifDelayUnit;
    const microseconds frame = std::max(frameTime, microseconds(1));
    // Rounds up: frames of 16 ms need a step of 2 to fill the shortest delay of 20 ms.
    const int step = std::max(1, int((shortest + frame - microseconds(1)) / frame));
    const int last = std::max(frames, 1) - 1;
    // Stops once less than a whole step is left, so that the last frame follows no sooner than the
    // others: 10 frames at step 2 show 0, 2, 4, 6 and 9, not 8.
    for (int f = 0; f + step <= last; f += step) {
        timeline.shown.push_back(f);
    }
    timeline.shown.push_back(last);
    long long played = 0;
    for (std::size_t k = 0; k < timeline.shown.size(); ++k) {
        const int next = k + 1 < timeline.shown.size() ? timeline.shown[k + 1] : last + 1;
        // Rounds the end time from the start, not each delay, so that errors do not add up: ends
        // at 32, 64 and 96 ms become 3, 6 and 10, the delays 3, 3 and 4.
        const long long ends = (next * frame + gifDelayUnit / 2) / gifDelayUnit;
        timeline.delays.push_back(std::max(gifShortestDelay, int(ends - played)));
        played += timeline.delays.back();
    }
    return timeline;
}

void saveRollGif(QWidget* parent, const QString& path, const GifRollFrames& roll) {
    const GifTimeline timeline = gifTimeline(roll.frames, roll.frameTime);
    SaveFile file(path);
    GifWriter gif(file, path, roll.picture.size(), roll.palette);
    QProgressDialog progress(QCoreApplication::translate("GifRoll", "Rendering the roll…"),
                             QCoreApplication::translate("GifRoll", "Cancel"), 0,
                             int(timeline.shown.size()), parent);
    progress.setWindowTitle(programTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(gifProgressShownAfterMs);
    // The frames are drawn and written on a thread of their own, so that a wheel slow to draw
    // holds up neither the dialog nor the window; this thread follows it.
    QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance();
    std::atomic<std::size_t> written{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> ended{false};
    std::exception_ptr failure;
    std::jthread renderer([&] {
        try {
            std::size_t k = 0;
            runRoll({[&] {
                         if (k == timeline.shown.size()) {
                             return false;
                         }
                         roll.draw(timeline.shown[k]);
                         return true;
                     },
                     [&] { gif.addFrame(roll.picture, timeline.delays[k]); },
                     [&] {
                         // Stores the index of the picture just written, not the count, so the
                         // dialog stays below its maximum, where QProgressDialog would reset and
                         // hide, until the finished roll is written too.
                         written = k++;
                         dispatcher->wakeUp();
                     },
                     roll.erase},
                    [&cancelled] { return cancelled.load(); });
            if (!cancelled) {
                if (roll.finish) {
                    roll.finish();
                }
                gif.addFrame(roll.picture, gifLastDelay);
                gif.finish();
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // Set before the wake-up, so that the loop it wakes finds it true and does not wait again.
        ended = true;
        dispatcher->wakeUp();
    });
    QEventLoop loop;
    while (!ended) {
        progress.setValue(int(written));
        if (progress.wasCanceled()) {
            cancelled = true;
        }
        loop.processEvents(
            (progress.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents) |
            QEventLoop::WaitForMoreEvents);
    }
    renderer.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
    // A cancel that arrives while the last picture is being written still counts: the GIF is
    // complete but not committed.
    if (cancelled) {
        return;
    }
    file.commit();
}
