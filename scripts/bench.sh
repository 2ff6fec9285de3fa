#!/usr/bin/env bash
# Builds the optimised program and runs the roll benchmark on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release >/dev/null
build/release/bench/bench_roll
