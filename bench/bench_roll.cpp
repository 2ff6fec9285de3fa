// How close a whole roll comes to its floor of 534 pauses of 9 ms, and where one frame's time
// goes; how long the third page's roll lasts at 1 x, and how soon the window goes when it is
// closed during that page's slowest roll. Runs on the platform QT_QPA_PLATFORM names:
// scripts/bench.sh runs it in a real X window (xcb) and offscreen. Figures go in the README.
#include "app/startup.h"
#include "pages/wheels/wheelspage.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#ifdef BUMPWALK_BENCH_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int frames = 534;
constexpr std::chrono::milliseconds framePause{9};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Waits until the display has carried out every request sent so far: a roll is over when its
// last picture is on the screen, not when the program has sent it.
void waitForDisplay() {
#ifdef BUMPWALK_BENCH_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr) {
        xcb_connection_t* c = x11->connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
#endif
}

void floorRun() {
    for (int k = 0; k < frames; ++k) {
        std::this_thread::sleep_for(framePause);
    }
}

struct Split {
    double drawing, presenting, dispatch;
};

// One roll's frames, step by step as RollbtnClick takes them, each step timed: the drawing
// (wheel, track and the previous frame's erase), the presenting (the immediate repaint) and the
// event dispatch. The frame's real pause comes between presenting and dispatch, so every step
// runs on the core as it comes back from a 9 ms sleep.
Split frameSplit(TForm1& form) {
    form.RoadbtnClick();
    Canvas& canvas = form.Image1->canvas();
    std::vector<double> drawing, presenting, dispatch;
    Real angle = 0;
    Point pos = form.WheelStart;
    Clock::duration erase{};
    while (pos.x < form.Image1->bitmap().width()) {
        const Clock::time_point start = Clock::now();
        form.DrawWheel(pos, form.SideLen, angle);
        pos.x += 1;
        canvas.penWidth = 2;
        canvas.moveTo({std::max(form.WheelStart.x, pos.x - form.SideLen), pos.y});
        canvas.lineTo(pos);
        canvas.penWidth = 1;
        const Clock::time_point drawn = Clock::now();
        form.Image1->Update();
        const Clock::time_point presented = Clock::now();
        angle += rollStep;
        std::this_thread::sleep_for(framePause);
        const Clock::time_point woken = Clock::now();
        QApplication::processEvents();
        const Clock::time_point dispatched = Clock::now();
        form.EraseWheel();
        drawing.push_back(microseconds(drawn - start + erase));
        erase = Clock::now() - dispatched;
        presenting.push_back(microseconds(presented - drawn));
        dispatch.push_back(microseconds(dispatched - woken));
    }
    return {median(drawing), median(presenting), median(dispatch)};
}

// The third page's roll at its start speed, 1 x: 534 frames of 9 ms each, however long their
// drawing takes at the screen's scale.
double wheelsRoll(TForm1& form) {
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    const Clock::time_point start = Clock::now();
    form.TabSheet3->WheelRollbtn->click();
    waitForDisplay();
    return seconds(Clock::now() - start);
}

// From a close request a second into the third page's slowest roll to the window's going.
double closeDuringTheSlowestRoll(TForm1& form) {
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    form.TabSheet3->SpeedBar->setValue(form.TabSheet3->SpeedBar->minimum());
    Clock::time_point requested;
    QTimer::singleShot(1000, &form, [&] {
        requested = Clock::now();
        form.close();
    });
    form.TabSheet3->WheelRollbtn->click();
    while (form.isVisible()) {
        QApplication::processEvents();
    }
    return seconds(Clock::now() - requested);
}

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QApplication app(argc, argv);
    const auto window = openProgramWindow();
    TForm1& form = *window;
    while (form.windowHandle() == nullptr || !form.windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QApplication::processEvents();
    form.setFramePause(framePause);

    // A first roll warms the caches and the glyphs of the exclamations.
    form.Rollbtn->click();
    const Split split = frameSplit(form);

    // Floor and roll alternate; the median ratio is reported, since single rounds on a loaded
    // machine sway by a percent or so.
    std::vector<double> floors, rolls, ratios;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point floorStart = Clock::now();
        floorRun();
        floors.push_back(seconds(Clock::now() - floorStart));
        const Clock::time_point rollStart = Clock::now();
        form.Rollbtn->click();
        waitForDisplay();
        rolls.push_back(seconds(Clock::now() - rollStart));
        ratios.push_back(rolls.back() / floors.back());
    }

    std::vector<double> wheels;
    for (int round = 0; round < rounds; ++round) {
        wheels.push_back(wheelsRoll(form));
    }
    // Last: the window goes.
    const double closing = closeDuringTheSlowestRoll(form);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    std::printf("platform:                   %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("one frame, median:          drawing %.1f us, presenting %.1f us, "
                "event dispatch %.1f us\n",
                split.drawing, split.presenting, split.dispatch);
    std::printf("floor, %d sleeps of 9 ms:  %.3f s median (exact sleeps: 4.806 s)\n", frames,
                median(floors));
    std::printf("one roll with its pauses:   %.3f s median\n", median(rolls));
    std::printf("roll / floor:               %.4f median of", median(ratios));
    for (const double r : ratios) {
        std::printf(" %.4f", r);
    }
    std::printf(" (target < 1.02)\n");
    std::printf("page three's roll at 1 x:   %.3f s median (534 frames of 9 ms: 4.806 s)\n",
                median(wheels));
    std::printf("close in the slowest roll:  %.3f s to the window's going (target < 0.5 s)\n",
                closing);
    std::printf("peak resident memory:       %.1f MiB\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
