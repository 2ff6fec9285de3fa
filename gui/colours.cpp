/*
 * Turns colours into luminances, luminances into contrast ratios, and searches for a colour whose
 * ratios suffice. nearestLegible() tests candidates with meets() and may find none;
 * legibleColour() builds its list of needs from one ratio and always returns a colour.
 */
#include "gui/colours.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// An empty list is met by every colour.
bool meets(const QColor& colour, const std::vector<Contrast>& needs) {
    return std::all_of(needs.begin(), needs.end(), [&](const Contrast& need) {
        return contrastRatio(colour, need.background) >= need.ratio;
    });
}

// Channels are rounded and alpha is dropped: 200 moved 1/64 of the way to black is 196.875, so
// 197.
QColor mixed(const QColor& from, const QColor& to, double t) {
    const auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<QColor> nearestLegible(const QColor& wanted, const std::vector<Contrast>& needs) {
    const QColor start = wanted.toRgb();
    if (meets(start, needs)) {
        return start;
    }
    // In steps of 1/64 of the way: fine enough that no step moves a channel by more than four.
    constexpr int steps = 64;
    // Black is tried before white at each distance, so it wins a tie. The last step tests pure
    // black and pure white themselves.
    for (int k = 1; k <= steps; ++k) {
        const double t = double(k) / steps;
        for (const QColor& end : {QColor(Qt::black), QColor(Qt::white)}) {
            const QColor candidate = mixed(start, end, t);
            if (meets(candidate, needs)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

QColor legibleColour(const QColor& wanted, std::initializer_list<QColor> backgrounds,
                     double ratio) {
    std::vector<Contrast> needs;
    // 21 is the highest contrast there is, so each minimum ends as the worst contrast over the
    // backgrounds; the fallback is the end whose worst case is better, black when equal.
    double black = 21;
    double white = 21;
    for (const QColor& background : backgrounds) {
        needs.push_back({background, ratio});
        black = std::min(black, contrastRatio(Qt::black, background));
        white = std::min(white, contrastRatio(Qt::white, background));
    }
    return nearestLegible(wanted, needs)
        .value_or(black >= white ? QColor(Qt::black) : QColor(Qt::white));
}
