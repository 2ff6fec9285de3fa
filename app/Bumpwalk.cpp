// Bumpwalk: a square wheel rolls smoothly over a road of catenary bumps.
#include "app/startup.h"
#include "app/startupprobe.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char* argv[]) {
    prepareDesktop();
    QApplication app(argc, argv);
    const auto window = openProgramWindow();
    if (startupProbeAsked()) {
        reportWhenShown(*window);
        window->Rollbtn->click();
        return 0;
    }
    openArgumentFile(*window, QCoreApplication::arguments());
    return QApplication::exec();
}
