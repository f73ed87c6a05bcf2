#!/usr/bin/env bash
# Builds the Debian package with debhelper (dpkg-buildpackage, debian/) and leaves
# ploxen_<version>_<arch>.deb, its -dbgsym package, .buildinfo and .changes in OUT_DIR.
# The build runs in a copy of the sources (scripts/release/sources.sh says which files)
# under OUT_DIR/debian-src, because dpkg-buildpackage writes into its source tree and next
# to it. Every time the package records is the commit's (SOURCE_DATE_EPOCH, unless the
# caller sets one), so make package and make release build the same package of a commit.
# Usage: build-deb.sh OUT_DIR [JOBS]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd -P)
mkdir -p "$1"
out=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in git dpkg-buildpackage dpkg-parsechangelog dh; do
    command -v "$tool" >/dev/null || fail "$tool not found (scripts/install-deps.sh installs it)"
done
source "$source_dir/scripts/release/sources.sh"
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(ploxen_source_date_epoch "$source_dir") || exit 1
    export SOURCE_DATE_EPOCH
fi

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
work=$out/debian-src
copy=$work/ploxen-$version
rm -rf "$work"
rm -f "$out"/ploxen*_"$version"_*

ploxen_copy_sources "$source_dir" "$copy"

log=$work/dpkg-buildpackage.log
echo "Building the package from $copy (log: $log)"
(cd "$copy" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -b -us -uc) >"$log" 2>&1 ||
    { tail -n 40 "$log" >&2; fail "dpkg-buildpackage could not build the package"; }

shopt -s nullglob
built=("$work"/*_"$version"_*.deb "$work"/*_"$version"_*.buildinfo "$work"/*_"$version"_*.changes)
[ ${#built[@]} -gt 0 ] || fail "dpkg-buildpackage left no package in $work"
mv "${built[@]}" "$out"/
# The copy holds a whole release build; only the log is worth keeping.
rm -rf "$copy"
for file in "${built[@]}"; do
    echo "Built $out/$(basename "$file")"
done
