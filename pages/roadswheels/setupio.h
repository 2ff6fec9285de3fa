// Setup files on disk: opened with a limit on what is read, saved through the checked save of
// every file the program writes.
#pragma once

#include "pages/roadswheels/setupfile.h"

#include <QString>

#include <string_view>

// A setup file that could not be opened; the message names the file and the reason.
class OpenError : public BumpwalkError {
public:
    OpenError(const QString& file, const std::string& reason);
};

// The setup in the file at `path`. Throws OpenError when it cannot be read or is no setup that
// readSetup() takes; numbers in the message are written with `separator`.
Setup openSetup(const QString& path, std::string_view separator);

// Writes `setup` to the file at `path`, the old file intact on any failure. Throws SaveError.
void saveSetup(const QString& path, const Setup& setup);
