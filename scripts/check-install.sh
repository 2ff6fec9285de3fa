#!/usr/bin/env bash
# Installs the release build into a scratch prefix and checks the installed files, then builds the Debian
# package, checks its contents and dependencies, and installs and starts it on a fresh minimal Debian root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

app_id=org.example.Bumpwalk
desktop_file="share/applications/${app_id}.desktop"
icon_file="share/icons/hicolor/scalable/apps/${app_id}.svg"
metainfo_file="share/metainfo/${app_id}.metainfo.xml"
doc_files=(share/doc/bumpwalk/copyright share/doc/bumpwalk/changelog.gz)
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

die() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() {
    echo "ok:   $*"
}

# Runs a validator, printing what it says; an error exit or any error, warning, hint or info it reports is a
# failure, since the files are meant to validate cleanly.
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

# Each tool this script runs, with the Debian package that provides it.
for tool in cmake:cmake cpack:cmake ninja:ninja-build dpkg:dpkg dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
    command -v "${tool%%:*}" >/dev/null || die "${tool%%:*} is missing; install the Debian package ${tool#*:}"
done

if [[ ! -f build/release/build.ninja ]]; then
    cmake --preset release || die "configuring the release preset failed"
fi
cmake --build --preset release || die "building the release preset failed"

prefix="$(mktemp -d)"
package_log="$(mktemp)"
trap 'rm -rf "${prefix}" "${package_log}"' EXIT
cmake --install build/release --prefix "${prefix}" >/dev/null || die "cmake --install into ${prefix} failed"

echo "== Installed tree in ${prefix}"
if [[ -f "${prefix}/bin/Bumpwalk" && -x "${prefix}/bin/Bumpwalk" ]]; then
    pass "bin/Bumpwalk is an executable file"
else
    fail "bin/Bumpwalk is missing or not executable"
fi
for f in "${desktop_file}" "${icon_file}" "${metainfo_file}" "${doc_files[@]}"; do
    if [[ -f "${prefix}/${f}" ]]; then
        pass "${f} is installed"
    else
        fail "${f} is missing"
    fi
done

if [[ -f "${prefix}/${desktop_file}" ]]; then
    validate "desktop-file-validate ${desktop_file}" desktop-file-validate "${prefix}/${desktop_file}"
    exec_value="$(desktop_value "${prefix}/${desktop_file}" Exec)"
    if [[ "${exec_value%% *}" == Bumpwalk && -x "${prefix}/bin/Bumpwalk" ]]; then
        pass "the desktop entry runs the installed bin/Bumpwalk"
    else
        fail "the desktop entry has Exec=${exec_value}, which is not the installed bin/Bumpwalk"
    fi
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
    if grep -q "<launchable type=\"desktop-id\">${app_id}.desktop</launchable>" "${prefix}/${metainfo_file}"; then
        pass "the metainfo launches ${app_id}.desktop"
    else
        fail "the metainfo does not name ${app_id}.desktop as its launchable"
    fi
fi

echo
echo "== Debian package"
if ! scripts/package.sh >"${package_log}" 2>&1; then
    cat "${package_log}" >&2
    die "scripts/package.sh failed"
fi
deb="$(sed -n 's/^== Package: //p' "${package_log}")"
if [[ -z "${deb}" || ! -f "${deb}" ]]; then
    cat "${package_log}" >&2
    die "scripts/package.sh did not report a .deb"
fi
pass "built ${deb}"

case "$(basename "${deb}")" in
    bumpwalk_*_"$(dpkg --print-architecture)".deb) pass "the file name is bumpwalk_<version>_<arch>.deb" ;;
    *) fail "the file name $(basename "${deb}") is not bumpwalk_<version>_<arch>.deb" ;;
esac

contents="$(dpkg-deb -c "${deb}")"
for f in bin/Bumpwalk "${desktop_file}" "${icon_file}" "${metainfo_file}" "${doc_files[@]}"; do
    if awk -v p="./usr/${f}" '$6 == p { found = 1 } END { exit !found }' <<<"${contents}"; then
        pass "the package contains ./usr/${f}"
    else
        fail "the package does not contain ./usr/${f}"
    fi
done
if awk '$6 == "./usr/bin/Bumpwalk" && $1 ~ /^-rwxr-xr-x$/ && $2 == "root/root" { found = 1 } END { exit !found }' \
    <<<"${contents}"; then
    pass "./usr/bin/Bumpwalk is root-owned and executable"
else
    fail "./usr/bin/Bumpwalk is not root/root with mode -rwxr-xr-x"
fi

depends="$(dpkg-deb -f "${deb}" Depends)"
echo "      Depends: ${depends}"
depends_names="$(tr ',|' '\n' <<<"${depends}" | awk '{ print $1 }')"
for name in fonts-liberation2 qt6-qpa-plugins libqt6widgets6; do
    if grep -qxF "${name}" <<<"${depends_names}"; then
        pass "Depends names ${name}"
    else
        fail "Depends does not name ${name}"
    fi
done

