#include "core/searches.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The relative error a piece is kept with when halving no longer lowers it.
constexpr double noiseTolerance = 1e-10;

} // namespace

IntegralOutcome integrate(const RealFunction& f, double a, double b, double tolerance,
                          std::uintmax_t mostPieces) {
    IntegralOutcome outcome;
    outcome.settled = true;
    // Each piece with its parent's error estimate.
    struct Piece {
        double from;
        double to;
        double parentError;
    };
    std::vector<Piece> pending{{a, b, std::numeric_limits<double>::infinity()}};
    // The integral of |f| over [a, b] as the first piece sees it: a piece whose error is a
    // thousandth of the tolerance of that is close enough, however large its own relative error
    // (the piece next to an integrable singularity at an end).
    double scale = -1;
    while (!pending.empty()) {
        const auto [from, to, parentError] = pending.back();
        pending.pop_back();
        const double middle = from + (to - from) / 2;
        const double half = (to - from) / 2;
        double error = 0;
        double absolute = 0;
        // No halving inside Boost: its error floor does not shrink with the piece.
        const double value = half * boost::math::quadrature::gauss_kronrod<double, 15>::integrate(
                                        [&](double u) { return f(middle + half * u); }, -1.0, 1.0,
                                        0, tolerance, &error, &absolute);
        error *= half;
        absolute *= half;
        ++outcome.pieces;
        if (scale < 0) {
            scale = absolute;
        }
        const bool halvable = middle > from && middle < to;
        const double size = std::max(absolute, 1e-3 * scale);
        // Where the rounding of f's values sets the error, halving leaves it where it was: such a
        // piece is kept once it is within the looser noiseTolerance.
        const bool noisy = error > parentError / 4 && error <= noiseTolerance * size;
        if (error <= tolerance * size || noisy || !halvable) {
            outcome.value += value;
            outcome.error += error;
            continue;
        }
        if (outcome.pieces + pending.size() + 2 > mostPieces) {
            outcome.value += value;
            outcome.error += error;
            outcome.settled = false;
            continue;
        }
        pending.push_back({middle, to, error});
        pending.push_back({from, middle, error});
    }
    return outcome;
}

ExtremumOutcome maximise(const RealFunction& f, double a, double b, std::uintmax_t mostSteps) {
    constexpr int bits = std::numeric_limits<double>::digits / 2;
    std::uintmax_t steps = mostSteps;
    const auto [at, value] =
        boost::math::tools::brent_find_minima([&f](double v) { return -f(v); }, a, b, bits, steps);
    return {at, -value, steps, steps < mostSteps};
}

ExtremumOutcome maximiseToTheBit(const RealFunction& f, double a, double b,
                                 std::uintmax_t mostSteps) {
    // The bracket [a, b] and the two places inside it, c < d; each step keeps the better one and
    // puts the next into the longer of the two intervals it leaves, at the golden section of it:
    // measured from the bracket as it is, so the rounding does not pile up.
    const double section = (3 - std::sqrt(5.0)) / 2;
    double c = a + section * (b - a);
    double d = b - section * (b - a);
    double fc = f(c);
    double fd = f(d);
    ExtremumOutcome outcome;
    outcome.steps = 2;
    while (outcome.steps < mostSteps) {
        double kept = c;
        double fKept = fc;
        if (fc >= fd) {
            b = d;
        } else {
            a = c;
            kept = d;
            fKept = fd;
        }
        const double next =
            kept - a > b - kept ? kept - section * (kept - a) : kept + section * (b - kept);
        if (!(next > a && next < b && next != kept)) {
            outcome.settled = true;
            c = kept;
            fc = fKept;
            d = kept;
            fd = fKept;
            break;
        }
        ++outcome.steps;
        const double fNext = f(next);
        c = std::min(next, kept);
        d = std::max(next, kept);
        fc = next < kept ? fNext : fKept;
        fd = next < kept ? fKept : fNext;
    }
    outcome.at = fc >= fd ? c : d;
    outcome.value = std::max(fc, fd);
    return outcome;
}

RootOutcome findRoot(const RealFunction& f, double a, double b, double fa, double fb,
                     std::uintmax_t mostSteps) {
    if (a > b) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    std::uintmax_t steps = mostSteps;
    const auto [low, high] = boost::math::tools::toms748_solve(
        f, a, b, fa, fb, boost::math::tools::eps_tolerance<double>(48), steps);
    return {low + (high - low) / 2, steps, steps < mostSteps};
}
