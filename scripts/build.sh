#!/usr/bin/env bash
# Configures and builds one CMake preset: release by default. The windows preset first makes (or
# finds in its cache) Qt and giflib cross-built for Windows.
#
# A build folder is configured again whenever the machine's installed Debian packages changed
# since it was last configured: what the configuration found missing then (the real-window
# driver's X11 test libraries, which scripts/test.sh installs after scripts/run.sh built the
# program) is looked for again, since CMake keeps what it found, but looks again for each
# library and header it did not find. The settings given at the first configuration stay.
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
    mapfile -t prefixes < <(scripts/windows-deps.sh)
    prefix_path="${prefixes[0]};${prefixes[1]}"
    # A new cache folder (another Qt version or options) configures the build anew.
    if ! grep -qxF "CMAKE_PREFIX_PATH:UNINITIALIZED=$prefix_path" "$build/CMakeCache.txt" 2>/dev/null; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles" "$build/build.ninja"
    fi
    export BUMPWALK_WINDOWS_PREFIX_PATH="$prefix_path"
fi
packages="$(packages_now)"
stamp="$build/.bumpwalk-packages"
if [ ! -f "$build/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$packages" ]; then
    cmake --preset "$preset" >/dev/null
    echo "$packages" >"$stamp"
fi
cmake --build --preset "$preset"
