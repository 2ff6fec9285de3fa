// What the program asks of the desktop: the locale's decimal separator, opening a web page in
// the user's browser, and a plain pause of the thread. Each system has its own side
// (desktop_linux.cpp, desktop_windows.cpp); the rules common to both are in desktop.cpp.
#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <string>

class QWidget;

// The decimal separator of the user's locale as UTF-8, asked for anew at every call, so that a
// change of the regional settings while the program runs applies to every later reading and
// writing. A default locale that the program set (QLocale::setDefault) takes precedence.
std::string decimalSeparator();

// Opens an http or https address in the user's browser, `owner` being the window that asks; no
// shell command line is built and no other scheme is opened. True when the system took the
// address.
bool openWebPage(const QUrl& url, const QWidget* owner);

// Test seam: while set, openWebPage hands the checked address to `opener` instead of the
// system. An empty function restores the system's opener.
using WebPageOpener = std::function<bool(const QUrl&)>;
void setWebPageOpener(WebPageOpener opener);

// A plain sleep of the calling thread, not a timer.
void pauseThread(std::chrono::milliseconds duration);

// Set-up that the system needs before the application object exists (called first in main); on
// Linux it starts reading the font configuration, which the window needs, beside the display
// connection.
void prepareDesktop();
