// The desktop on Windows: the user's regional settings, the shell's open verb and Sleep.
#include "platform/desktop.h"
#include "platform/desktop_system.h"

#include <QWidget>

#include <iterator>

#include <windows.h>

#include <mmsystem.h>
#include <shellapi.h>

std::string systemDecimalSeparator() {
    // At most four characters and the terminating zero, by the system's own limit.
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                       int(std::size(separator)));
    if (length <= 1) {
        return ".";
    }
    return QString::fromWCharArray(separator, length - 1).toStdString();
}

bool systemOpenWebPage(const QUrl& url, const QWidget* owner) {
    // The address is the document to open, with no parameters: nothing is parsed as a command.
    const std::wstring address = url.toString(QUrl::FullyEncoded).toStdWString();
    const HWND window =
        owner != nullptr ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(window, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // The shell reports success with a value above 32.
    return result > 32;
}

void pauseThread(std::chrono::milliseconds duration) {
    // Without a finer timer resolution Sleep rounds a 9 ms pause up to the system's 15.6 ms
    // tick; the resolution is raised for the pause alone.
    timeBeginPeriod(1);
    Sleep(static_cast<DWORD>(duration.count()));
    timeEndPeriod(1);
}

void prepareDesktop() {
    // Text is rendered with FreeType, as on Linux, so that the pictures are the same on both
    // systems; a platform chosen by the user or a test is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    }
}
