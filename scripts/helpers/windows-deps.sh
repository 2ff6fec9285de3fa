#!/usr/bin/env bash
# Cross-builds what the Windows build needs and Debian does not package for Windows: Qt (from
# Debian's own qt6-base source, the version the Linux build uses), giflib and muparser
# (likewise), with MinGW-w64; and gives the Windows compiler Boost's and nlohmann's JSON headers
# (both header-only) in folders of their own. Each is installed into a cache outside the clone
# and reused while its version and options are unchanged; a second run does nothing. Prints the
# prefixes, one a line: Qt's, giflib's, muparser's, Boost's and the JSON headers'.
#
#   scripts/helpers/windows-deps.sh    the cache: windows_cache_dir of scripts/helpers/lib.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/helpers/lib.sh
root="$PWD"
cache="$windows_cache_dir"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
jobs=$(nproc)

say() { echo "windows-deps: $*" >&2; }

# apt-get source needs a deb-src entry. One is added beside the machine's own sources, for the
# same addresses and suites, when none exists yet.
ensure_deb_src() {
    if apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        return
    fi
    local list=/etc/apt/sources.list.d/bumpwalk-deb-src.sources
    say "adding deb-src entries for the configured Debian sources in $list"
    local tmp
    tmp=$(mktemp)
    debian_sources | sed 's/^Types:.*/Types: deb-src/' >"$tmp"
    [ -s "$tmp" ] || die "no Debian sources in the APT sources to add deb-src entries for"
    need_root "adding deb-src entries"
    "${as_root[@]}" install -m 644 "$tmp" "$list"
    rm -f "$tmp"
    apt_get_as_root update -q >&2
}

# Fetches and unpacks a Debian source package at a given version into $3; prints the folder, or
# fails when the source cannot be fetched.
fetch_source() {
    local package="$1" version="$2" into="$3"
    ensure_deb_src
    (cd "$into" && apt-get source -q --only-source "$package=$version" >&2) || {
        say "Debian's $package $version source cannot be fetched"
        return 1
    }
    find "$into" -mindepth 1 -maxdepth 1 -type d -name "${package}-*" | head -n 1
}

# Runs the build function $2 into a temporary prefix, then moves it to $1: a failed or stopped
# build leaves no half cache behind.
build_into_cache() {
    local prefix="$1" build="$2"
    local work
    work=$(mktemp -d "${TMPDIR:-/tmp}/bumpwalk-windows-deps.XXXXXX")
    mkdir -p "$(dirname "$prefix")"
    rm -rf "$prefix.partial"
    trap 'rm -rf "$work" "$prefix.partial"' EXIT
    "$build" "$work" "$prefix.partial"
    mv "$prefix.partial" "$prefix"
    rm -rf "$work"
    trap - EXIT
    # Builds of the same version with other options are not used again.
    local old
    for old in "${prefix%-mingw-*}"-mingw-*; do
        [ "$old" = "$prefix" ] || rm -rf "$old"
    done
}

# Qt: Core, Gui, Widgets and Test with the windows and offscreen platforms and the windowsvista
# style; everything else off. The bundled zlib, pcre, png, jpeg, freetype and harfbuzz are used;
# the source leaves out the bundled sqlite and the wintab headers, so SQL and tablet events are
# off.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_GENERATE_SBOM=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF
    -DINPUT_opengl=no
    -DFEATURE_tabletevent=OFF
    -DFEATURE_testlib_selfcover=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_sql_sqlite=OFF
)
qt_key() {
    printf '%s\n' "$qt_version" "${qt_options[@]}" "$(cat "$toolchain")" "$(declare -f build_qt)" |
        sha256sum | cut -c1-12
}

build_qt() {
    local work="$1" prefix="$2"
    say "fetching Debian's qt6-base $qt_version source"
    local src
    src=$(fetch_source qt6-base "$qt_version" "$work")
    say "configuring Qt for Windows in $work/build"
    cmake -S "$src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
        "${qt_options[@]}" >"$work/configure.log" 2>&1 || {
        tail -n 40 "$work/configure.log" >&2
        say "configuring Qt failed"
        exit 1
    }
    say "building Qt with $jobs jobs (about 30 CPU-minutes)"
    # Ninja's status lines show the progress, one line every hundred steps.
    NINJA_STATUS='[%f/%t] ' cmake --build "$work/build" --parallel "$jobs" 2>&1 |
        awk '/^\[[0-9]+\/[0-9]+\]/ { split(substr($1, 2), n, "/"); if (n[1] % 100 == 0 || n[1] == n[2]) print "windows-deps: Qt " $1; fflush(); next }
             /error|Error|FAILED/ { print; fflush() }' >&2
    [ "${PIPESTATUS[0]}" -eq 0 ] || {
        say "building Qt failed"
        exit 1
    }
    cmake --install "$work/build" >/dev/null
    # Qt's licences and those of the libraries it bundles travel with every copy of its DLLs.
    mkdir -p "$prefix/licenses/3rdparty"
    cp "$src"/LICENSES/{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only,Qt-GPL-exception-1.0}.txt \
        "$prefix/licenses/"
    local file dir
    while IFS= read -r file; do
        dir="$prefix/licenses/3rdparty/$(basename "$(dirname "$file")")"
        mkdir -p "$dir"
        cp "$file" "$dir/"
    done < <(find "$src/src/3rdparty" -mindepth 2 -maxdepth 2 \( -iname '*licen*' -o -iname 'copying*' \))
}

