#!/usr/bin/env bash
# Builds the release preset and makes the Debian package in build/package, then shows what is in it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

die() {
    echo "package.sh: $*" >&2
    exit 1
}

# Each tool this script runs, with the Debian package that provides it.
for tool in cmake:cmake cpack:cmake ninja:ninja-build dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev; do
    command -v "${tool%%:*}" >/dev/null || die "${tool%%:*} is missing; install the Debian package ${tool#*:}"
done

cmake --preset release || die "configuring the release preset failed"
cmake --build --preset release || die "building the release preset failed"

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
