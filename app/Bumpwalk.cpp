// Bumpwalk: a square wheel rolls smoothly over a road of catenary bumps.
#include "app/U_Bumpwalk.h"
#include "gui/messages.h"
#include "platform/desktop.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    prepareDesktop();
    QApplication app(argc, argv);
    // The settings (the folder a file was last saved in) live under these names.
    QApplication::setOrganizationName(QString::fromLatin1(applicationTitle));
    QApplication::setApplicationName(QString::fromLatin1(applicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Bumpwalk"));
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
