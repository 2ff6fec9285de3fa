#!/usr/bin/env bash
# Configures and builds one CMake preset: release by default. The windows preset first makes (or
# finds in its cache) Qt, giflib and muparser cross-built for Windows, and Boost's headers.
#
# A build folder is configured again whenever CMakePresets.json or the machine's installed Debian
# packages changed since it was last configured: a folder configured before gets the presets'
# settings as they are now (warnings are errors in every preset), and what was missing then (the
# real-window driver's X11 test libraries, which scripts/test.sh installs after scripts/run.sh
# built the program) is found now. CMake looks again for each library, header and package it did
# not find; a check that failed (check_include_file and its kin) stays failed in the cache, so
# those are dropped and made again. Settings given by hand (cmake -D...) stay.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
build="build/$preset"

# The installed packages and their versions, as one line; empty without dpkg.
packages_now() {
    if command -v dpkg-query >/dev/null 2>&1; then
        dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture} ${Version}\n' | sha256sum | cut -c1-16
    fi
}

if [ "$preset" = windows ]; then
    mapfile -t prefixes < <(scripts/helpers/windows-deps.sh)
    prefix_path=$(IFS=';' && echo "${prefixes[*]}")
    # A new cache folder (another Qt version or options) configures the build anew.
    if ! grep -qxF "CMAKE_PREFIX_PATH:UNINITIALIZED=$prefix_path" "$build/CMakeCache.txt" 2>/dev/null; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles" "$build/build.ninja"
    fi
    export BUMPWALK_WINDOWS_PREFIX_PATH="$prefix_path"
fi
# The cached checks that failed: the entry after a "//Have ..." or "//Test ..." comment, false.
failed_checks() {
    [ -f "$build/CMakeCache.txt" ] || return 0
    awk '/^\/\/(Have|Test) / { checked = 1; next }
         checked && /^[A-Za-z0-9_]+:INTERNAL=0?$/ { print substr($0, 1, index($0, ":") - 1) }
         { checked = 0 }' "$build/CMakeCache.txt"
}

packages="$(packages_now) $(sha256sum CMakePresets.json | cut -c1-16)"
stamp="$build/.bumpwalk-packages"
if [ ! -f "$build/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$packages" ]; then
    unset_checks=()
    while read -r name; do
        unset_checks+=(-U "$name")
    done < <(failed_checks)
    cmake --preset "$preset" "${unset_checks[@]}" >/dev/null
    echo "$packages" >"$stamp"
fi
cmake --build --preset "$preset"
