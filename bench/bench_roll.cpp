// How long a frame of the roll takes, and how close a whole roll comes to its floor of 534
// pauses of 9 ms. Run with scripts/bench.sh; figures go in the README.
#include "app/U_Bumpwalk.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The time between two consecutive event dispatches of a roll without its pause: one frame's
// erase, wheel, track and repaint, plus the dispatch itself.
double medianFrameMicroseconds(TForm1& form, int rolls) {
    form.setFramePause(std::chrono::milliseconds(0));
    std::vector<double> frames;
    Clock::time_point last{};
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        if (last != Clock::time_point{}) {
            frames.push_back(std::chrono::duration<double, std::micro>(now - last).count());
        }
        last = now;
    });
    for (int k = 0; k < rolls; ++k) {
        probe.start();
        last = {};
        form.Rollbtn->click();
        probe.stop();
    }
    return median(frames);
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    QApplication::processEvents();

    const double frame = medianFrameMicroseconds(form, 5);

    // Floor and roll alternate, three times; the median ratio is reported, since a loaded
    // machine sways single runs by a percent or so.
    constexpr int frames = 534;
    form.setFramePause(std::chrono::milliseconds(9));
    std::vector<double> floors, rolls, ratios;
    for (int round = 0; round < 3; ++round) {
        const Clock::time_point floorStart = Clock::now();
        for (int k = 0; k < frames; ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(9));
        }
        floors.push_back(seconds(Clock::now() - floorStart));
        const Clock::time_point rollStart = Clock::now();
        form.Rollbtn->click();
        rolls.push_back(seconds(Clock::now() - rollStart));
        ratios.push_back(rolls.back() / floors.back());
    }
    const double floor = median(floors);
    const double roll = median(rolls);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    std::printf("frame work (median, no pause): %.1f us (target < 100 us)\n", frame);
    std::printf("floor, %d sleeps of 9 ms:       %.3f s median (exact sleeps: 4.806 s)\n", frames,
                floor);
    std::printf("one roll with its pauses:       %.3f s median\n", roll);
    std::printf("roll / floor:                   %.4f median of %.4f, %.4f, %.4f (target < 1.02)\n",
                median(ratios), ratios[0], ratios[1], ratios[2]);
    std::printf("peak resident memory:           %.1f MiB\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
