# shellcheck shell=bash
# Helpers the scripts share, sourced by them and never run on its own: running commands as root,
# apt-get waiting for another package manager, the tools a script needs, reading the machine's
# APT sources, the caches, a fresh minimal Debian 12 root made once and kept in the cache, and
# counting the checks that pass and fail.
#
#   source scripts/helpers/lib.sh      (from the repository's root)

# What each script calls itself in its messages.
script_name="$(basename "$0" .sh)"

# The caches outside the clone, which survive a fresh clone: the fresh Debian root and its
# packages in cache_dir; Qt, giflib, muparser and Boost's headers for Windows in
# windows_cache_dir, the same folder unless $BUMPWALK_WINDOWS_CACHE names another.
cache_dir="${XDG_CACHE_HOME:-${HOME}/.cache}/bumpwalk"
windows_cache_dir="${BUMPWALK_WINDOWS_CACHE:-${cache_dir}}"

die() {
    echo "${script_name}: $*" >&2
    exit 1
}

# Prefix for a command that needs root: nothing for root, sudo for anybody else.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

# Dies unless commands can run as root; $1 says what needs it.
need_root() {
    if [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null 2>&1; then
        die "$1 needs root, and sudo is not available"
    fi
}

# How long apt-get waits for another package manager (apt-get, an update running in the
# background) to let go of its lock, in seconds.
apt_lock_wait=300

# apt_get_as_root ARGS...: apt-get ARGS as root, waiting up to apt_lock_wait seconds for a lock
# that another package manager holds: dpkg's through apt's own DPkg::Lock::Timeout; the package
# lists' (apt-get update), which apt does not wait for, by trying again every five seconds.
apt_get_as_root() {
    local deadline=$((SECONDS + apt_lock_wait)) errors status
    errors=$(mktemp)
    while true; do
        status=0
        "${as_root[@]}" apt-get -o DPkg::Lock::Timeout="${apt_lock_wait}" "$@" 2>"${errors}" ||
            status=$?
        if [ "${status}" -ne 0 ] && [ "${SECONDS}" -lt "${deadline}" ] &&
            grep -q '^E: Could not get lock ' "${errors}"; then
            echo "${script_name}: another package manager holds its lock; trying again in 5 s" >&2
            sleep 5
            continue
        fi
        cat "${errors}" >&2
        rm -f "${errors}"
        return "${status}"
    done
}

# Dies naming the Debian package of the first tool that is missing; each argument is TOOL:PACKAGE.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "${tool%%:*}" >/dev/null 2>&1 ||
            die "${tool%%:*} is missing; install the Debian package ${tool#*:}"
    done
}

# The counts of a script's checks; checks_done [NAME] prints them under the script's name (or
# NAME) and fails when any check failed.
passed=0
failed=0

pass() {
    echo "ok:   $*"
    passed=$((passed + 1))
}

fail() {
    echo "FAIL: $*" >&2
    failed=$((failed + 1))
}

# check WHAT COMMAND [ARGS...]: a check that holds when the command succeeds.
check() {
    local what="$1"
    shift
    if "$@"; then
        pass "${what}"
    else
        fail "${what}"
    fi
}

checks_done() {
    echo "${1:-${script_name}}: ${passed} passed, ${failed} failed"
    [ "${failed}" -eq 0 ]
}

# The machine's APT sources of Debian 12's binary packages (the suites bookworm and bookworm-*
# with the component main), as deb822 stanzas one a paragraph, comments left out; the one-line
# form of sources.list becomes the same. Other vendors' sources (their own suite names, or
# components such as stable) are left out.
debian_sources() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "${f}" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
            /(^|\n)Types:[^\n]*[ \t]deb([ \t\n]|$)/ && /(^|\n)Suites:[^\n]*[ \t]bookworm(-[a-z]+)?([ \t\n]|$)/ &&
            /(^|\n)Components:[^\n]*[ \t]main([ \t\n]|$)/ {
                n = split($0, lines, "\n"); out = ""
                for (i = 1; i <= n; i++)
                    if (lines[i] !~ /^#/) out = out lines[i] "\n"
                sub(/\n$/, "", out); print out
            }' "${f}"
    done
    if [ -f /etc/apt/sources.list ]; then
        # deb [options] URI SUITE COMPONENTS...
        sed -n 's/^deb[ \t]\+\(\[[^]]*\][ \t]\+\)\?\([^ \t]\+\)[ \t]\+\(bookworm\(-[a-z]\+\)\?\)[ \t]\+\(\(.*[ \t]\)\?main\([ \t].*\)\?\)$/Types: deb\nURIs: \2\nSuites: \3\nComponents: \5\n/p' \
            /etc/apt/sources.list
    fi
}

