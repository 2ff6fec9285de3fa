// How long the window goes without handling its events while the fourth page computes: the
// hardest inputs of its buttons, each pressed in the program's own window while a timer presses
// keys (Tab, and a letter into the results, which refuse it) between passes of the event loop.
// The figure is the longest pass: from one key handled to the next, from the press of the button
// until its handler returns, the drawing of the answer included. Figures go in the README.
#include "app/startup.h"
#include "pages/roadswheels/roadswheelspage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

enum class Button { Wheel, Close };

struct Case {
    const char* name;
    Button button;
    const char* road;
    const char* period;
    int periods;
};

constexpr Case cases[] = {
    {"Make it close, -2-cos(100000*x), N = 12", Button::Close, "-2-cos(100000*x)", "2*pi", 12},
    {"Make the wheel, -1-1e6*x^2", Button::Wheel, "-1-1e6*x^2", "2", 4},
    {"Make the wheel, -2-cos(1000*x)", Button::Wheel, "-2-cos(1000*x)", "2*pi", 4},
    {"Make it close, -exp(50*cos(x)), N = 12", Button::Close, "-exp(50*cos(x))", "2*pi", 12},
    {"Make the wheel, -2-cos(x*1e-6)", Button::Wheel, "-2-cos(x*1e-6)", "2*pi*1e6", 4},
    {"Make it close, -2-cos(x/1e-6), N = 12", Button::Close, "-2-cos(x/1e-6)", "2*pi*1e-6", 12},
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto form = openProgramWindow();
    form->PageControl1->setCurrentWidget(form->page<RoadsWheelsPage>());
    RoadsWheelsPage& page = *form->page<RoadsWheelsPage>();
    std::printf("%-44s %10s %8s %14s\n", "input", "computing", "keys", "longest pass");
    bool fast = true;
    for (const Case& c : cases) {
        page.RoadEdt->setText(QString::fromLatin1(c.road));
        page.PeriodEdt->setText(QString::fromLatin1(c.period));
        page.PeriodsEdt->setValue(c.periods);
        QElapsedTimer sinceKey;
        qint64 longest = 0;
        int keys = 0;
        QTimer presser;
        presser.setInterval(0);
        QString box;
        QObject::connect(&presser, &QTimer::timeout, [&] {
            // A box that the outcome opens is noted and closed.
            if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeWindow())) {
                box = shown->text();
                shown->button(QMessageBox::Ok)->click();
            }
            if (sinceKey.isValid()) {
                longest = std::max(longest, sinceKey.nsecsElapsed());
            }
            QTest::keyClick(page.ResultsMemo, keys % 2 == 0 ? Qt::Key_Tab : Qt::Key_A);
            ++keys;
            sinceKey.start();
        });
        presser.start();
        QElapsedTimer computing;
        computing.start();
        (c.button == Button::Wheel ? page.MakeWheelbtn : page.MakeClosebtn)->click();
        const double seconds = double(computing.nsecsElapsed()) * 1e-9;
        const double ms = double(longest) * 1e-6;
        fast = fast && ms <= 50;
        std::printf("%-44s %8.3f s %8d %11.1f ms\n", c.name, seconds, keys, ms);
        if (!box.isEmpty()) {
            std::printf("    (the error box: %s)\n", qPrintable(box.left(100)));
        }
    }
    std::printf("%s\n", fast ? "Every pass within 50 ms." : "A pass took longer than 50 ms.");
    return fast ? 0 : 1;
}
