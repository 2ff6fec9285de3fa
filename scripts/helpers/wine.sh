#!/usr/bin/env bash
# Runs a Windows program under Wine (64-bit) and returns its exit status. Wine's own console noise
# is filtered out; what the program prints passes.
#
#   scripts/helpers/wine.sh PROGRAM.exe [ARGS...]        in $WINEPREFIX, default build/wine
#   scripts/helpers/wine.sh --qtest TEST.exe [ARGS...]   a Qt Test program: its log is printed
#   scripts/helpers/wine.sh --prepare                    makes the prefix if it is missing, and
#                                                        nothing else
#
# A new prefix gets Liberation Sans in place of Arial and MS Sans Serif, so that text has the same
# metrics and pixels as on Linux.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$root/build/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer dialogs, no menu entries in the desktop of the machine.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=wine64

# Lines that Wine itself prints on its standard error and that say nothing about the program.
noise='^(wine: created the configuration directory|wine: failed to open .*syswow64|wine: configuration in .* has been updated|it looks like wine32 is missing|multiarch needs to be enabled|execute "dpkg --add-architecture|apt-get install wine32|[0-9a-f]{4}:(fixme|err|warn):)'

prepare() {
    [ -f "$WINEPREFIX/.bumpwalk-ready" ] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [ -f "$WINEPREFIX/.bumpwalk-ready" ] && exit 0
        "$wine" wineboot --init >/dev/null 2>&1
        local face
        for face in Arial "MS Sans Serif"; do
            "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ \
                /d "Liberation Sans" /f >/dev/null 2>&1
        done
        /usr/lib/wine/wineserver -w
        touch "$WINEPREFIX/.bumpwalk-ready"
    ) 9>"$WINEPREFIX.lock"
}

if [ "${1:-}" = --prepare ]; then
    prepare
    exit $?
fi
prepare || exit 1
log=
if [ "${1:-}" = --qtest ]; then
    # A Qt Test program under Wine writes nothing into a pipe on its standard output; it writes
    # its log into a file, which is printed when it ends.
    shift
    log=$(mktemp --suffix=.txt)
    set -- "$@" -o "Z:$log,txt"
fi
# Qt's offscreen platform on Windows reads fonts from a folder, not from the system; so it does
# with options after its name (a screen of a given size).
case "${QT_QPA_PLATFORM:-}" in
offscreen | offscreen:*)
    if [ -z "${QT_QPA_FONTDIR:-}" ]; then
        export QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/liberation2
    fi
    ;;
esac
# Wine does not hand variables named QT_... over to a Windows program: a batch file sets them
# on the Windows side and then starts the program.
if env | grep -q '^QT_'; then
    batch=$(mktemp --suffix=.bat)
    {
        echo '@echo off'
        env | grep '^QT_' | sed 's/%/%%/g; s/^/set /'
        program="$(realpath "$1")"
        shift
        printf '"Z:%s"' "${program//\//\\}"
        # Each argument quoted, and none made up: printf with no argument would still write "".
        [ $# -eq 0 ] || printf ' "%s"' "${@//%/%%}"
        echo
        echo 'exit /b %ERRORLEVEL%'
    } | sed 's/$/\r/' >"$batch"
    set -- cmd /c "Z:${batch//\//\\}"
fi
# Wine's helper processes (its server, services and desktop) outlive the program and keep the
# streams they inherit open: the program writes into files, which are printed when it ends, so
# that nobody waits on a pipe that Wine holds.
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$log" "${batch:-}" "$out" "$err"' EXIT
"$wine" "$@" >"$out" 2>"$err" </dev/null
status=$?
cat "$out"
grep -Ev "$noise" "$err" >&2
[ -n "$log" ] && cat "$log"
exit "$status"