# The first address from which the machine gets bookworm's packages.
debian_mirror() {
    debian_sources | awk 'BEGIN { RS = ""; FS = "\n" }
        {
            uris = ""; suites = ""
            for (i = 1; i <= NF; i++) {
                if ($i ~ /^URIs:/) uris = $i
                if ($i ~ /^Suites:/) suites = $i
            }
            if (suites ~ /[ \t]bookworm([ \t]|$)/) {
                sub(/^URIs:[ \t]*/, "", uris)
                split(uris, u, /[ \t]+/)
                print u[1]
                exit
            }
        }'
}

# A minbase bookworm root, bootstrapped with debootstrap from the machine's own mirror once and
# kept as a tarball in the cache (made again whenever it is missing); the Debian packages that
# runs in such roots download are kept beside it.
debian_root_tarball="${cache_dir}/debian-bookworm-minbase.tar.gz"
debian_deb_cache="${cache_dir}/debian-bookworm-debs"

# fresh_root DIR: unpacks a fresh root into DIR, which must not exist yet, with the cached
# packages in its APT archive and /proc mounted. remove_root DIR takes it away again, mounts and
# all.
fresh_root() {
    local root="$1"
    need_root "a fresh Debian root"
    need_tools debootstrap:debootstrap chroot:coreutils
    mkdir -p "${cache_dir}" "${debian_deb_cache}"
    (
        # Two checks at once make the tarball once.
        flock 9
        [ -f "${debian_root_tarball}" ] && exit 0
        local mirror
        mirror="$(debian_mirror)"
        [ -n "${mirror}" ] || die "no bookworm mirror found in the APT sources"
        echo "      bootstrapping a minbase bookworm root from ${mirror} (kept in ${debian_root_tarball})"
        local work="${root}.bootstrap"
        "${as_root[@]}" debootstrap --variant=minbase bookworm "${work}" "${mirror}" >"${root}.log" 2>&1 || {
            cat "${root}.log" >&2
            "${as_root[@]}" rm -rf --one-file-system "${work}" "${root}.log"
            die "debootstrap failed"
        }
        "${as_root[@]}" chroot "${work}" apt-get clean
        "${as_root[@]}" tar -C "${work}" -czf "${debian_root_tarball}.part" . &&
            "${as_root[@]}" mv "${debian_root_tarball}.part" "${debian_root_tarball}"
        "${as_root[@]}" rm -rf --one-file-system "${work}" "${root}.log"
    ) 9>"${debian_root_tarball}.lock" || exit 1
    mkdir "${root}"
    "${as_root[@]}" tar -C "${root}" -xzf "${debian_root_tarball}"
    # A root is no running system: packages that come with a service do not start it there. And
    # it is thrown away after the check: dpkg need not wait for each file to reach the disk.
    printf '#!/bin/sh\nexit 101\n' | "${as_root[@]}" tee "${root}/usr/sbin/policy-rc.d" >/dev/null
    "${as_root[@]}" chmod 755 "${root}/usr/sbin/policy-rc.d"
    echo force-unsafe-io | "${as_root[@]}" tee "${root}/etc/dpkg/dpkg.cfg.d/bumpwalk-unsafe-io" >/dev/null
    # As on a machine of its own, /proc is there (bash's process substitution reads /dev/fd).
    "${as_root[@]}" mount -t proc proc "${root}/proc"
    # Hard links where the cache is on the same file system: no copying.
    find "${debian_deb_cache}" -name '*.deb' -exec "${as_root[@]}" cp -l -t "${root}/var/cache/apt/archives/" {} + \
        2>/dev/null ||
        find "${debian_deb_cache}" -name '*.deb' -exec "${as_root[@]}" cp -t "${root}/var/cache/apt/archives/" {} +
}

# Keeps the packages that apt-get downloaded into the root DIR for the next fresh root.
keep_root_debs() {
    local deb
    for deb in "$1"/var/cache/apt/archives/*.deb; do
        [ -f "${deb}" ] || continue
        [ -e "${debian_deb_cache}/$(basename "${deb}")" ] && continue
        cp -l "${deb}" "${debian_deb_cache}/" 2>/dev/null || cp "${deb}" "${debian_deb_cache}/"
    done
}

# Runs a command as root inside the root DIR with a clean environment, as on a machine of its own.
in_root() {
    local root="$1"
    shift
    "${as_root[@]}" chroot "${root}" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

remove_root() {
    local root="$1" mount
    [ -d "${root}" ] || return 0
    # The deepest mounts first.
    awk -v r="$(realpath "${root}")/" 'index($2, r) == 1 { print $2 }' /proc/mounts | sort -r |
        while read -r mount; do
            "${as_root[@]}" umount -l "${mount}" || true
        done
    "${as_root[@]}" rm -rf --one-file-system "${root}"
}
