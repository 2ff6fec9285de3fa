#!/usr/bin/env bash
# Builds the "fuzz" preset and fuzzes, each for a number of seconds (60 by default) over a working
# copy of its seeds: the number reader from fuzz/corpus, the setup file reader from the samples in
# docs/setups with the words of fuzz/setupfile.dict. Exits non-zero when a fuzzer finds a crash;
# the crashing input is left in build/fuzz/.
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
setups=build/fuzz/setups-work
mkdir -p "$setups"
cp docs/setups/*.bumpwalk "$setups"/
# Up to 8 KiB an input: past the samples' size and the longest formula, well short of the
# reader's 1 MiB, which the unit tests hold it to.
build/fuzz/fuzz/fuzz_setupfile -max_total_time="$seconds" -max_len=8192 \
    -dict=fuzz/setupfile.dict -artifact_prefix=build/fuzz/setup- "$setups"
