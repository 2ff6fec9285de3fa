#!/usr/bin/env bash
# Builds the release preset (scripts/build.sh) and makes the Debian package in build/package, then
# shows what is in it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/helpers/lib.sh

need_tools cmake:cmake cpack:cmake ninja:ninja-build dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev
scripts/build.sh release || die "building the release preset failed"

mkdir -p build/package
rm -f build/package/*.deb
cpack --config build/release/CPackConfig.cmake -B build/package || die "cpack failed"

shopt -s nullglob
debs=(build/package/*.deb)
shopt -u nullglob
((${#debs[@]} == 1)) || die "expected one .deb in build/package, found ${#debs[@]}"
deb="$(realpath "${debs[0]}")"

echo
echo "== Package: ${deb}"
echo
echo "== dpkg-deb -I"
dpkg-deb -I "${deb}"
echo
echo "== dpkg-deb -c"
dpkg-deb -c "${deb}"