# giflib: the library's own sources, compiled into a static library; only the library, no tools.
gif_version=$(dpkg-query -W -f='${Version}' libgif-dev 2>/dev/null ||
    apt-cache show libgif-dev | sed -n 's/^Version: //p' | head -n 1)

build_gif() {
    local work="$1" prefix="$2"
    say "fetching Debian's giflib $gif_version source"
    local src
    src=$(fetch_source giflib "$gif_version" "$work")
    mkdir -p "$prefix/lib" "$prefix/include" "$work/obj"
    local c
    for c in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
        [ -f "$src/$c.c" ] || continue
        x86_64-w64-mingw32-gcc-posix -O2 -c "$src/$c.c" -I"$src" -o "$work/obj/$c.o"
    done
    x86_64-w64-mingw32-ar rcs "$prefix/lib/libgif.a" "$work/obj"/*.o
    cp "$src/gif_lib.h" "$prefix/include/"
    cp "$src/COPYING" "$prefix/COPYING"
}

# muparser: its own CMake build, a static library without OpenMP, samples or tests; its CMake
# package carries MUPARSER_STATIC to the program.
muparser_version=$(dpkg-query -W -f='${Version}' libmuparser-dev 2>/dev/null ||
    apt-cache show libmuparser-dev | sed -n 's/^Version: //p' | head -n 1)

build_muparser() {
    local work="$1" prefix="$2"
    say "fetching Debian's muparser $muparser_version source"
    local src
    src=$(fetch_source muparser "$muparser_version" "$work")
    cmake -S "$src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF \
        -DENABLE_OPENMP=OFF \
        -DENABLE_SAMPLES=OFF \
        -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 || {
        tail -n 40 "$work/configure.log" >&2
        say "configuring muparser failed"
        exit 1
    }
    cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || {
        tail -n 40 "$work/build.log" >&2
        say "building muparser failed"
        exit 1
    }
    cmake --install "$work/build" >/dev/null
    cp "$src/LICENSE" "$prefix/LICENSE"
}

# Boost: the host's headers, copied, so that the Windows compiler is pointed at a folder holding
# only boost/ and never at /usr/include, whose other headers are the host's.
boost_package=$(dpkg-query -S /usr/include/boost/version.hpp | cut -d: -f1)
boost_version=$(dpkg-query -W -f='${Version}' "$boost_package")

build_boost() {
    local work="$1" prefix="$2"
    say "copying Boost $boost_version's headers"
    mkdir -p "$prefix/include"
    cp -R /usr/include/boost "$prefix/include/"
}

# nlohmann's JSON: the host's headers, copied like Boost's.
json_version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)

build_json() {
    local work="$1" prefix="$2"
    say "copying nlohmann's JSON $json_version headers"
    mkdir -p "$prefix/include"
    cp -R /usr/include/nlohmann "$prefix/include/"
}

# Each cache folder is named after what it was built from and how, so that a change of either
# builds a new one.
qt_prefix="$cache/qt-${qt_version%%+*}-mingw-$(qt_key)"
gif_key=$(printf '%s\n' "$gif_version" "$(cat "$toolchain")" "$(declare -f build_gif)" |
    sha256sum | cut -c1-12)
gif_prefix="$cache/giflib-${gif_version%%-*}-mingw-$gif_key"

# Builds $3 for Windows into the cache folder $1 with the function $2, unless it is there.
ensure_cached() {
    local prefix="$1" build="$2" what="$3" start=$SECONDS
    if [ -d "$prefix" ]; then
        say "$what for Windows: cached in $prefix"
    else
        build_into_cache "$prefix" "$build"
        say "$what for Windows: made in $prefix ($((SECONDS - start)) s)"
    fi
}

ensure_cached "$gif_prefix" build_gif giflib

muparser_key=$(printf '%s\n' "$muparser_version" "$(cat "$toolchain")" "$(declare -f build_muparser)" |
    sha256sum | cut -c1-12)
muparser_prefix="$cache/muparser-${muparser_version%%-*}-mingw-$muparser_key"
boost_key=$(printf '%s\n' "$boost_version" "$(declare -f build_boost)" | sha256sum | cut -c1-12)
boost_prefix="$cache/boost-${boost_version%%[+-]*}-mingw-$boost_key"

ensure_cached "$muparser_prefix" build_muparser muparser
ensure_cached "$boost_prefix" build_boost "Boost's headers"

json_key=$(printf '%s\n' "$json_version" "$(declare -f build_json)" | sha256sum | cut -c1-12)
json_prefix="$cache/json-${json_version%%-*}-mingw-$json_key"
ensure_cached "$json_prefix" build_json "nlohmann's JSON headers"
ensure_cached "$qt_prefix" build_qt Qt
echo "$qt_prefix"
echo "$gif_prefix"
echo "$muparser_prefix"
echo "$boost_prefix"
echo "$json_prefix"
