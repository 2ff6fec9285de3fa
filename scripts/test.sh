#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole test suite: on Linux, then cross-built for
# Windows under Wine. Exits non-zero on any failure.
#
#   scripts/test.sh                   everything below, in this order
#   scripts/test.sh linux             the Linux parts only (build unit asan window memcheck fuzz
#                                     install fresh)
#   scripts/test.sh windows           the Windows parts only (windows-unit windows-window
#                                     windows-install)
#   scripts/test.sh PART...           the named parts:
#     build            the Linux builds the other parts use (release, asan, fuzz), and a check
#                      that every program they run was built
#     unit             the Qt Test programs, optimised build (-O2)
#     asan             the same programs built with AddressSanitizer and UBSan
#     window           the real window under Xvfb with Qt's X11 platform
#     memcheck         one session of the program under valgrind's memcheck
#     fuzz             the number text and setup file fuzzers, 30 seconds each
#     install          the install tree, and the Debian package installed into a fresh root
#     fresh            the README's two commands on a fresh Debian 12 root with git only:
#                      scripts/run.sh, then scripts/test.sh build
#     windows-unit     the Qt Test programs cross-built for Windows, under Wine (offscreen), and
#                      page two's transcript compared with the Linux build's
#     windows-window   the portable zip's Bumpwalk.exe in a real window under Wine on Xvfb
#     windows-install  the installer: silent install into a new Wine prefix, start, uninstall
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

jobs=$(nproc)

# The programs that ctest runs for a preset, one a line.
test_programs() {
    ctest --preset "$1" -N -V | sed -n 's/^[0-9]*: Test command: \([^ ]*\).*/\1/p' | sort -u |
        xargs -r realpath --relative-to=.
}

build() {
    scripts/build.sh release
    scripts/build.sh asan
    scripts/build.sh fuzz
    # Each Qt Test program, each program that a part or scripts/bench.sh starts itself, and those
    # built only where their libraries are found, which the test packages install: the
    # real-window driver (X11, XTest) and the reference test (MPFR).
    local programs program
    mapfile -t programs < <(test_programs release; test_programs asan)
    programs+=(build/release/app/Bumpwalk build/release/tests/realwindow/realwindow_driver
        build/release/tests/memcheck/memcheck_session build/release/tests/transcript/page2_transcript
        build/release/bench/bench_roll build/release/bench/bench_roadwheel build/fuzz/fuzz/fuzz_numbertext
        build/fuzz/fuzz/fuzz_setupfile
        build/release/tests/core/tst_realmath_reference build/asan/tests/core/tst_realmath_reference)
    mapfile -t programs < <(printf '%s\n' "${programs[@]}" | awk '!seen[$0]++')
    passed=0 failed=0
    for program in "${programs[@]}"; do
        check "built ${program}" test -x "${program}"
    done
    checks_done build
}

unit() {
    scripts/build.sh release
    ctest --preset release -j "$jobs"
}

asan() {
    scripts/build.sh asan
    # The sanitized random user takes 800 actions a seed instead of 2000 (the optimised build's),
    # and Qt Test's watchdog waits up to 15 minutes a test function on a slow machine.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        BUMPWALK_RANDOM_ACTIONS=800 QTEST_FUNCTION_TIMEOUT=900000 \
        ctest --preset asan -j "$jobs"
}

window() {
    scripts/build.sh release
    tests/realwindow/run.sh build/release
}

memcheck() {
    scripts/memcheck.sh
}

fuzz() {
    scripts/fuzz.sh 30
}

install() {
    local status=0
    scripts/check-install-tree.sh || status=1
    scripts/check-package.sh || status=1
    return "$status"
}

fresh() {
    scripts/check-fresh-machine.sh
}

windows_unit() {
    scripts/build.sh windows
    # Wine needs a display for the windows that Qt's event loop uses, even offscreen.
    WINEPREFIX="$PWD/build/windows/wine" scripts/wine.sh --prepare
    WINEPREFIX="$PWD/build/windows/wine" scripts/xvfb.sh ctest --preset windows -j "$jobs"
    # Page two's texts for the same inputs, to the byte, in both locales.
    scripts/build.sh release >/dev/null
    local transcripts
    transcripts=$(mktemp -d)
    build/release/tests/transcript/page2_transcript >"$transcripts/linux.txt" 2>/dev/null
    WINEPREFIX="$PWD/build/windows/wine" scripts/xvfb.sh \
        build/windows/wine-run.sh build/windows/page2_transcript.exe >"$transcripts/windows.txt"
    if diff -u "$transcripts/linux.txt" "$transcripts/windows.txt"; then
        echo "page two's transcript: the same on Linux and Windows ($(wc -l <"$transcripts/linux.txt") lines)"
        rm -rf "$transcripts"
    else
        echo "page two's transcript differs between Linux and Windows" >&2
        rm -rf "$transcripts"
        return 1
    fi
}

windows_window() {
    scripts/windows-package.sh >/dev/null
    scripts/check-windows.sh window
}

windows_install() {
    scripts/windows-package.sh >/dev/null
    scripts/check-windows.sh install
}

# Runs a part, or each part of a group, with a heading and the seconds it took.
run() {
    case "$1" in
    build | unit | asan | window | memcheck | fuzz | install | fresh | windows-unit | windows-window | windows-install)
        echo "== scripts/test.sh $1"
        local start=$SECONDS
        "${1//-/_}"
        echo "== scripts/test.sh $1: done in $((SECONDS - start)) s"
        ;;
    linux) for part in build unit asan window memcheck fuzz install fresh; do run "$part"; done ;;
    windows) for part in windows-unit windows-window windows-install; do run "$part"; done ;;
    *)
        echo "usage: scripts/test.sh [linux|windows|PART...]; the parts are listed in this script" >&2
        exit 2
        ;;
    esac
}

[ $# -eq 0 ] && set -- linux windows
scripts/setup.sh test
for part in "$@"; do
    case "$part" in
    windows*)
        scripts/setup.sh windows
        break
        ;;
    esac
done
for part in "$@"; do
    run "$part"
done
