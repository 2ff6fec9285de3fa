// The program's words in the user's language, for the code that has no Qt: a class with
// SPOKEN_CONTEXT has a static tr() like a Qt class's, texts kept to be spoken later are marked with
// spokenLater(), and Qt's lupdate reads the two as Q_DECLARE_TR_FUNCTIONS and QT_TRANSLATE_NOOP.
// The window puts Qt's translations in place with speakWith(); until then the English of the
// sources is spoken, a plural written as in "%n period(s)".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// What gives a text of `context` in the user's language: the plural form for n where n >= 0, with
// %n replaced by n.
using Speaker = std::string (*)(const char* context, const char* text, const char* disambiguation,
                                int n);

// Speaks with `speaker` from now on; null returns to the English of the sources. Called before
// any text is spoken on another thread.
void speakWith(Speaker speaker);

// `text` of `context` in the user's language; with n >= 0 the plural form for n, %n replaced by n.
std::string spoken(const char* context, const char* text, const char* disambiguation = nullptr,
                   int n = -1);

// In a class: a static tr(text, disambiguation, n) that speaks in the context `name`.
#define SPOKEN_CONTEXT(name)                                                                       \
public:                                                                                            \
    static std::string tr(const char* text, const char* disambiguation = nullptr, int n = -1) {    \
        return spoken(#name, text, disambiguation, n);                                             \
    }                                                                                              \
                                                                                                   \
private:

// Marks a text for translation where it is kept, to be spoken later by its context.
constexpr const char* spokenLater(const char* /*context*/, const char* text) {
    return text;
}

// `text` with %1 to %9 replaced by `args` in order, in one pass: what an argument holds is never
// replaced in its turn.
std::string filled(std::string_view text, std::initializer_list<std::string_view> args);

// The English of a source text for n: "1 period" and "3 periods" for "%n period(s)".
std::string englishPlural(std::string_view text, int n);
