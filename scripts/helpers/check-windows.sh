#!/usr/bin/env bash
# Checks the Windows downloads that scripts/windows-package.sh made, under Wine on a private
# Xvfb, each in a new Wine prefix:
#   scripts/helpers/check-windows.sh window    the zip, unpacked into a new folder: the real-window
#                                      checks of the Linux program, on Bumpwalk.exe (a roll, the
#                                      error box), its roadbed the same to the byte as the Linux
#                                      program's, and its roadbed at 144 dpi
#   scripts/helpers/check-windows.sh install   the installer: silent install, the installed program
#                                      starts, the silent uninstall leaves nothing behind
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/helpers/lib.sh
root="$PWD"
build=build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip="$root/$build/Bumpwalk-$version-windows-x64.zip"
setup="$root/$build/Bumpwalk-$version-setup.exe"
driver="$root/build/release/tests/realwindow/realwindow_driver"
[ -x "$driver" ] || scripts/build.sh release >/dev/null

source scripts/helpers/xvfb.sh
work=$(mktemp -d)
cleanup() {
    if [ -n "${WINEPREFIX:-}" ]; then
        /usr/lib/wine/wineserver -k 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

quietly() {
    "$@" >/dev/null 2>&1
}

# A new Wine prefix of this check's own, and nothing on Wine's search path: the program must
# find everything it needs in its own folder.
new_prefix() {
    export WINEPREFIX="$work/prefix"
    unset WINEPATH
    scripts/helpers/wine.sh --prepare
}

# A program for the driver to start: the Windows program under Wine, with Qt's platform left to
# the program (the driver asks Linux programs for xcb).
launcher() {
    cat >"$work/launch" <<EOF
#!/usr/bin/env bash
unset QT_QPA_PLATFORM
exec "$root/scripts/helpers/wine.sh" "$1"
EOF
    chmod +x "$work/launch"
    echo "$work/launch"
}

window() {
    start_xvfb
    new_prefix
    mkdir -p "$work/unpacked"
    (cd "$work/unpacked" && cmake -E tar xf "$zip")
    local exe="$work/unpacked/Bumpwalk-$version/Bumpwalk.exe"
    check "the zip holds Bumpwalk.exe" test -f "$exe"
    check "the zip's Bumpwalk.exe passes the real-window checks" \
        "$driver" check "$(launcher "$exe")" --exit-within 10000 --save-image "$work/windows.ppm"
    check "the Linux program draws its roadbed for comparison" \
        quietly "$driver" check "$root/build/release/app/Bumpwalk" --save-image "$work/linux.ppm"
    check "the roadbed is the same to the byte as the Linux program's" \
        cmp -s "$work/windows.ppm" "$work/linux.ppm"
    # A roll ending in the centred exclamation, and markup in a field, as the Linux program's
    # window test checks them, unscaled and at 120 dpi.
    local factor
    for factor in 1 1.25; do
        check "a roll and an error box at scale factor $factor" \
            "$driver" scaled "$(launcher "$exe")" "$factor" --exit-within 10000
    done

    # At 144 dpi, the 150 % of many Windows laptops, set as the desktop's own in a prefix of its
    # own: the system scales the window, not a variable of Qt's. The screen holds the whole
    # window at 150 %.
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    stop_xvfb
    start_xvfb 1920x1200
    export WINEPREFIX="$work/prefix-144dpi"
    scripts/helpers/wine.sh --prepare
    scripts/helpers/wine.sh reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
    /usr/lib/wine/wineserver -w
    "$driver" roadbed "$(launcher "$exe")" 1.5 --system-scale --exit-within 10000 ||
        failures=$((failures + 1))
}

install() {
    start_xvfb
    new_prefix
    local user
    user=$(id -un)
    local dir="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Bumpwalk"
    local menu="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Bumpwalk.lnk"
    local key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bumpwalk'
    find "$WINEPREFIX" -type f | sort >"$work/before"

    scripts/helpers/wine.sh "$setup" /S
    check "the silent install puts Bumpwalk.exe into the user's programs" test -f "$dir/Bumpwalk.exe"
    check "the install adds the Start-menu shortcut" test -f "$menu"
    check "the install adds the uninstaller" test -f "$dir/Uninstall.exe"
    check "the installed-programs list names Bumpwalk" \
        bash -c "scripts/helpers/wine.sh reg query '$key' /v DisplayName | grep -q Bumpwalk"
    local extension='HKCU\Software\Classes\.bumpwalk' progid='HKCU\Software\Classes\Bumpwalk.Setup'
    check "the install makes .bumpwalk a Bumpwalk setup" \
        bash -c "scripts/helpers/wine.sh reg query '$extension' /ve | grep -q 'Bumpwalk\.Setup' &&
                 scripts/helpers/wine.sh reg query '$extension' /v 'Content Type' | grep -q 'application/x-bumpwalk'"
    check "a setup opens with the installed Bumpwalk.exe" \
        bash -c "scripts/helpers/wine.sh reg query '$progid\shell\open\command' /ve |
                 grep -qiF 'Programs\Bumpwalk\Bumpwalk.exe\" \"%1\"'"
    check "a setup shows the program's icon" \
        bash -c "scripts/helpers/wine.sh reg query '$progid\DefaultIcon' /ve | grep -qiF 'Bumpwalk.exe,0'"
    check "the installed Bumpwalk.exe passes the real-window checks" \
        "$driver" check "$(launcher "$dir/Bumpwalk.exe")" --exit-within 10000

    # The uninstaller copies itself elsewhere and returns at once; the folder goes when it ends.
    scripts/helpers/wine.sh "$dir/Uninstall.exe" /S
    for _ in $(seq 300); do
        [ -d "$dir" ] || break
        sleep 0.1
    done
    timeout 60 /usr/lib/wine/wineserver -w || /usr/lib/wine/wineserver -k
    check "the silent uninstall removes the program's folder" test ! -e "$dir"
    check "the silent uninstall removes the shortcut" test ! -e "$menu"
    check "the silent uninstall removes the installed-programs entry" \
        bash -c "! scripts/helpers/wine.sh reg query '$key' >/dev/null 2>&1"
    check "the silent uninstall removes the setup files' extension and type" \
        bash -c "! scripts/helpers/wine.sh reg query '$extension' >/dev/null 2>&1 &&
                 ! scripts/helpers/wine.sh reg query '$progid' >/dev/null 2>&1"
    find "$WINEPREFIX" -type f | sort >"$work/after"
    local left
    left=$(comm -13 "$work/before" "$work/after" | grep -Ev '\.reg$|/windows/|/Temp/' || true)
    check "no file of the program is left behind" test -z "$left"
    [ -z "$left" ] || printf '  left: %s\n' "$left"
}

case "${1:-}" in
window | install) "$1" ;;
*)
    echo "usage: scripts/helpers/check-windows.sh window|install" >&2
    exit 2
    ;;
esac
checks_done "windows-$1"
