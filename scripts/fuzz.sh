#!/usr/bin/env bash
# Builds the "fuzz" preset and fuzzes the number reader for a number of seconds (60 by default),
# over a working copy of the seed corpus. Exits non-zero when the fuzzer finds a crash; the
# crashing input is left in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 [seconds]" >&2
    exit 2
fi
scripts/build.sh fuzz
work=build/fuzz/corpus-work
mkdir -p "$work"
cp fuzz/corpus/* "$work"/
build/fuzz/fuzz/fuzz_numbertext -max_total_time="$seconds" -artifact_prefix=build/fuzz/ "$work"
