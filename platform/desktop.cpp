/*
 * Holds the rules common to the systems and passes the rest to the functions of desktop_system.h;
 * a replacement opener sees only addresses that passed the check.
 */
#include "platform/desktop.h"

#include "platform/desktop_system.h"

#include <QLocale>

namespace {

WebPageOpener& replacedOpener() {
    static WebPageOpener opener;
    return opener;
}

} // namespace

std::string decimalSeparator() {
    const QLocale locale;
    // A default locale that differs from the system's was set by the program, so it wins.
    if (locale != QLocale::system()) {
        return locale.decimalPoint().toStdString();
    }
    return systemDecimalSeparator();
}

bool openWebPage(const QUrl& url, const QWidget* owner) {
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !web) {
        return false;
    }
    if (replacedOpener()) {
        return replacedOpener()(url);
    }
    return systemOpenWebPage(url, owner);
}

void setWebPageOpener(WebPageOpener opener) {
    replacedOpener() = std::move(opener);
}
