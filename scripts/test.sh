#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole test suite: on Linux, then cross-built for
# Windows under Wine. Exits non-zero on any failure.
#
#   scripts/test.sh                   every part, in the order of the list below
#   scripts/test.sh linux             the Linux parts only
#   scripts/test.sh windows           the Windows parts only
#   scripts/test.sh PART...           the named parts
#   scripts/test.sh help              the parts and what each runs
#
# The parts are listed once, in parts_list below: the groups and the usage are read from it, and
# the README points to it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/helpers/lib.sh

jobs=$(nproc)

# The parts, in the order the whole command runs them: a line "NAME GROUP", then what the part
# runs and how long it takes on the development machine (15 cores), indented.
parts_list() {
    cat <<'EOF'
format linux
    every C++ file of the checkout (tracked, or new and not ignored) against .clang-format with
    clang-format 14; a misformatted line fails. A few seconds.
translations linux
    lupdate over the sources: every text has a finished translation in every language shipped,
    and each translation has its source's placeholders (%1, %L1, %n). A few seconds.
build linux
    the builds the Linux parts use (release, asan, fuzz; warnings are errors in each), then a
    check that every program they run is there: each Qt Test program of both builds, the
    program, the real-window driver, the valgrind session, the transcript, the benchmarks and
    the fuzzers. About 1.5 min from nothing, seconds after.
unit linux
    the Qt Test programs on the offscreen platform, optimised build (-O2), among them a seeded
    random user making thousands of clicks, typings and nested actions, the elementary
    functions against MPFR, and the check of the folders' layers and knots. About 45 s.
asan linux
    the same programs built with AddressSanitizer and UndefinedBehaviorSanitizer, the random
    user with 800 actions a seed and Qt Test's watchdog at 15 minutes a test function; leaks
    fail. About 1 min to build, 2 min to test.
window linux
    the real program under Xvfb with Qt's X11 platform, driven by real mouse clicks and keys
    (tests/realwindow/run.sh): the focus frame read from the screen (2 px or more at 3:1
    against the window on every side of the tab row as the window opens and of "Draw roadbed"
    after Tab), the roadbed, the fourth page's roll with the window closed
    during it (the program ends within half a second), a roll and an error box with markup at
    scale factors 1.25 and 2, the roadbed's white sky and black ground at 1.2, 1.25, 1.5, 1.8,
    2 and 2.25, the window on a 1366 x 768 screen at 2 scrolled by the mouse wheel, and the
    accessibility tree walked through AT-SPI on a private D-Bus session. About 40 s.
memcheck linux
    one session of the program under valgrind's memcheck (start, draw, roll, page two's three
    actions, an error box, close); a memory error or a definite leak fails. About 10 s.
fuzz linux
    the number reader and writer, then the setup file reader (seeded with the samples in
    docs/setups), under libFuzzer for 30 s each. About 1 min.
install linux
    the install tree (desktop entry and metainfo validated, the setup files' type compiled by
    update-mime-database), the Debian package, and the package installed with apt-get install
    --no-install-recommends into a fresh minbase Debian 12 root, where xdg-mime names
    application/x-bumpwalk for a setup file and the desktop entry as what opens it, and its
    program is started there under Xvfb and checked with the real-window driver. The
    root is bootstrapped with debootstrap from the machine's Debian mirror once and kept in the
    cache (~/.cache/bumpwalk), and so are the packages installed into it. About 30 s (1.5 min
    the first time).
fresh linux
    the README's Quick start on a fresh Debian 12: a new copy of the same minbase root with git
    and nothing else, a clone of the commit checked out (with changes to tracked files not yet
    committed), scripts/run.sh (it must build the program and end saying there is no display),
    then scripts/test.sh build (the test packages, and every program of the tests built, the
    real-window driver among them). About 2 min; 5 min on two cores.
windows-unit windows
    the same Qt Test programs cross-built for Windows (warnings are errors), run under Wine on
    the offscreen platform, the random user with 800 actions a seed and Qt Test's watchdog at
    15 minutes a test function, as in asan; then page two's transcript (28 inputs, three
    actions, point and comma) compared with the Linux build's to the byte. About 1 min to
    build, 1.5 min to test (the random user most of it).
windows-window windows
    the zip's Bumpwalk.exe, unpacked into a new folder and a new Wine prefix on Xvfb, driven by
    the real-window driver: the checks of window (the focus frame among them), a roll and an error box at scale factors 1
    and 1.25; its roadbed must match the Linux program's to the byte; and its roadbed at 144
    dpi (a prefix whose LogPixels is 144). About 1 min.
windows-install windows
    the installer: silent install into a new Wine prefix, .bumpwalk registered for the user
    (opened by the program, with its icon), the installed program in a real window, the silent
    uninstall leaving no file and no key of the file type behind. About 50 s.
EOF
}

# The names of the parts, in order; those of the group $1 only, when given.
parts_of() {
    parts_list | awk -v group="${1:-}" '/^[^ ]/ && (group == "" || $2 == group) { print $1 }'
}

