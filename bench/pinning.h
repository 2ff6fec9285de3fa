// The benchmarks' work is single-threaded: each runs pinned to the core it starts on, so that a
// fixed core keeps the caches of one run for the next.
#pragma once

#include <sched.h>

// Pins the process to its current core; false when the system refuses.
inline bool pinToOneCore() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
}
