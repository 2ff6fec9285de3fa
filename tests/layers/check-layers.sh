#!/usr/bin/env bash
# Checks that the product folders are layers and hold no knots:
# - a file includes only headers of its own folder or of a folder below it (core, platform, gui,
#   pages, app, lowest first; a folder with its subfolders, such as pages/wheels/), so no include
#   runs upwards;
# - no two units depend on each other, directly or round a longer loop, in one folder or across
#   folders: a unit is a header with the source file of the same name (core/faults.h and
#   core/faults.cpp), and it depends on the units whose headers either of its files includes;
# - the window class of pages one and two is defined in app/ alone;
# - Newton's method deals in numbers only.
# Prints what breaks this and exits 1 if anything does.
#
#   tests/layers/check-layers.sh [layers|knots]   the first, third and fourth checks, or the
#                                                  second alone; all four by default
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
# Every include of the product's files, as FILE:LINE:#include "TARGET".
includes() {
    find "${layers[@]}" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
        xargs -0 grep -n '^#include "' || true
}
what="${1:-all}"
case "$what" in
all | layers | knots) ;;
*)
    echo "usage: tests/layers/check-layers.sh [layers|knots]" >&2
    exit 2
    ;;
esac
bad=0

layers() {
    local failed=0 file line include from target to
    while IFS=: read -r file line include; do
        from=${file%%/*}
        target=${include#*\"}
        target=${target%\"*}
        to=$(rank "${target%%/*}")
        if [ "$to" -lt 0 ] || [ "$to" -gt "$(rank "$from")" ]; then
            echo "$file:$line includes $target from a layer above $from" >&2
            failed=1
        fi
    done < <(includes)
    if grep -rn 'TForm1::' core platform gui pages; then
        echo "TForm1's methods are defined in app/ only" >&2
        failed=1
    fi
    if grep -n -i 'separator\|numbertext' core/newton.h core/newton.cpp; then
        echo "Newton's method takes no decimal separator and writes no text" >&2
        failed=1
    fi
    if [ "$failed" -eq 0 ]; then
        echo "layers: every include of ${layers[*]} runs to its own layer or one below"
        echo "layers: TForm1 lives in app/, Newton's method deals in numbers"
    else
        bad=1
    fi
}

knots() {
    # The units' dependencies, one pair a line, for tsort, which names every loop it finds.
    local loops
    loops=$(includes | sed -n 's/^\([^:]*\)\.\(h\|cpp\):[0-9]*:#include "\(.*\)\.h".*/\1 \3/p' |
        awk '$1 != $2' | tsort 2>&1 >/dev/null || true)
    if [ -n "$loops" ]; then
        echo "units that depend on each other (each loop's units, in the order of the loop):" >&2
        sed -n 's/^tsort: -: input contains a loop:$/  a loop:/p; s/^tsort: \([^-].*\)$/    \1/p' \
            <<<"$loops" >&2
        bad=1
    else
        echo "knots: no unit of ${layers[*]} depends on itself round a loop"
    fi
}

[ "$what" = knots ] || layers
[ "$what" = layers ] || knots
exit "$bad"
