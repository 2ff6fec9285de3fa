// How long the roads-and-wheels page's buttons take on one core, and how exact the turn per
// period comes out: every example, and the closed forms the tests check, each made many times.
// scripts/bench.sh runs it after the roll benchmark. Figures go in the README.
#include "pages/roadswheels/roadswheelsactions.h"
#include "pages/roadswheels/roadswheelsexamples.h"

#include "bench/pinning.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double pi = std::numbers::pi;
constexpr int runs = 25;

enum class Button { Wheel, Road, Close };

struct Case {
    std::string name;
    Button button;
    std::string formula;
    std::string period;
    int periods;
    // t(P) exactly, and how it is written; for a made road its period P instead, t(P) being 2 pi
    // by the definition of the wheel's turn.
    double exact;
    std::string exactText;
};

// The exact period of the example wheels' roads.
double examplePeriod(const std::string& name) {
    return name == "Ellipse about a focus" ? 2 * pi * std::sqrt(3.0) : 2 * pi * 10;
}

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

PairOutcome press(const Case& c) {
    switch (c.button) {
    case Button::Wheel:
        return makeTheWheel(c.formula, c.period, ".");
    case Button::Road:
        return makeTheRoad(c.formula, ".");
    case Button::Close:
        break;
    }
    return makeItClose(c.formula, c.period, c.periods, ".");
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const RoadWheelExample& example : roadWheelExamples()) {
        const std::string name(example.name);
        const PairOutcome outcome = example.shape == TypedCurve::Road
                                        ? makeTheWheel(example.formula, example.period, ".")
                                        : makeTheRoad(example.formula, ".");
        if (example.shape == TypedCurve::Wheel) {
            all.push_back({name, Button::Road, std::string(example.formula), "", 0,
                           examplePeriod(name), name == "Circle" ? "20 pi" : "2 pi sqrt(3)"});
            continue;
        }
        const int n = outcome.pair.closing().periods;
        const std::string exact = n == 1 ? "2 pi" : "2 pi / " + std::to_string(n);
        all.push_back({name, Button::Wheel, std::string(example.formula),
                       std::string(example.period), 0, 2 * pi / n, exact});
        // From the road raised by 1: the shift found is 1 less than the example's.
        all.push_back({name + ", raised", Button::Close, std::string(example.formula) + "+1",
                       std::string(example.period), n, 2 * pi / n, exact});
    }
    for (int n = 3; n <= 12; ++n) {
        all.push_back({std::to_string(n) + "-gon on catenaries", Button::Wheel, "-25*cosh(x/25)",
                       "2*25*asinh(tan(pi/" + std::to_string(n) + "))", 0, 2 * pi / n,
                       "2 pi / " + std::to_string(n)});
    }
    for (int n = 1; n <= 4; ++n) {
        all.push_back({"cos(x) - sqrt(" + std::to_string(n * n + 1) + ")", Button::Wheel,
                       "cos(x)-sqrt(" + std::to_string(n * n + 1) + ")", "2*pi", 0, 2 * pi / n,
                       n == 1 ? "2 pi" : "2 pi / " + std::to_string(n)});
    }
    all.push_back(
        {"cos(x), close after 3", Button::Close, "cos(x)", "2*pi", 3, 2 * pi / 3, "2 pi / 3"});
    all.push_back(
        {"-|sin x| - sqrt(2)", Button::Wheel, "-abs(sin(x))-sqrt(2)", "pi", 0, pi / 2, "2 pi / 4"});
    all.push_back(
        {"ellipse a = 3, e = 0.8", Button::Road, "1.08/(1+0.8*cos(t))", "", 0, 3.6 * pi, "3.6 pi"});
    all.push_back({"circle of radius 7", Button::Road, "7", "", 0, 14 * pi, "14 pi"});
    return all;
}

} // namespace

int main() {
    // One core, as the page's budget is stated for: the work is single-threaded anyway, and a
    // fixed core keeps the caches of one run for the next.
    const bool pinned = pinToOneCore();

    std::printf("%s, %d runs each, median and slowest\n",
                pinned ? "pinned to one core" : "not pinned (sched_setaffinity failed)", runs);
    std::printf("%-34s %-6s %9s %9s  %-22s %-12s %s\n", "case", "button", "median", "slowest",
                "t(P), a made road's P", "exact", "rel. error");
    double slowestMake = 0;
    double slowestClose = 0;
    double worstError = 0;
    for (const Case& c : cases()) {
        std::vector<double> times;
        double value = 0;
        for (int i = 0; i < runs; ++i) {
            const auto start = Clock::now();
            const PairOutcome outcome = press(c);
            times.push_back(milliseconds(Clock::now() - start));
            value = c.button == Button::Road ? outcome.pair.period() : outcome.pair.turnPerPeriod();
        }
        std::sort(times.begin(), times.end());
        const double error = std::abs(value - c.exact) / c.exact;
        worstError = std::max(worstError, error);
        double& slowest = c.button == Button::Close ? slowestClose : slowestMake;
        slowest = std::max(slowest, times.back());
        const char* button = c.button == Button::Wheel  ? "wheel"
                             : c.button == Button::Road ? "road"
                                                        : "close";
        std::printf("%-34s %-6s %6.2f ms %6.2f ms  %-22.17g %-12s %.1e\n", c.name.c_str(), button,
                    times[times.size() / 2], times.back(), value, c.exactText.c_str(), error);
    }
    std::printf("slowest make the wheel / the road: %.2f ms (target <= 16 ms)\n", slowestMake);
    std::printf("slowest make it close:             %.2f ms (target <= 100 ms)\n", slowestClose);
    std::printf("largest relative error:            %.1e (target <= 1e-10)\n", worstError);
}
