#!/usr/bin/env bash
# Runs lintian over the .deb that scripts/build-deb.sh built, and over its -dbgsym
# package, and fails on any error or warning; info and pedantic tags are shown, not judged.
# Usage: check_lintian.sh PACKAGE_DIR VERSION
set -euo pipefail
dir=$1
version=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in lintian dpkg-architecture; do
    command -v "$tool" >/dev/null || fail "$tool not found (scripts/install-deps.sh installs it)"
done
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$dir/ploxen_${version}_$arch.deb
[ -f "$deb" ] || fail "no package at $deb"
packages=("$deb")
dbgsym=$dir/ploxen-dbgsym_${version}_$arch.deb
if [ -f "$dbgsym" ]; then packages+=("$dbgsym"); fi

# lintian ends with status 2 on an error or warning, and with 1 when it cannot check at all.
status=0
report=$(lintian --display-info --pedantic --fail-on error,warning "${packages[@]}" 2>&1) ||
    status=$?
[ -z "$report" ] || echo "$report"
[ $status -eq 0 ] || [ $status -eq 2 ] || fail "lintian could not check the package (status $status)"
if [ $status -eq 2 ] || grep -qE '^[EW]: ' <<<"$report"; then
    fail "lintian reports errors or warnings"
fi
echo "lintian: no error and no warning on ${packages[*]##*/}"
