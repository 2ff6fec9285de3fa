#!/usr/bin/env bash
# Builds the optimised program and runs the roll benchmark twice: in a real X window (a private
# Xvfb with Qt's xcb platform) and on Qt's offscreen platform, each with its own floor; then the
# roads-and-wheels benchmark: its buttons' times on one core and the exactness of the turns; the cut
# check on cuts that sharpen, with the bounds it proves; then
# the longest pass of the window's event loop while the fourth page computes its hardest inputs;
# then start-up and peak memory against a bare Qt window, in a real X window; last, the fourth
# page's parameters swept, each change made and drawn.
#   scripts/bench.sh [ROUNDS]      rounds of floor and roll in each run, 5 by default; the start-up
#                                  comparison takes three times as many
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/helpers/setup.sh test
scripts/build.sh release >/dev/null
rounds="${1:-5}"

echo "== In a real X window"
QT_QPA_PLATFORM=xcb scripts/helpers/xvfb.sh build/release/bench/bench_roll "$rounds"
echo
echo "== Offscreen"
QT_QPA_PLATFORM=offscreen build/release/bench/bench_roll "$rounds"
echo
echo "== Roads and wheels, one core"
build/release/bench/bench_roadwheel
echo
echo "== Roads and wheels, the cut check on cuts that sharpen, one core"
build/release/bench/bench_cuts
echo
echo "== Roads and wheels, the window answering while the page computes"
QT_QPA_PLATFORM=offscreen build/release/bench/bench_answering
echo
echo "== Start-up and memory against a bare Qt window, in a real X window"
QT_QPA_PLATFORM=xcb scripts/helpers/xvfb.sh build/release/bench/bench_startup "$((3 * rounds))"
echo
echo "== Roads and wheels, a parameter's change made and drawn"
QT_QPA_PLATFORM=offscreen build/release/bench/bench_live
