#!/usr/bin/env bash
# Runs one session of the program (start, draw, roll, the three page-two actions, an error box,
# close) under valgrind's memcheck. Fails on a memory error or a definite leak.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/helpers/setup.sh test
scripts/build.sh release >/dev/null
valgrind --quiet --error-exitcode=1 --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite \
    build/release/tests/memcheck/memcheck_session
echo "memcheck: no memory errors and no definite leaks"
