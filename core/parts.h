// Work over a range of indices shared among a few threads: each takes one contiguous part, the
// calling thread the first. The parts' computations stop when the caller's are asked to
// (core/stopping.h), and the fault that escapes is the one the work would have met first done in
// order on one thread, so that the outcome never depends on how the work was shared.
#pragma once

#include <cstddef>
#include <functional>

// Calls work(from, to) on the parts of [0, count) in order: on one thread when the range is
// shorter than `fewest` a part, else on as many as the machine runs at once, two at most.
// Once every part has ended, rethrows the exception of the first part that threw one; a part
// that throws stops at once, the parts after it end as they would.
void inParts(std::size_t count, std::size_t fewest,
             const std::function<void(std::size_t, std::size_t)>& work);
