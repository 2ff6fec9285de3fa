#!/usr/bin/env bash
# Checks that every shipped translation is complete: lupdate reads the sources into copies of the
# .ts files in translations/, and the check fails, naming each, when a text has no finished
# translation in a language or a translation's placeholders (%1 to %99, %L1, %n) differ from its
# source's. The .ts files themselves are left as they are.
#
#   scripts/helpers/check-translations.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/helpers/lib.sh

lupdate="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)/lupdate"
[ -x "$lupdate" ] || die "lupdate is missing; install the Debian package qt6-l10n-tools"
need_tools python3:python3

shopt -s nullglob
ts_files=(translations/bumpwalk_*.ts)
[ ${#ts_files[@]} -gt 0 ] || die "no translations in translations/"
if python3 scripts/helpers/translations.py check "$lupdate" "${ts_files[@]}"; then
    echo "The translations are complete: ${ts_files[*]}"
else
    echo "$script_name: translate the texts above in Qt Linguist or in the .ts files (after" \
        "cmake --build --preset release --target update_translations)" >&2
    exit 1
fi
