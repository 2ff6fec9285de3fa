#!/usr/bin/env bash
# Makes the two Windows downloads in build/windows:
#   Bumpwalk-<version>-windows-x64.zip   the portable folder: unzip anywhere, start Bumpwalk.exe
#   Bumpwalk-<version>-setup.exe         the installer (for the current user; /S is silent)
# The first run cross-builds Qt for Windows into the cache (scripts/helpers/windows-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/helpers/setup.sh windows
scripts/build.sh windows >/dev/null

build=build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="Bumpwalk-$version"
work="$build/package"
stage="$work/$name"
zip="$build/$name-windows-x64.zip"
setup="$build/$name-setup.exe"

rm -rf "$work"
cmake --install "$build" --prefix "$stage" >/dev/null
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

rm -f "$zip"
(cd "$work" && cmake -E tar cf "../$(basename "$zip")" --format=zip "$name")

# The installer's lists of files: what it installs, and what its uninstaller removes, the
# folders last and deepest first.
lists="$PWD/$work/nsis"
mkdir -p "$lists"
(
    cd "$stage"
    find . -mindepth 1 -type d | sort | sed 's|^\./||' >"$lists/dirs"
    find . -type f | sort | sed 's|^\./||' >"$lists/files"
)
{
    echo 'SetOutPath "$INSTDIR"'
    sed -n '/\//!p' "$lists/files" | while IFS= read -r f; do
        echo "File \"$PWD/$stage/$f\""
    done
    while IFS= read -r d; do
        echo "SetOutPath \"\$INSTDIR\\${d//\//\\}\""
        awk -v d="$d/" 'index($0, d) == 1 && index(substr($0, length(d) + 1), "/") == 0' \
            "$lists/files" | while IFS= read -r f; do
            echo "File \"$PWD/$stage/$f\""
        done
    done <"$lists/dirs"
    echo 'SetOutPath "$INSTDIR"'
} >"$lists/install.nsh"
{
    while IFS= read -r f; do
        echo "Delete \"\$INSTDIR\\${f//\//\\}\""
    done <"$lists/files"
    sort -r "$lists/dirs" | while IFS= read -r d; do
        echo "RMDir \"\$INSTDIR\\${d//\//\\}\""
    done
} >"$lists/uninstall.nsh"

size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -DVERSION="$version" -DFILES="$lists" -DICON="$PWD/$build/app/Bumpwalk.ico" \
    -DSIZE_KB="$size_kb" -DOUTFILE="$PWD/$setup" packaging/windows/installer.nsi
echo "$zip"
echo "$setup"
