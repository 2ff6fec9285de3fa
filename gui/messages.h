// The program's message boxes, captioned with its title, and the guard that runs every handler:
// an error that a handler throws stops it and is shown in the error box, and the program goes on.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// The program's name where the system keeps its files and settings.
inline constexpr const char* applicationTitle = "Bumpwalk";

// The program's name in the user's language, for the title bars of its window and boxes.
QString programTitle();

// Shows `text` as plain text (never read as markup) in a box with one OK button over `parent`'s
// window, wide enough for its title; its text can be selected and copied with Ctrl+C. The call
// returns as the box opens: while it is open the window takes no clicks and no keys, yet its
// rolls go on and its close is carried out.
void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text);

// Closes the boxes open over `window`.
void closeMessages(QWidget* window);

// Runs `action`; an error it throws stops it and is shown, as the guard returns, with the stop icon
// and a full stop at its end (its own, where it has one), and the floating-point state is cleared
// for later calculations.
void runGuarded(QWidget* parent, const std::function<void()>& action);
