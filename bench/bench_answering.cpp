// How long the window goes without handling its events while the fourth page computes: the
// hardest inputs of its buttons, each pressed in the program's own window while a timer presses
// keys (Tab, and a letter into the results, which refuse it) between passes of the event loop.
// The figure is the longest pass: from one key handled to the next, from the press of the button
// until its handler returns, the drawing of the answer included. After each input the wheel it
// made is rolled while the keys go on: the row under the input gives the longest pass of the roll,
// the median and longest time from one frame to the next, and how long Escape, pressed after a
// few seconds of the roll, took to end it. Then the roll is saved as a GIF, cancelled after a few
// seconds where it lasts that long: the longest pass meanwhile. Figures go in the README.
#include "app/startup.h"
#include "pages/roadswheels/roadswheelspage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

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

// How long the roll runs before Escape stops it.
constexpr qint64 rollNanoseconds = 3'000'000'000;

// Presses keys between passes of the event loop, Tab and a letter by turns into the results,
// noting the longest time from one key handled to the next, and closes any box that opens,
// noting its text. `between` runs before each key.
class KeyPresser {
public:
    KeyPresser(RoadsWheelsPage& page, std::function<void()> between)
        : page_(page), between_(std::move(between)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { press(); });
        timer_.start();
    }

    double longestMs() const { return double(longest_) * 1e-6; }
    int keys() const { return keys_; }
    const QString& box() const { return box_; }

private:
    void press() {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeWindow())) {
            box_ = shown->text();
            shown->button(QMessageBox::Ok)->click();
        }
        if (sinceKey_.isValid()) {
            longest_ = std::max(longest_, sinceKey_.nsecsElapsed());
        }
        between_();
        QTest::keyClick(page_.ResultsMemo, keys_ % 2 == 0 ? Qt::Key_Tab : Qt::Key_A);
        ++keys_;
        sinceKey_.start();
    }

    RoadsWheelsPage& page_;
    std::function<void()> between_;
    QTimer timer_;
    QElapsedTimer sinceKey_;
    qint64 longest_ = 0;
    int keys_ = 0;
    QString box_;
};

struct Roll {
    double seconds = 0;
    int keys = 0;
    double longestPassMs = 0;
    int frames = 0;
    double medianFrameMs = 0;
    double longestFrameMs = 0;
    // From Escape to the roll's end; negative when the roll ran to its end first.
    double stopMs = -1;
};

// Rolls the page's wheel from where it stands, watching the axle between passes for the frames,
// and presses Escape once the roll has run for rollNanoseconds.
Roll roll(RoadsWheelsPage& page) {
    Roll result;
    QElapsedTimer rolling;
    QElapsedTimer sinceFrame;
    QElapsedTimer sinceEscape;
    std::vector<double> frameMs;
    double axleX = page.scene().axleX();
    KeyPresser presser(page, [&] {
        if (!page.rolling()) {
            return;
        }
        const double moved = page.scene().axleX() - axleX;
        if (moved != 0) {
            // Frames a logical pixel apart: a pass that saw more than one shares its time out.
            const int frames = std::max(1, int(std::lround(moved * page.scene().scale())));
            if (sinceFrame.isValid()) {
                frameMs.insert(frameMs.end(), frames,
                               double(sinceFrame.nsecsElapsed()) * 1e-6 / frames);
            }
            result.frames += frames;
            axleX = page.scene().axleX();
            sinceFrame.start();
        }
        if (!sinceEscape.isValid() && rolling.nsecsElapsed() >= rollNanoseconds) {
            sinceEscape.start();
            QTest::keyClick(page.ResultsMemo, Qt::Key_Escape);
        }
    });
    rolling.start();
    page.PairRollbtn->click();
    result.seconds = double(rolling.nsecsElapsed()) * 1e-9;
    if (sinceEscape.isValid()) {
        result.stopMs = double(sinceEscape.nsecsElapsed()) * 1e-6;
    }
    result.keys = presser.keys();
    result.longestPassMs = presser.longestMs();
    if (!frameMs.empty()) {
        std::sort(frameMs.begin(), frameMs.end());
        result.medianFrameMs = frameMs[frameMs.size() / 2];
        result.longestFrameMs = frameMs.back();
    }
    return result;
}

struct Saved {
    double seconds = 0;
    int keys = 0;
    double longestPassMs = 0;
    bool cancelled = false;
};

// Saves the page's roll as a GIF while the keys go on, and cancels it once it has run for
// rollNanoseconds.
Saved saveGif(RoadsWheelsPage& page, const QString& path) {
    Saved result;
    QElapsedTimer saving;
    KeyPresser presser(page, [&] {
        auto* progress = page.findChild<QProgressDialog*>();
        if (progress != nullptr && !progress->wasCanceled() &&
            saving.nsecsElapsed() >= rollNanoseconds) {
            progress->cancel();
            result.cancelled = true;
        }
    });
    page.setFileChooser([path](const QString&, const QString&, const QString&) { return path; });
    saving.start();
    page.PairSaveGifbtn->click();
    result.seconds = double(saving.nsecsElapsed()) * 1e-9;
    result.keys = presser.keys();
    result.longestPassMs = presser.longestMs();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto form = openProgramWindow();
    form->PageControl1->setCurrentWidget(form->page<RoadsWheelsPage>());
    RoadsWheelsPage& page = *form->page<RoadsWheelsPage>();
    std::printf("%-44s %10s %8s %14s %7s %13s %14s %10s\n", "input", "computing", "keys",
                "longest pass", "frames", "median frame", "longest frame", "stop");
    bool fast = true;
    for (const Case& c : cases) {
        page.RoadEdt->setText(QString::fromLatin1(c.road));
        page.PeriodEdt->setText(QString::fromLatin1(c.period));
        page.PeriodsEdt->setValue(c.periods);
        QElapsedTimer computing;
        double seconds = 0;
        double ms = 0;
        int keys = 0;
        QString box;
        {
            const KeyPresser presser(page, [] {});
            computing.start();
            (c.button == Button::Wheel ? page.MakeWheelbtn : page.MakeClosebtn)->click();
            seconds = double(computing.nsecsElapsed()) * 1e-9;
            ms = presser.longestMs();
            keys = presser.keys();
            box = presser.box();
        }
        fast = fast && ms <= 50;
        std::printf("%-44s %8.3f s %8d %11.1f ms\n", c.name, seconds, keys, ms);
        if (!box.isEmpty()) {
            std::printf("    (the error box: %s)\n", qPrintable(box.left(100)));
        }
        const Roll rolled = roll(page);
        fast = fast && rolled.longestPassMs <= 50;
        std::printf("%-44s %8.3f s %8d %11.1f ms %7d %10.1f ms %11.1f ms ", "  Roll, then Escape",
                    rolled.seconds, rolled.keys, rolled.longestPassMs, rolled.frames,
                    rolled.medianFrameMs, rolled.longestFrameMs);
        if (rolled.stopMs < 0) {
            std::printf("%10s\n", "(ran out)");
        } else {
            std::printf("%7.1f ms\n", rolled.stopMs);
        }
        const QTemporaryDir dir;
        const Saved saved = saveGif(page, dir.filePath("roll.gif"));
        fast = fast && saved.longestPassMs <= 50;
        std::printf("%-44s %8.3f s %8d %11.1f ms%s\n", "  Save the roll as GIF", saved.seconds,
                    saved.keys, saved.longestPassMs, saved.cancelled ? "  (cancelled)" : "");
    }
    std::printf("%s\n", fast ? "Every pass within 50 ms." : "A pass took longer than 50 ms.");
    return fast ? 0 : 1;
}
