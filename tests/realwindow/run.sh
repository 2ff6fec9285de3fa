#!/usr/bin/env bash
# Runs the real-window driver under private Xvfb servers: one large enough for the window at scale
# factor 2.25, one of a laptop's 1366 x 768 for the window that does not fit; then the program's
# accessibility tree through AT-SPI, on a D-Bus session bus and an accessibility bus of the
# test's own.
#   tests/realwindow/run.sh BUILD_DIR [shots DIR]
set -euo pipefail
build="$1"
shift
mode="${1:-check}"
driver="$build/tests/realwindow/realwindow_driver"
program="$build/app/Bumpwalk"

source "$(dirname "$0")/../../scripts/helpers/xvfb.sh"
trap stop_xvfb EXIT

if [ "$mode" = shots ]; then
    start_xvfb 1600x1200
    "$driver" shots "$program" "$2" \
        --setup "$(dirname "$0")/../../docs/setups/polygon-on-catenaries.bumpwalk"
    exit 0
fi

status=0
start_xvfb 1920x1440
"$driver" check "$program" || status=1
# A roll and an error box with the layout scaled, as on screens of 120 and 192 dpi.
for factor in 1.25 2; do
    "$driver" scaled "$program" "$factor" || status=1
done
# The roadbed at the scale factors whose last bump once fell short of the bitmap's right edge,
# and at those above.
for factor in 1.2 1.25 1.5 1.8 2 2.25; do
    "$driver" roadbed "$program" "$factor" || status=1
done
stop_xvfb

# A laptop's screen at 200 %: the window fits and scrolls.
start_xvfb 1366x768
"$driver" fits "$program" 2 || status=1

# What a screen reader finds. The bus launcher starts the accessibility bus and its registry;
# the session bus ends with the walk, and takes them with it.
here="$(cd "$(dirname "$0")" && pwd)"
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher &
    launcher=$!
    /usr/bin/python3 "$1/atspi_walk.py" "$2"
    walk=$?
    kill "$launcher"
    exit "$walk"' walk "$here" "$program" 2> >(grep -v "Failed to set fd limit" >&2) || status=1
exit "$status"
