// A bare Qt window of the program's size, for the start-up benchmark to measure the program
// against: it shows the window, says so, and reports its peak memory once the window is up.
#include "startup_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(792, 562);
    window.show();
    waitUntilShown(window);
    reportShown();
    reportPeak();
    return 0;
}
