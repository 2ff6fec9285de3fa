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

// Opens the first setup file that `arguments` (QCoreApplication::arguments(), which QApplication
// took its own options such as -platform NAME and -style NAME off) name on page four: the first
// argument that is no option, the program's --language CODE set apart, "--" ending the options and
// an empty argument naming no file. Nothing without one. A file that is no setup gives the box
// that names it, and the window stays on its first page.
void openArgumentFile(TForm1& window, const QStringList& arguments);
