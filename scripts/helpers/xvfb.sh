#!/usr/bin/env bash
# A private Xvfb server for the tests and the benchmark, on a display number the server picks
# itself, so that runs side by side never meet.
#   scripts/helpers/xvfb.sh [--screen WxH] COMMAND [ARGS...]
#       the command with DISPLAY set; the server stops when it ends (1024x768 by default)
#   source scripts/helpers/xvfb.sh; start_xvfb [WxH]
#       sets DISPLAY; stop_xvfb stops the server

start_xvfb() {
    local size="${1:-1024x768}" display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.05
    done
    if [ ! -s "$display_file" ]; then
        rm -f "$display_file"
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$display_file")"
    rm -f "$display_file"
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    size=1024x768
    if [ "${1:-}" = --screen ]; then
        size="$2"
        shift 2
    fi
    start_xvfb "$size"
    trap stop_xvfb EXIT
    "$@"
fi
