#!/usr/bin/env bash
# Builds the Debian package with debhelper (dpkg-buildpackage, debian/) and leaves
# ploxen_<version>_<arch>.deb, its -dbgsym package, .buildinfo and .changes in OUT_DIR.
# The build runs in a copy of the files git knows, under OUT_DIR/debian-src, because
# dpkg-buildpackage writes into its source tree and next to it.
# Usage: build-deb.sh OUT_DIR [JOBS]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in git dpkg-buildpackage dpkg-parsechangelog dh; do
    command -v "$tool" >/dev/null || fail "$tool not found (scripts/install-deps.sh installs it)"
done
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    fail "$source_dir is not a git work tree; the package is built from the files git knows"

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
work=$out/debian-src
copy=$work/ploxen-$version
rm -rf "$work"
rm -f "$out"/ploxen*_"$version"_*
mkdir -p "$copy"

# Tracked and new files as they stand in the work tree, build trees and other ignored files
# left out; a tracked file deleted but not yet committed is skipped.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard) |
    while IFS= read -r -d '' file; do
        if [ -e "$source_dir/$file" ]; then printf '%s\0' "$file"; fi
    done |
    tar -C "$source_dir" --null --files-from=- -cf - | tar -C "$copy" -xf -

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