usage() {
    echo "usage: scripts/test.sh [linux|windows|PART...|help]; the parts, in the order they run:"
    parts_list | sed 's/^\([^ ][^ ]*\) \(.*\)$/\n  \1 (\2)/'
}

# The programs that ctest runs for a preset, one a line.
test_programs() {
    ctest --preset "$1" -N -V | sed -n 's/^[0-9]*: Test command: \([^ ]*\).*/\1/p' | sort -u |
        xargs -r realpath --relative-to=.
}

format() {
    local files
    mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
    printf '%s\0' "${files[@]}" | xargs -0 -n 8 -P "$jobs" clang-format-14 --dry-run --Werror
    echo "format: all ${#files[@]} C++ files are as .clang-format says"
}

translations() {
    scripts/helpers/check-translations.sh
}

build() {
    scripts/build.sh release
    scripts/build.sh asan
    scripts/build.sh fuzz
    # Each Qt Test program, each program that a part or scripts/bench.sh starts itself, and those
    # built only where their libraries are found, which the test packages install: the
    # real-window driver (X11, XTest) and the reference tests (MPFR).
    local programs program
    mapfile -t programs < <(test_programs release; test_programs asan)
    programs+=(build/release/app/Bumpwalk build/release/tests/realwindow/realwindow_driver
        build/release/tests/memcheck/memcheck_session build/release/tests/transcript/page2_transcript
        build/release/bench/bench_roll build/release/bench/bench_roadwheel build/release/bench/bench_live
        build/fuzz/fuzz/fuzz_numbertext
        build/fuzz/fuzz/fuzz_setupfile
        build/release/tests/core/tst_realmath_reference build/asan/tests/core/tst_realmath_reference
        build/release/tests/core/tst_formulamath build/asan/tests/core/tst_formulamath)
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

# What the random user and Qt Test's watchdog are allowed where a test runs slower than in the
# optimised Linux build (sanitizers, Wine): 800 actions a seed instead of 2000, and up to 15
# minutes a test function instead of 5, so that a busy machine cannot fail a test for time alone.
slow_allowance=(BUMPWALK_RANDOM_ACTIONS=800 QTEST_FUNCTION_TIMEOUT=900000)

asan() {
    scripts/build.sh asan
    env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "${slow_allowance[@]}" ctest --preset asan -j "$jobs"
}

window() {
    scripts/build.sh release
    tests/realwindow/run.sh build/release
}

memcheck() {
    scripts/helpers/memcheck.sh
}

fuzz() {
    scripts/fuzz.sh 30
}

install() {
    local status=0
    scripts/helpers/check-install-tree.sh || status=1
    scripts/helpers/check-package.sh || status=1
    return "$status"
}

fresh() {
    scripts/helpers/check-fresh-machine.sh
}

windows_unit() {
    scripts/build.sh windows
    # Wine needs a display for the windows that Qt's event loop uses, even offscreen. Wine hands
    # the Unix environment, the allowance included, to the Windows programs (and
    # scripts/helpers/wine.sh the variables named QT_..., which Wine keeps back).
    WINEPREFIX="$PWD/build/windows/wine" scripts/helpers/wine.sh --prepare
    env WINEPREFIX="$PWD/build/windows/wine" "${slow_allowance[@]}" \
        scripts/helpers/xvfb.sh ctest --preset windows -j "$jobs"
    # Page two's texts for the same inputs, to the byte, in both locales.
    scripts/build.sh release >/dev/null
    local transcripts
    transcripts=$(mktemp -d)
    build/release/tests/transcript/page2_transcript >"$transcripts/linux.txt" 2>/dev/null
    WINEPREFIX="$PWD/build/windows/wine" scripts/helpers/xvfb.sh \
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
    scripts/helpers/check-windows.sh window
}

windows_install() {
    scripts/windows-package.sh >/dev/null
    scripts/helpers/check-windows.sh install
}

# The parts that the arguments name, each group in its parts, in the order given; all by default.
# A name that is no part or group stops the command before anything runs.
[ $# -eq 0 ] && set -- linux windows
parts=()
for arg in "$@"; do
    case "$arg" in
    help | -h | --help)
        usage
        exit 0
        ;;
    linux | windows) mapfile -t -O "${#parts[@]}" parts < <(parts_of "$arg") ;;
    *)
        if ! parts_of | grep -qxF -- "$arg"; then
            usage >&2
            exit 2
        fi
        parts+=("$arg")
        ;;
    esac
done

scripts/helpers/setup.sh test
if printf '%s\n' "${parts[@]}" | grep -qxF -f <(parts_of windows); then
    scripts/helpers/setup.sh windows
fi
# Each part with a heading and the seconds it took.
for part in "${parts[@]}"; do
    echo "== scripts/test.sh $part"
    start=$SECONDS
    "${part//-/_}"
    echo "== scripts/test.sh $part: done in $((SECONDS - start)) s"
done
