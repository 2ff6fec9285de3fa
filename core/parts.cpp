/*
 * Splits an index range into contiguous shares, runs the first on the calling thread and the rest
 * on helpers, and looks at the stored faults once the helpers are joined.
 */
#include "core/parts.h"

#include "core/stopping.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t mostParts = 2;

} // namespace

void inParts(std::size_t count, std::size_t fewest,
             const std::function<void(std::size_t, std::size_t)>& work) {
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one
    // thread.
    const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, mostParts);
    const std::size_t parts =
        std::clamp<std::size_t>(count / std::max<std::size_t>(fewest, 1), 1, threads);
    if (parts == 1) {
        work(0, count);
        return;
    }
    std::vector<std::exception_ptr> faults(parts);
    const std::stop_token token = currentStopToken();
    const auto part = [&](std::size_t k) {
        try {
            const StopScope scope(token);
            // Neighbouring shares meet without gap or overlap: 5 indices in two parts give [0, 2)
            // and [2, 5).
            work(count * k / parts, count * (k + 1) / parts);
        } catch (...) {
            faults[k] = std::current_exception();
        }
    };
    {
        // The jthreads join when this block ends, before faults is read.
        std::vector<std::jthread> helpers;
        for (std::size_t k = 1; k < parts; ++k) {
            helpers.emplace_back(part, k);
        }
        part(0);
    }
    for (const std::exception_ptr& fault : faults) {
        if (fault) {
            std::rethrow_exception(fault);
        }
    }
}
