#!/usr/bin/env bash
# Installs the Debian packages that Bumpwalk needs, if any is missing. Quick when everything is
# there already.
#
#   scripts/helpers/setup.sh          building and running on Linux
#   scripts/helpers/setup.sh test     and the Linux tests: Xvfb, AT-SPI, sanitizers, valgrind,
#                                     fuzzer, MPFR, clang-format, package
#   scripts/helpers/setup.sh windows  and the Windows build: MinGW-w64, Wine, NSIS, Qt's source
#                                     tools
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev libgif-dev libxcb1-dev libfontconfig-dev fonts-liberation2
    libmuparser-dev libboost-math-dev nlohmann-json3-dev qt6-svg-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n python3
)
test_packages=(
    xvfb xauth libx11-dev libxtst-dev
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
    clang clang-format-14 libclang-rt-14-dev valgrind libmpfr-dev libgmp-dev
    desktop-file-utils appstream shared-mime-info dpkg-dev file imagemagick debootstrap
    python3-jsonschema librsvg2-bin
)
windows_packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine wine64 nsis dpkg-dev xz-utils librsvg2-bin icoutils xvfb xauth
)

packages=("${run_packages[@]}")
case "${1:-run}" in
run) ;;
test) packages+=("${test_packages[@]}") ;;
windows) packages+=("${windows_packages[@]}") ;;
*)
    echo "usage: scripts/helpers/setup.sh [run|test|windows]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
    echo "Bumpwalk needs these Debian packages, and this system has no apt-get to install them:" >&2
    echo "  ${missing[*]}" >&2
    echo "Install them (or your system's equivalents) and run this command again." >&2
    exit 1
fi

need_root "installing ${missing[*]}"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_get_as_root update -q
apt_get_as_root install -y -q --no-install-recommends "${missing[@]}"
