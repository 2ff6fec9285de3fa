// What the program asks of the desktop: the locale's decimal separator, opening a web page in
// the user's browser, and a plain pause of the thread.
#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <string>

// The decimal separator of the user's locale as UTF-8, asked for anew at every call.
std::string decimalSeparator();

// Opens an http or https address with the desktop's URL opener; no shell is involved and no
// other scheme is opened. True when the opener took the address.
bool openWebPage(const QUrl& url);

// A plain sleep of the calling thread, not a timer.
void pauseThread(std::chrono::milliseconds duration);
