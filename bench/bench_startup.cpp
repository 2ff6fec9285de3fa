// How soon the program shows its window, and how much memory it takes at its peak after a roll
// on the first page, against a bare Qt window, side by side: each round starts the bare window
// (bench_barewindow) and the program as users start it (app/Bumpwalk, with the start-up probe of
// app/startupprobe.h), one after the other, as new processes; it times each from its start to the
// line that says its window is on the screen, and takes each one's peak resident memory from the
// system when it ends. Runs on the platform QT_QPA_PLATFORM names; the README gives the command
// that runs it in a real X window (xcb) and its figures.
//
//   bench_startup [ROUNDS]   the comparison, 15 rounds by default
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double shownMs = 0;
    long peakKb = 0;
};

[[noreturn]] void fail(const char* program, const char* what) {
    std::fprintf(stderr, "%s: %s\n", program, what);
    std::exit(1);
}

// Starts `program` with the probe asked for, times it from its start to its "shown", and reads
// its peak resident memory once it has ended.
Start measure(const char* program) {
    std::vector<std::string> variables = {"BUMPWALK_STARTUP_PROBE=1"};
    for (char** v = environ; *v != nullptr; ++v) {
        variables.emplace_back(*v);
    }
    std::vector<char*> environment;
    for (std::string& v : variables) {
        environment.push_back(v.data());
    }
    environment.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) {
        fail(program, "no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* const arguments[] = {const_cast<char*>(program), nullptr};

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, &actions, nullptr, arguments, environment.data()) != 0) {
        fail(program, "does not start");
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Start start;
    std::string said;
    char buffer[256];
    bool shown = false;
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, std::size_t(n));
        if (!shown && said.find("shown\n") != std::string::npos) {
            shown = true;
            start.shownMs = std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - started)
                                .count();
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail(program, "did not end well");
    }
    if (!shown) {
        fail(program, "did not show its window");
    }
    start.peakKb = usage.ru_maxrss;
    return start;
}

template <class T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // A first start of each fills the system's caches.
    measure(BUMPWALK_BARE_WINDOW);
    measure(BUMPWALK_PROGRAM);
    std::vector<double> bareMs, programMs;
    std::vector<long> bareKb, programKb;
    for (int round = 0; round < rounds; ++round) {
        const Start b = measure(BUMPWALK_BARE_WINDOW);
        const Start p = measure(BUMPWALK_PROGRAM);
        bareMs.push_back(b.shownMs);
        programMs.push_back(p.shownMs);
        bareKb.push_back(b.peakKb);
        programKb.push_back(p.peakKb);
    }
    const double shownBare = median(bareMs);
    const double shownProgram = median(programMs);
    const long peakBare = median(bareKb);
    const long peakProgram = median(programKb);
    std::printf("Window shown, median of %d starts: bare Qt window %.1f ms, Bumpwalk %.1f ms: "
                "%.2f x\n",
                rounds, shownBare, shownProgram, shownProgram / shownBare);
    std::printf("Peak memory: bare Qt window %ld kB, Bumpwalk after a roll %ld kB: %.2f x\n",
                peakBare, peakProgram, double(peakProgram) / double(peakBare));
    return 0;
}
