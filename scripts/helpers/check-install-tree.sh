#!/usr/bin/env bash
# Installs the release build into a scratch prefix and checks the installed files: the program,
# the desktop entry and the metainfo (each validated), the setup files' type, the icon and the
# documentation.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/helpers/lib.sh

app_id=org.example.Bumpwalk
desktop_file="share/applications/${app_id}.desktop"
icon_file="share/icons/hicolor/scalable/apps/${app_id}.svg"
metainfo_file="share/metainfo/${app_id}.metainfo.xml"
mime_file="share/mime/packages/${app_id}.xml"
doc_files=(share/doc/bumpwalk/copyright share/doc/bumpwalk/changelog.gz)

# Runs a validator, printing what it says; an error exit or any error, warning, hint or info it
# reports is a failure, since the files are meant to validate cleanly.
validate() {
    local what="$1"
    shift
    local output status=0
    output="$("$@" 2>&1)" || status=$?
    if ((status != 0)) || grep -qE '^[EWI]: |: (error|warning|hint): ' <<<"${output}"; then
        fail "${what} reports problems:"
        printf '%s\n' "${output}" >&2
    else
        pass "${what}"
        sed '/^[[:space:]]*$/d; s/^/      /' <<<"${output}"
    fi
}

# The value of key $2 in the [Desktop Entry] group of the desktop file $1.
desktop_value() {
    sed -n '/^\[Desktop Entry\]$/,/^\[/{s/^'"$2"'=//p}' "$1" | head -n 1
}

need_tools cmake:cmake ninja:ninja-build desktop-file-validate:desktop-file-utils appstreamcli:appstream \
    update-mime-database:shared-mime-info
scripts/build.sh release >/dev/null || die "building the release preset failed"

prefix="$(mktemp -d)"
trap 'rm -rf "${prefix}"' EXIT
cmake --install build/release --prefix "${prefix}" >/dev/null || die "cmake --install into ${prefix} failed"

echo "== Installed tree in ${prefix}"
check "bin/Bumpwalk is an executable file" test -f "${prefix}/bin/Bumpwalk" -a -x "${prefix}/bin/Bumpwalk"
for f in "${desktop_file}" "${icon_file}" "${metainfo_file}" "${mime_file}" "${doc_files[@]}"; do
    check "${f} is installed" test -f "${prefix}/${f}"
done

if [[ -f "${prefix}/${desktop_file}" ]]; then
    validate "desktop-file-validate ${desktop_file}" desktop-file-validate "${prefix}/${desktop_file}"
    exec_value="$(desktop_value "${prefix}/${desktop_file}" Exec)"
    if [[ "${exec_value%% *}" == Bumpwalk && -x "${prefix}/bin/Bumpwalk" ]]; then
        pass "the desktop entry runs the installed bin/Bumpwalk"
    else
        fail "the desktop entry has Exec=${exec_value}, which is not the installed bin/Bumpwalk"
    fi
    check "the desktop entry takes a file and opens application/x-bumpwalk" \
        test "${exec_value}" = "Bumpwalk %f" -a "$(desktop_value "${prefix}/${desktop_file}" MimeType)" = "application/x-bumpwalk;"
    icon_value="$(desktop_value "${prefix}/${desktop_file}" Icon)"
    if [[ "${icon_value}" == "${app_id}" ]]; then
        pass "the desktop entry names the installed icon"
    else
        fail "the desktop entry has Icon=${icon_value}, expected ${app_id}"
    fi
fi
if [[ -f "${prefix}/${metainfo_file}" ]]; then
    validate "appstreamcli validate --no-net ${metainfo_file}" \
        appstreamcli validate --no-net "${prefix}/${metainfo_file}"
    check "the metainfo launches ${app_id}.desktop" \
        grep -q "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>" "${prefix}/${metainfo_file}"
fi
if [[ -f "${prefix}/${mime_file}" ]]; then
    # The database made from the installed type, as the package's trigger makes it.
    validate "update-mime-database share/mime" env XDG_DATA_DIRS="${prefix}/share" update-mime-database "${prefix}/share/mime"
    check "*.bumpwalk is application/x-bumpwalk with the program's icon" \
        grep -qxF "application/x-bumpwalk:${app_id}" "${prefix}/share/mime/icons"
    check "the type's glob is *.bumpwalk" grep -qxF "application/x-bumpwalk:*.bumpwalk" "${prefix}/share/mime/globs"
fi
if [[ -f "${prefix}/${metainfo_file}" ]]; then
    check "the metainfo declares application/x-bumpwalk" \
        grep -q "<mediatype>application/x-bumpwalk</mediatype>" "${prefix}/${metainfo_file}"
fi

echo
checks_done
