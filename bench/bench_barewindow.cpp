// A bare Qt window of the program's size, for the start-up benchmark to measure the program
// against: the application any Qt program has, and a plain window that says when it is shown.
#include "app/startupprobe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(792, 562);
    window.show();
    reportWhenShown(window);
    return 0;
}
