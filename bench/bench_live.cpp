// How long a change of a parameter takes to reach the picture on the fourth page: every example
// with parameters, chosen in the program's own window, each of its parameters swept in 200 steps
// from one end of its range to the other as the slider moves it. A step's time runs from the move
// until the page has made the pair and drawn it, its computation off the window's thread
// included; the longest pass of the event loop meanwhile is the longest the window went without
// handling its events. Figures go in the README.
#include "app/startup.h"
#include "pages/roadswheels/parameterrow.h"
#include "pages/roadswheels/roadswheelsexamples.h"
#include "pages/roadswheels/roadswheelspage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int steps = 200;
// The targets: a change made and drawn within 8 ms in the median and 16 ms at worst, so that a
// drag follows the display; no pass of the event loop longer than 50 ms.
constexpr double medianTarget = 8;
constexpr double worstTarget = 16;
constexpr double passTarget = 50;

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto form = openProgramWindow();
    form->PageControl1->setCurrentWidget(form->page<RoadsWheelsPage>());
    RoadsWheelsPage& page = *form->page<RoadsWheelsPage>();
    std::printf("%-40s %-9s %6s %10s %10s %13s\n", "example", "parameter", "steps", "median",
                "worst", "longest pass");
    bool fast = true;
    const auto examples = roadWheelExamples();
    for (std::size_t e = 0; e < examples.size(); ++e) {
        if (examples[e].parameters.empty()) {
            continue;
        }
        for (const ExampleParameter& swept : examples[e].parameters) {
            page.ExamplesCmbChoose(int(e));
            ParameterRow* const row = page.ParameterRowsPnl->row(swept.name);
            const Parameter& parameter = row->parameter();
            std::vector<double> times;
            qint64 longestPass = 0;
            for (int k = 0; k <= steps; ++k) {
                const double value = parameter.nearest(
                    parameter.from() + (parameter.top() - parameter.from()) * k / steps);
                if (value == parameter.value()) {
                    continue;
                }
                const std::uint64_t drawn = page.scene().drawings();
                QElapsedTimer made;
                made.start();
                row->slider->onMove(value);
                // Until the page has drawn the pair, or said why there is none; the loop never
                // waits, so that each pass is the time the window's thread was busy.
                QElapsedTimer pass;
                pass.start();
                const auto lap = [&] {
                    longestPass = std::max(longestPass, pass.nsecsElapsed());
                    pass.restart();
                };
                while (page.scene().drawings() == drawn && page.computing()) {
                    QCoreApplication::processEvents();
                    lap();
                }
                QCoreApplication::processEvents();
                lap();
                times.push_back(double(made.nsecsElapsed()) * 1e-6);
            }
            const double middle = median(times);
            const double worst = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
            const double pass = double(longestPass) * 1e-6;
            fast = fast && middle <= medianTarget && worst <= worstTarget && pass <= passTarget;
            std::printf("%-40s %-9s %6zu %7.2f ms %7.2f ms %10.2f ms\n",
                        std::string(examples[e].name).c_str(), std::string(swept.name).c_str(),
                        times.size(), middle, worst, pass);
        }
    }
    std::printf("%s\n", fast ? "Every sweep within 8 ms median, 16 ms at worst."
                             : "A sweep missed its target (8 ms median, 16 ms at worst, passes "
                               "within 50 ms).");
    return fast ? 0 : 1;
}
