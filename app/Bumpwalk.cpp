// Bumpwalk: a square wheel rolls smoothly over a road of catenary bumps.
#include "app/startup.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    prepareDesktop();
    QApplication app(argc, argv);
    const auto window = openProgramWindow();
    return QApplication::exec();
}
