#include "app/startup.h"

#include "app/language.h"

#include "gui/accessible.h"
#include "gui/focusstyle.h"
#include "gui/messages.h"

#include <QApplication>

std::unique_ptr<TForm1> openProgramWindow() {
    useFocusStyle();
    installAccessibleInterfaces();
    QApplication::setOrganizationName(QString::fromLatin1(applicationTitle));
    QApplication::setApplicationName(QString::fromLatin1(applicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Bumpwalk"));
    useLanguage(QCoreApplication::arguments());
    auto window = std::make_unique<TForm1>();
    window->show();
    return window;
}

void openArgumentFile(TForm1& window, const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--language")) {
            ++i;
        } else if (!arguments[i].startsWith('-')) {
            window.openSetupFile(arguments[i]);
            return;
        }
    }
}
