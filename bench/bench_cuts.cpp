// The cut check on roads whose cuts sharpen: waves up to a hundred thousand a period, steps and
// corners, cusps and wheels that only touch. For each, the time "Make the wheel" spends making the
// pair (the cut check is most of it), the depth found and where, then the time the proof of the
// bound takes and the bound: no point of the wheel lies deeper. The depth printed with three
// decimals is proven where the depth and the bound round alike, "no cut 0.001 deep" where the
// bound is at most that. scripts/bench.sh runs it; figures go in the README.
#include "core/roadwheel.h"

#include "bench/pinning.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Case {
    const char* road;
    const char* period;
};

constexpr Case cases[] = {
    {"-2-cos(1000*x)", "2*pi"},
    {"-2-cos(10000*x)", "2*pi"},
    {"-2-cos(100000*x)", "2*pi"},
    {"-exp(x)", "1"},
    {"-exp(10*x)", "1"},
    {"-1-x^2", "8"},
    {"-1-abs(x)^0.5", "2"},
    {"-1-abs(x)^0.25", "2"},
    {"-25*cosh(x/25)", "2*25*asinh(1)"},
    {"-1e-9-abs(sin(x))", "pi"},
};

} // namespace

int main() {
    const bool pinned = pinToOneCore();
    std::printf("%s\n", pinned ? "pinned to one core" : "not pinned (sched_setaffinity failed)");
    std::printf("%-20s %-14s %9s  %-12s %-10s %9s  %-12s %s\n", "road", "period", "make ms",
                "depth", "at", "proof ms", "bound", "printed depth proven");
    for (const Case& c : cases) {
        const auto start = Clock::now();
        const RoadWheel pair =
            RoadWheel::fromRoad(Expression(ExpressionKind::Road, c.road), readPeriod(c.period));
        const auto made = Clock::now();
        const WheelCut cut = pair.provenCut();
        const auto proved = Clock::now();
        const bool proven = cut.cuts ? std::round(cut.depth * 1000) == std::round(cut.bound * 1000)
                                     : cut.bound <= cutThreshold * std::min(1.0, pair.maxRadius());
        std::printf("%-20s %-14s %9.0f  %-12.7f %-10.6f %9.0f  %-12.7f %s\n", c.road, c.period,
                    milliseconds(made - start), pair.cut().depth, pair.cut().axleX,
                    milliseconds(proved - made), cut.bound, proven ? "yes" : "no");
    }
}
