// The desktop on Linux: Qt's system locale and URL opener, the standard library's sleep, and the
// font configuration read while the application connects to the display.
#include "platform/desktop.h"
#include "platform/desktop_system.h"

#include <QDesktopServices>
#include <QLocale>

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

// Reads the system's font configuration (its XML files and font caches) on a thread of its own,
// joined when the program ends. The first text the window measures needs it, and reading it takes
// as long as a bare window takes to open; read beside the display connection, it is ready by then.
// Fontconfig is thread-safe: a reader that comes first reads it itself, and one of the two copies
// is dropped.
struct FontConfigReader {
    std::thread thread;
    ~FontConfigReader() {
        if (thread.joinable()) {
            thread.join();
        }
    }
};

FontConfigReader fontConfigReader;

} // namespace

std::string systemDecimalSeparator() {
    return QLocale::system().decimalPoint().toStdString();
}

bool systemOpenWebPage(const QUrl& url, const QWidget*) {
    return QDesktopServices::openUrl(url);
}

void pauseThread(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

void prepareDesktop() {
    if (!fontConfigReader.thread.joinable()) {
        fontConfigReader.thread = std::thread([] { FcInit(); });
    }
}
