#include "platform/desktop.h"

#include <QDesktopServices>
#include <QLocale>

#include <thread>

std::string decimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

bool openWebPage(const QUrl& url) {
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    return url.isValid() && web && QDesktopServices::openUrl(url);
}

void pauseThread(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}
