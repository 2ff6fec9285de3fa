#!/usr/bin/env bash
# Sets up what is missing, builds Bumpwalk and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/helpers/setup.sh
scripts/build.sh release >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "There is no display to show the Bumpwalk window on; to run it without one, use a" \
        "virtual display: xvfb-run -a build/release/app/Bumpwalk" >&2
    exit 1
fi
exec build/release/app/Bumpwalk
