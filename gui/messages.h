// The program's message boxes, captioned with its title, and the guard that runs every handler:
// an error that a handler throws stops it and is shown in the error box, and the program goes on.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

inline constexpr const char* applicationTitle = "Bumpwalk";

// Shows `text` as plain text (never read as markup) in a modal box with one OK button, wide
// enough for its title; its text can be selected and copied with Ctrl+C.
void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text);

// Runs `action`; an error it throws is shown with the stop icon and a full stop at its end (its
// own, where it has one), and the floating-point state is cleared for later calculations.
void runGuarded(QWidget* parent, const std::function<void()>& action);
