#!/usr/bin/env bash
# Checks that the product folders are layers: a file includes only headers of its own folder or of
# a folder below it (core, platform, gui, pages, app, lowest first), so no include runs upwards and
# none runs round a loop; the window class of pages one and two is defined in app/ alone; Newton's
# method deals in numbers only. Prints what breaks this and exits 1 if anything does.
set -euo pipefail
cd "$(dirname "$0")/../.."
layers=(core platform gui pages app)
rank() {
    local k
    for k in "${!layers[@]}"; do
        [ "${layers[$k]}" = "$1" ] && echo "$k" && return
    done
    echo -1
}
bad=0
for folder in "${layers[@]}"; do
    own=$(rank "$folder")
    while IFS=: read -r file line include; do
        target=${include#*\"}
        target=${target%%/*}
        to=$(rank "$target")
        if [ "$to" -lt 0 ] || [ "$to" -gt "$own" ]; then
            echo "$file:$line includes ${include#*#include } from a layer above $folder" >&2
            bad=1
        fi
    done < <(grep -n '^#include "' "$folder"/*.h "$folder"/*.cpp 2>/dev/null || true)
done
if grep -n 'TForm1::' core/* platform/* gui/* pages/* 2>/dev/null; then
    echo "TForm1's methods are defined in app/ only" >&2
    bad=1
fi
if grep -n -i 'separator\|numbertext' core/newton.h core/newton.cpp; then
    echo "Newton's method takes no decimal separator and writes no text" >&2
    bad=1
fi
if [ "$bad" -eq 0 ]; then
    echo "layers: every include of ${layers[*]} runs to its own layer or one below"
    echo "layers: TForm1 lives in app/, Newton's method deals in numbers"
fi
exit "$bad"
