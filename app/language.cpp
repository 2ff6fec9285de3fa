#include "app/language.h"

#include "core/spoken.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The program's translations are built into it under this folder, one bumpwalk_CODE.qm each.
const QString builtIn = QStringLiteral(":/i18n");
const QString source = QStringLiteral("en");
const QString option = QStringLiteral("--language");

// The installed translations: the English plural forms under every language (a text that a
// language leaves unfinished is English), the program's, and Qt's own.
std::unique_ptr<QTranslator> englishPlurals;
std::unique_ptr<QTranslator> programTranslator;
std::unique_ptr<QTranslator> qtTranslator;

// A language code with a hyphen or underscore between its parts, the language in lower case.
QString normalised(const QString& code) {
    QString result = code;
    result.replace('-', '_');
    const qsizetype end = result.indexOf('_');
    return result.left(end).toLower() + (end < 0 ? QString() : result.mid(end));
}

QString languageOf(const QString& code) {
    return code.left(code.indexOf('_'));
}

// The code that `--language` names; a null string without it, an empty one with no code.
QString chosenCode(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option) {
            return i + 1 < arguments.size() ? arguments[i + 1] : QString("");
        }
        if (arguments[i].startsWith(option + '=')) {
            return arguments[i].mid(option.size() + 1);
        }
    }
    return {};
}

void install(std::unique_ptr<QTranslator>& installed, std::unique_ptr<QTranslator> translator) {
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
    }
    installed = std::move(translator);
    if (installed) {
        QCoreApplication::installTranslator(installed.get());
    }
}

// The translator of `file` in `folder` (for qtbase_pt_BR, qtbase_pt where that is all there is);
// none where there is no such file.
std::unique_ptr<QTranslator> translatorOf(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    return translator->load(file, folder) ? std::move(translator) : nullptr;
}

// The code without Qt speaks through Qt's translations.
std::string spokenByQt(const char* context, const char* text, const char* disambiguation, int n) {
    return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
}

} // namespace

QStringList programLanguages() {
    const QString prefix = QStringLiteral("bumpwalk_");
    const QString suffix = QStringLiteral(".qm");
    QStringList codes{source};
    // Picked by name here, not by a wildcard filter: the filter would bring in the regular
    // expression engine at every start.
    for (const QString& file : QDir(builtIn).entryList(QDir::Files)) {
        if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) &&
            file.endsWith(suffix)) {
            codes << file.mid(prefix.size()).chopped(suffix.size());
        }
    }
    codes.removeDuplicates();
    codes.sort();
    return codes;
}

QString fittingLanguage(const QStringList& wanted, const QStringList& available) {
    for (const QString& code : wanted) {
        const QString want = normalised(code);
        for (const QString& language : available) {
            if (language.compare(want, Qt::CaseInsensitive) == 0) {
                return language;
            }
        }
        if (languageOf(want) == source) {
            return source;
        }
        // The language alone (de) before one of its regions (de_CH).
        QString fit;
        for (const QString& language : available) {
            if (languageOf(language) == languageOf(want) &&
                (fit.isEmpty() || language.size() < fit.size())) {
                fit = language;
            }
        }
        if (!fit.isEmpty()) {
            return fit;
        }
    }
    return source;
}

QString useLanguage(const QStringList& arguments) {
    const QStringList available = programLanguages();
    const QString code = chosenCode(arguments);
    QString language;
    if (code.isNull()) {
        language = fittingLanguage(QLocale::system().uiLanguages(), available);
    } else {
        language = fittingLanguage({code}, available);
        if (language == source && languageOf(normalised(code)) != source) {
            const QString problem =
                code.isEmpty() ? option + QStringLiteral(" needs a language code")
                               : QStringLiteral("there is no translation into \"%1\"").arg(code);
            qWarning().noquote() << QStringLiteral(
                                        "%1: %2; the languages are %3. The program speaks English.")
                                        .arg(QCoreApplication::applicationName(), problem,
                                             available.join(QStringLiteral(", ")));
        }
    }
    speakWith(spokenByQt);
    install(englishPlurals, translatorOf("bumpwalk_" + source, builtIn));
    if (language == source) {
        install(programTranslator, nullptr);
        install(qtTranslator, nullptr);
        return language;
    }
    install(programTranslator, translatorOf("bumpwalk_" + language, builtIn));
    install(qtTranslator,
            translatorOf("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    return language;
}
