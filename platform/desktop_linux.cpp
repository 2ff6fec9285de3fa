// The desktop on Linux: Qt's system locale and URL opener, the standard library's sleep.
#include "platform/desktop.h"
#include "platform/desktop_system.h"

#include <QDesktopServices>
#include <QLocale>

#include <thread>

std::string systemDecimalSeparator() {
    return QLocale::system().decimalPoint().toStdString();
}

bool systemOpenWebPage(const QUrl& url, const QWidget*) {
    return QDesktopServices::openUrl(url);
}

void pauseThread(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

void prepareDesktop() {}
