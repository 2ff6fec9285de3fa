#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole test suite. Exits non-zero on any failure.
#
#   scripts/test.sh           everything below, in this order
#   scripts/test.sh unit      the Qt Test programs, optimised build (-O2)
#   scripts/test.sh asan      the same programs built with AddressSanitizer and UBSan
#   scripts/test.sh window    the real window under Xvfb with Qt's X11 platform
#   scripts/test.sh memcheck  one session of the program under valgrind's memcheck
#   scripts/test.sh fuzz      the number text fuzzer for 30 seconds
#   scripts/test.sh install   the install tree and the Debian package
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)

unit() {
    scripts/build.sh release
    ctest --preset release -j "$jobs"
}

asan() {
    scripts/build.sh asan
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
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
    scripts/check-install.sh
}

case "${1:-all}" in
all)
    unit
    asan
    window
    memcheck
    fuzz
    install
    ;;
unit | asan | window | memcheck | fuzz | install) "$1" ;;
*)
    echo "usage: scripts/test.sh [unit|asan|window|memcheck|fuzz|install]" >&2
    exit 2
    ;;
esac
