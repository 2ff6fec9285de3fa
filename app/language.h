// The language the program speaks: the one named on the command line, else the first of the
// system's UI languages that a translation fits, else English (the language of the sources).
#pragma once

#include <QString>
#include <QStringList>

// The codes of the languages the program speaks, sorted: "en", and one for each translation that
// is built into it (de, pt_BR, pseudo ...).
QStringList programLanguages();

// The first of `available` that fits a language of `wanted`, tried in order: the same code (pt_BR
// for pt-BR or pt_br), else the same language (de for de-AT, pt_BR for pt); "en" when none fits.
QString fittingLanguage(const QStringList& wanted, const QStringList& available);

// Puts the program, and Qt's own dialogs and buttons, into the language that `--language CODE` (or
// `--language=CODE`) in `arguments` names, else into the system's UI language; returns its code.
// An unknown code gives English, with a message on the standard error. Called once the
// application exists and before any window is built; a later call replaces the language.
QString useLanguage(const QStringList& arguments);
