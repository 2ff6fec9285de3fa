#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks its name, contents and dependencies;
# then installs it, as a user would, into a fresh minimal Debian 12 root, asks xdg-mime there
# which type a setup file is and what opens it, and starts the program there on a private X
# server, checked with the real-window driver.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/helpers/lib.sh
source scripts/helpers/xvfb.sh

app_id=org.example.Bumpwalk
driver="build/release/tests/realwindow/realwindow_driver"

need_tools dpkg:dpkg dpkg-deb:dpkg Xvfb:xvfb
work="$(mktemp -d)"
root="${work}/root"
trap 'stop_xvfb; remove_root "${root}"; rm -rf "${work}"' EXIT

echo "== Debian package"
scripts/package.sh >"${work}/package.log" 2>&1 || {
    cat "${work}/package.log" >&2
    die "scripts/package.sh failed"
}
deb="$(sed -n 's/^== Package: //p' "${work}/package.log")"
if [[ -z "${deb}" || ! -f "${deb}" ]]; then
    cat "${work}/package.log" >&2
    die "scripts/package.sh did not report a .deb"
fi
pass "built ${deb}"

case "$(basename "${deb}")" in
bumpwalk_*_"$(dpkg --print-architecture)".deb) pass "the file name is bumpwalk_<version>_<arch>.deb" ;;
*) fail "the file name $(basename "${deb}") is not bumpwalk_<version>_<arch>.deb" ;;
esac

contents="$(dpkg-deb -c "${deb}")"
for f in bin/Bumpwalk "share/applications/${app_id}.desktop" "share/icons/hicolor/scalable/apps/${app_id}.svg" \
    "share/metainfo/${app_id}.metainfo.xml" "share/mime/packages/${app_id}.xml" share/doc/bumpwalk/copyright \
    share/doc/bumpwalk/changelog.gz; do
    check "the package contains ./usr/${f}" \
        awk -v p="./usr/${f}" '$6 == p { found = 1 } END { exit !found }' <<<"${contents}"
done
check "./usr/bin/Bumpwalk is root-owned and executable (root/root, -rwxr-xr-x)" \
    awk '$6 == "./usr/bin/Bumpwalk" && $1 ~ /^-rwxr-xr-x$/ && $2 == "root/root" { found = 1 } END { exit !found }' \
    <<<"${contents}"

depends="$(dpkg-deb -f "${deb}" Depends)"
echo "      Depends: ${depends}"
depends_names="$(tr ',|' '\n' <<<"${depends}" | awk '{ print $1 }')"
for name in fonts-liberation2 qt6-qpa-plugins libqt6widgets6; do
    check "Depends names ${name}" grep -qxF "${name}" <<<"${depends_names}"
done

echo
echo "== The package on a fresh minimal Debian system"
# The fresh root installs the package without recommended packages; with lists older than the
# package's dependencies the install is tried again after an update.
[[ -x "${driver}" ]] || die "${driver} is missing; it is built where libx11-dev and libxtst-dev are installed"
fresh_root "${root}"
pass "a fresh minbase bookworm root"
"${as_root[@]}" cp "${deb}" "${root}/tmp/"
install_in_root() {
    in_root "${root}" DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout="${apt_lock_wait}" install -y -q --no-install-recommends \
        "/tmp/$(basename "${deb}")" >"${work}/install.log" 2>&1
}
update_in_root() {
    in_root "${root}" apt-get -o DPkg::Lock::Timeout="${apt_lock_wait}" update -q >"${work}/update.log" 2>&1
}
if install_in_root || { update_in_root && install_in_root; }; then
    pass "apt-get install --no-install-recommends installs the package there"
    keep_root_debs "${root}"
else
    cat "${work}/install.log" >&2
    die "apt-get install --no-install-recommends of the package failed in the fresh root"
fi

# A file manager's questions, with the tools a desktop has: the type's database and the desktop
# entries' cache, which the packages' triggers made when the package was installed, and
# xdg-mime with the reader of the type's database that it asks on no particular desktop.
in_root "${root}" DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    xdg-utils shared-mime-info desktop-file-utils libfile-mimeinfo-perl >"${work}/xdg.log" 2>&1 || {
    cat "${work}/xdg.log" >&2
    die "installing xdg-utils into the fresh root failed"
}
keep_root_debs "${root}"
"${as_root[@]}" cp docs/setups/square-on-catenaries.bumpwalk "${root}/tmp/some.bumpwalk"
filetype="$(in_root "${root}" xdg-mime query filetype /tmp/some.bumpwalk 2>&1 || true)"
check "xdg-mime query filetype some.bumpwalk gives application/x-bumpwalk (${filetype})" \
    test "${filetype}" = application/x-bumpwalk
default="$(in_root "${root}" xdg-mime query default application/x-bumpwalk 2>&1 || true)"
check "xdg-mime query default application/x-bumpwalk gives ${app_id}.desktop (${default})" \
    test "${default}" = "${app_id}.desktop"

# The program in the fresh root draws on a private X server on the host; its abstract socket is
# shared with the root.
start_xvfb || die "Xvfb did not start"
cat >"${work}/bumpwalk-in-root" <<EOS
#!/bin/sh
exec ${as_root[*]} chroot "${root}" /usr/bin/env DISPLAY="\${DISPLAY}" QT_QPA_PLATFORM=xcb /usr/bin/Bumpwalk
EOS
chmod +x "${work}/bumpwalk-in-root"
if "${driver}" check "${work}/bumpwalk-in-root" >"${work}/driver.log" 2>&1; then
    pass "the installed program opens its window and draws the roadbed there"
else
    cat "${work}/driver.log" >&2
    fail "the installed program does not work in the fresh root"
fi

echo
checks_done
