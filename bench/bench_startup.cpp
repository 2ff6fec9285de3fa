// How soon the program shows its window, and how much memory it takes at its peak after a roll
// on the first page, against a bare Qt window (bench_barewindow, built beside it), side by side:
// each round starts both, one after the other, as new processes, and times each from its start to
// its window on the screen. Runs on the platform QT_QPA_PLATFORM names; the README gives the
// command that runs it in a real X window (xcb) and its figures.
//
//   bench_startup [ROUNDS]   the comparison, 15 rounds by default
//   bench_startup --program  one start of the program as main() makes it, and a roll
#include "app/U_Bumpwalk.h"
#include "gui/messages.h"
#include "platform/desktop.h"
#include "startup_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The program as main() starts it; once its window is shown, a roll on the first page.
int runProgram(int argc, char* argv[]) {
    prepareDesktop();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(applicationTitle));
    QApplication::setApplicationName(QString::fromLatin1(applicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Bumpwalk"));
    TForm1 Form1;
    Form1.show();
    waitUntilShown(Form1);
    reportShown();
    Form1.Rollbtn->click();
    reportPeak();
    return 0;
}

struct Start {
    double shownMs = 0;
    long peakKb = 0;
};

// Starts `program` and times it from its start to the line that says its window is shown.
Start measure(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    Start start;
    QByteArray out;
    while (!out.contains("shown\n")) {
        if (!process.waitForReadyRead(30000)) {
            std::fprintf(stderr, "%s did not show its window\n", qPrintable(program));
            std::exit(1);
        }
        out += process.readAllStandardOutput();
    }
    start.shownMs = double(timer.nsecsElapsed()) / 1e6;
    process.waitForFinished(60000);
    out += process.readAllStandardOutput();
    const qsizetype at = out.indexOf("peak ");
    start.peakKb = at < 0 ? 0 : std::atol(out.constData() + at + 5);
    return start;
}

template <class T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--program") == 0) {
        return runProgram(argc, argv);
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QDir(QCoreApplication::applicationDirPath()).filePath("bench_barewindow");
    // A first start of each fills the system's caches.
    measure(bare, {});
    measure(self, {"--program"});
    std::vector<double> bareMs, programMs;
    std::vector<long> bareKb, programKb;
    for (int round = 0; round < rounds; ++round) {
        const Start b = measure(bare, {});
        const Start p = measure(self, {"--program"});
        bareMs.push_back(b.shownMs);
        programMs.push_back(p.shownMs);
        bareKb.push_back(b.peakKb);
        programKb.push_back(p.peakKb);
    }
    const double shownBare = median(bareMs);
    const double shownProgram = median(programMs);
    const long peakBare = median(bareKb);
    const long peakProgram = median(programKb);
    std::printf("Window shown, median of %d starts: bare Qt window %.1f ms, Bumpwalk %.1f ms: "
                "%.2f x\n",
                rounds, shownBare, shownProgram, shownProgram / shownBare);
    std::printf("Peak memory: bare Qt window %ld kB, Bumpwalk after a roll %ld kB: %.2f x\n",
                peakBare, peakProgram, double(peakProgram) / double(peakBare));
    return 0;
}
