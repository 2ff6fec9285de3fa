// The texts of the desktop entry and the metainfo that are translated, for the translations only:
// lupdate reads them here, each the English of org.example.Bumpwalk.desktop's or
// org.example.Bumpwalk.metainfo.xml's value word for word (the translations check holds them to
// it), and `translations.py desktop` writes their finished translations into the installed copies
// of both files. No program includes this file.
#pragma once

#include <QtGlobal>

inline constexpr const char* desktopTexts[] = {
    // Name and <name>: the program's name.
    QT_TRANSLATE_NOOP("DesktopEntry", "Bumpwalk"),
    // GenericName: what the program is.
    QT_TRANSLATE_NOOP("DesktopEntry", "Square Wheel Demonstration"),
    // Comment and <summary>: what the program does, in a line.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "See a square wheel roll smoothly over a road of catenary bumps"),
};
