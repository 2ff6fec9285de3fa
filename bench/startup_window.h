// What the start-up benchmark's two programs share: waiting until a window is on the screen, and
// the process's peak memory.
#pragma once

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <string>

// Handles events until the window is exposed on the screen and the event loop has nothing left
// to do.
inline void waitUntilShown(QWidget& window) {
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QApplication::processEvents();
}

// The process's peak resident memory so far, in kB (VmHWM).
inline long peakMemory() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

// What the driver reads: the window is shown, then the peak memory once the work is done.
inline void reportShown() {
    std::puts("shown");
    std::fflush(stdout);
}

inline void reportPeak() {
    std::printf("peak %ld\n", peakMemory());
    std::fflush(stdout);
}
