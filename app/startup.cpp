#include "app/startup.h"

#include "app/language.h"

#include "gui/accessible.h"
#include "gui/focusstyle.h"
#include "gui/messages.h"

#include <QApplication>
#include <QCommandLineParser>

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

namespace {

// The setup files that a command line names: its arguments that are no option, with the
// program's --language CODE set apart and "--" ending the options. An empty argument names no
// file.
QStringList setupFileArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(
        QCommandLineOption(QStringLiteral("language"), QString(), QStringLiteral("code")));
    // An option that is not the program's is passed over, and the arguments after it still count.
    parser.parse(arguments);
    QStringList files = parser.positionalArguments();
    files.removeAll(QString());
    return files;
}

} // namespace

void openArgumentFile(TForm1& window, const QStringList& arguments) {
    const QStringList files = setupFileArguments(arguments);
    if (!files.isEmpty()) {
        window.openSetupFile(files.first());
    }
}
