#!/usr/bin/env bash
# Renders the scalable icon at the sizes Windows shows and packs them into one .ico.
#   make-ico.sh ICON.svg OUT.ico
set -euo pipefail
svg="$1"
ico="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pngs=()
for size in 16 24 32 48 64 128; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/$size.png"
    pngs+=("$work/$size.png")
done
rsvg-convert -w 256 -h 256 "$svg" -o "$work/256.png"
# The large picture stays PNG-compressed inside the .ico, as Windows expects.
icotool --create --output="$ico" "${pngs[@]}" --raw="$work/256.png"
