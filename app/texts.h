// The contexts of the window's texts in the translations: the window round the pages, and its
// first two pages.
#pragma once

#include <QCoreApplication>

// The window's title, its tab row and its credit line.
class Window {
    Q_DECLARE_TR_FUNCTIONS(Window)
};

// The first page, "Roll a square wheel": its words, its picture's description and exclamations.
class RollPage {
    Q_DECLARE_TR_FUNCTIONS(RollPage)
};

// The second page, "Find Catenary parameters": its words and the lines of its log.
class CatenaryPage {
    Q_DECLARE_TR_FUNCTIONS(CatenaryPage)
};
