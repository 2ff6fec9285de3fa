// The start-up benchmark's seam. bench/bench_startup.cpp times the program against a bare Qt
// window (bench/bench_barewindow.cpp) from their start to their window on the screen: started with
// BUMPWALK_STARTUP_PROBE set in its environment, the program says "shown" on its standard output
// once its window is exposed and drawn, then rolls the wheel on page one and quits. The bare
// window says "shown" through the same function.
#pragma once

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <cstdio>

inline bool startupProbeAsked() {
    return qEnvironmentVariableIsSet("BUMPWALK_STARTUP_PROBE");
}

// Handles events until the window is exposed on the screen and the event loop has nothing left to
// do, then says so.
inline void reportWhenShown(QWidget& window) {
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QApplication::processEvents();
    std::puts("shown");
    std::fflush(stdout);
}
