#!/usr/bin/env bash
# Takes the README's pictures from the real window under Xvfb: page one after "Draw roadbed"
# and after a roll, page two after a Newton run from the start values, page three half way
# through the hexagon's roll, page four half way through the roll of the n-gon on catenaries
# chosen from its Examples box, and page four opened from the n-gon's setup file with n moved to
# 5 on its slider.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/helpers/setup.sh test
scripts/build.sh release >/dev/null
out="${1:-docs}"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tests/realwindow/run.sh build/release shots "$work"
for shot in page1-roadbed page1-roll page2-newton page3-wheels page4-roadswheels page4-parameters; do
    convert "$work/$shot.ppm" "$out/$shot.png"
    echo "$out/$shot.png"
done
