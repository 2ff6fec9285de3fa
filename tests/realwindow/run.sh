#!/usr/bin/env bash
# Runs the real-window driver under a private Xvfb server, large enough for the window at scale
# factor 2.
#   tests/realwindow/run.sh BUILD_DIR [shots DIR]
set -euo pipefail
build="$1"
shift
mode="${1:-check}"

source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1600x1200
trap stop_xvfb EXIT

if [ "$mode" = shots ]; then
    "$build/tests/realwindow/realwindow_driver" shots "$build/app/Bumpwalk" "$2"
else
    status=0
    "$build/tests/realwindow/realwindow_driver" check "$build/app/Bumpwalk" || status=1
    # A roll and an error box with the layout scaled, as on screens of 120 and 192 dpi.
    for factor in 1.25 2; do
        "$build/tests/realwindow/realwindow_driver" scaled "$build/app/Bumpwalk" "$factor" || status=1
    done
    exit "$status"
fi
