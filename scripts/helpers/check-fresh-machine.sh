#!/usr/bin/env bash
# The README's two commands, in order, on a fresh Debian 12 machine: a fresh minbase root with git
# installed and nothing else, a clone of this repository in it, then
#   scripts/run.sh         installs what building and running need, builds, and (with no display
#                          there) says so and ends with status 1
#   scripts/test.sh build  installs the test packages and makes every Linux build the tests use,
#                          checking that each program they run was built
# The clone is of the commit checked out, with the changes to tracked files not yet committed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/helpers/lib.sh

need_tools git:git
work="$(mktemp -d)"
root="${work}/root"
trap 'remove_root "${root}"; rm -rf "${work}"' EXIT
clone=/root/bumpwalk

# step NAME COMMAND: runs the shell command as root inside the fresh root, its output into
# $work/NAME.log and its exit status into $status, and says how long it took.
step() {
    local name="$1" start=${SECONDS}
    shift
    status=0
    in_root "${root}" bash -c "$*" >"${work}/${name}.log" 2>&1 || status=$?
    echo "      ${name}: $((SECONDS - start)) s, status ${status}"
}

echo "== The README's two commands on a fresh Debian 12 machine"
fresh_root "${root}"
pass "a fresh minbase bookworm root"
step git "apt-get update -q && DEBIAN_FRONTEND=noninteractive \\
    apt-get -o DPkg::Lock::Timeout=${apt_lock_wait} install -y -q --no-install-recommends git"
[ "${status}" -eq 0 ] || {
    cat "${work}/git.log" >&2
    die "installing git in the fresh root failed"
}
pass "git installed there"

commit="$(git stash create)"
commit="${commit:-$(git rev-parse HEAD)}"
git init -q --bare "${work}/bumpwalk.git"
# A shallow clone (as CI may have) can push its commit too.
git -C "${work}/bumpwalk.git" config receive.shallowUpdate true
git push -q "${work}/bumpwalk.git" "${commit}:refs/heads/main"
git -C "${work}/bumpwalk.git" symbolic-ref HEAD refs/heads/main
"${as_root[@]}" cp -r "${work}/bumpwalk.git" "${root}/srv/"
step clone "git clone -q /srv/bumpwalk.git ${clone}"
check "git clone of ${commit:0:12} there" test "${status}" -eq 0

step run "cd ${clone} && scripts/run.sh"
if [ "${status}" -eq 1 ] && grep -q '^There is no display' "${work}/run.log"; then
    pass "scripts/run.sh says there is no display and ends with status 1"
else
    cat "${work}/run.log" >&2
    fail "scripts/run.sh ended with status ${status}, not 1 with the message that there is no display"
fi
check "scripts/run.sh built build/release/app/Bumpwalk" test -x "${root}${clone}/build/release/app/Bumpwalk"

step test-build "cd ${clone} && scripts/test.sh build"
sed -n 's/^ok:   built /      built /p' "${work}/test-build.log"
if [ "${status}" -eq 0 ]; then
    pass "scripts/test.sh build then builds every program of the tests"
else
    cat "${work}/test-build.log" >&2
    fail "scripts/test.sh build failed there (status ${status})"
fi
check "the real-window driver is among them" \
    test -x "${root}${clone}/build/release/tests/realwindow/realwindow_driver"
keep_root_debs "${root}"

echo
checks_done
