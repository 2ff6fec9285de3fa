#!/usr/bin/env bash
# Configures (once) and builds one CMake preset: release by default. The windows preset first
# makes (or finds in its cache) Qt, giflib and muparser cross-built for Windows, and Boost's
# headers.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
if [ "$preset" = windows ]; then
    mapfile -t prefixes < <(scripts/windows-deps.sh)
    prefix_path=$(IFS=';' && echo "${prefixes[*]}")
    # A new cache folder (another Qt version or options) configures the build anew.
    if ! grep -qxF "CMAKE_PREFIX_PATH:UNINITIALIZED=$prefix_path" build/windows/CMakeCache.txt 2>/dev/null; then
        rm -rf build/windows/CMakeCache.txt build/windows/CMakeFiles build/windows/build.ninja
    fi
    export BUMPWALK_WINDOWS_PREFIX_PATH="$prefix_path"
fi
if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null
fi
cmake --build --preset "$preset"
