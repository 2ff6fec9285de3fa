// The program as it starts: the application made the program's own, then its window. main() and
// every test open the window this way, so that what is tested is what users are shown.
#pragma once

#include "app/U_Bumpwalk.h"

#include <memory>

// Prepares the running application as the program's (the style with its focus frame, the
// accessible interfaces, the organisation and application names that the settings live under,
// the desktop file name that ties the window to its icon and menu entry), then builds the window
// and shows it. Needs the QApplication; what the system needs before that is prepareDesktop().
std::unique_ptr<TForm1> openProgramWindow();

// Opens the setup file that the command line names, the first argument that is no option (such
// as --language CODE), on page four; nothing without one.
void openArgumentFile(TForm1& window, const QStringList& arguments);
