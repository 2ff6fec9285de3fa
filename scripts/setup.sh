#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Bumpwalk need, if any is
# missing. Quick when everything is there already.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev fonts-liberation2
    xvfb xauth libx11-dev libxtst-dev
    clang libclang-rt-14-dev valgrind
    desktop-file-utils appstream dpkg-dev file imagemagick
)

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

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "Installing ${missing[*]} needs root, and sudo is not available." >&2
        exit 1
    fi
    sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