echo
echo "== The package on a fresh minimal Debian system"
# A minbase bookworm root from the machine's own Debian mirror, made once with debootstrap and kept as a
# tarball; each run unpacks it, installs the package without recommended packages, and starts the program
# there on a private X server with the real-window driver. Packages it downloads are kept for later runs.
cache_dir="${XDG_CACHE_HOME:-${HOME}/.cache}/bumpwalk"
root_tarball="${cache_dir}/debian-bookworm-minbase.tar.gz"
deb_cache="${cache_dir}/debian-bookworm-debs"
driver="build/release/tests/realwindow/realwindow_driver"

# The first URI of a deb822 stanza for bookworm's binary packages in the machine's APT sources.
debian_mirror() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f "${f}" ]] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
            {
                types = ""; uris = ""; suites = ""
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^Types:/) types = $i
                    if ($i ~ /^URIs:/) uris = $i
                    if ($i ~ /^Suites:/) suites = $i
                }
                if (types ~ /[ \t]deb([ \t]|$)/ && suites ~ /[ \t]bookworm([ \t]|$)/) {
                    sub(/^URIs:[ \t]*/, "", uris)
                    split(uris, u, /[ \t]+/)
                    print u[1]
                    exit
                }
            }' "${f}"
    done | head -n 1
    # The one-line form: deb [options] URI bookworm components.
    if [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^deb[ \t]\+\(\[[^]]*\][ \t]\+\)\?\([^ \t]\+\)[ \t]\+bookworm[ \t].*/\2/p' \
            /etc/apt/sources.list | head -n 1
    fi
}

as_root=()
if [[ "$(id -u)" -ne 0 ]]; then
    command -v sudo >/dev/null || die "a fresh Debian root needs root, and sudo is not available"
    as_root=(sudo)
fi
for tool in debootstrap:debootstrap chroot:coreutils Xvfb:xvfb; do
    command -v "${tool%%:*}" >/dev/null || die "${tool%%:*} is missing; install the Debian package ${tool#*:}"
done
[[ -x "${driver}" ]] || die "${driver} is missing; it is built where libx11-dev and libxtst-dev are installed"

fresh="$(mktemp -d)"
source scripts/xvfb.sh
trap 'rm -rf "${prefix}" "${package_log}"; stop_xvfb; "${as_root[@]}" rm -rf "${fresh}"' EXIT
root="${fresh}/root"
mkdir -p "${cache_dir}" "${deb_cache}"
if [[ ! -f "${root_tarball}" ]]; then
    mirror="$(debian_mirror | head -n 1)"
    [[ -n "${mirror}" ]] || die "no bookworm mirror found in the apt sources"
    echo "      bootstrapping a minbase bookworm root from ${mirror} (once; kept in ${root_tarball})"
    "${as_root[@]}" debootstrap --variant=minbase bookworm "${root}" "${mirror}" >"${fresh}/debootstrap.log" 2>&1 ||
        {
            cat "${fresh}/debootstrap.log" >&2
            die "debootstrap failed"
        }
    "${as_root[@]}" chroot "${root}" apt-get clean
    "${as_root[@]}" tar -C "${root}" -czf "${root_tarball}.part" . && mv "${root_tarball}.part" "${root_tarball}"
    "${as_root[@]}" rm -rf "${root}"
fi
mkdir "${root}"
"${as_root[@]}" tar -C "${root}" -xzf "${root_tarball}"
pass "a fresh minbase bookworm root"

# The package is installed as a user would, without recommended packages; with lists older than the
# package's dependencies the install is tried again after an update.
"${as_root[@]}" cp "${deb}" "${root}/tmp/"
find "${deb_cache}" -name '*.deb' -exec "${as_root[@]}" cp -t "${root}/var/cache/apt/archives/" {} +
install_in_root() {
    "${as_root[@]}" chroot "${root}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "/tmp/$(basename "${deb}")" >"${fresh}/install.log" 2>&1
}
if install_in_root ||
    { "${as_root[@]}" chroot "${root}" apt-get update -q >"${fresh}/update.log" 2>&1 && install_in_root; }; then
    pass "apt-get install --no-install-recommends installs the package there"
    cp -n "${root}"/var/cache/apt/archives/*.deb "${deb_cache}/" 2>/dev/null || true
else
    cat "${fresh}/install.log" >&2
    die "apt-get install --no-install-recommends of the package failed in the fresh root"
fi

# The program in the fresh root draws on a private X server on the host; its abstract socket is shared
# with the root.
start_xvfb || die "Xvfb did not start"
cat >"${fresh}/bumpwalk-in-root" <<EOS
#!/bin/sh
exec ${as_root[*]} chroot "${root}" /usr/bin/env DISPLAY="\${DISPLAY}" QT_QPA_PLATFORM=xcb /usr/bin/Bumpwalk
EOS
chmod +x "${fresh}/bumpwalk-in-root"
if "${driver}" check "${fresh}/bumpwalk-in-root" >"${fresh}/driver.log" 2>&1; then
    pass "the installed program opens its window and draws the roadbed there"
else
    cat "${fresh}/driver.log" >&2
    fail "the installed program does not work in the fresh root"
fi

echo
if ((failures > 0)); then
    echo "check-install.sh: ${failures} check(s) failed" >&2
    exit 1
fi
echo "check-install.sh: all checks passed"
