#!/usr/bin/env bash
# Runs the real-window driver under a private Xvfb server.
#   tests/realwindow/run.sh BUILD_DIR [shots DIR]
set -euo pipefail
build="$1"
shift
mode="${1:-check}"

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.05
done
if [ ! -s "$display_file" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$display_file")"

if [ "$mode" = shots ]; then
    "$build/tests/realwindow/realwindow_driver" shots "$build/app/Bumpwalk" "$2"
else
    "$build/tests/realwindow/realwindow_driver" check "$build/app/Bumpwalk"
fi
