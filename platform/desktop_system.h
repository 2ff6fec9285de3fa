// The system's side of platform/desktop.h: one definition of each per system.
#pragma once

#include <QUrl>

#include <string>

class QWidget;

// The user's decimal separator as the system's regional settings have it now.
std::string systemDecimalSeparator();

// Hands a checked http or https address to the system's opener.
bool systemOpenWebPage(const QUrl& url, const QWidget* owner);
