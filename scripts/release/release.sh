#!/usr/bin/env bash
# make release: every download of the current commit, built from a clean export of it
# (git archive), into DIST_DIR with their SHA256SUMS:
#   ploxen_<version>_<arch>.deb   the Debian package, as make package builds it
#   Ploxen.exe                    the portable Windows program
#   Ploxen-<version>-setup.exe    its installer, which installs that very Ploxen.exe
#   ploxen-<version>-web.zip      the web site
#   ploxen-<version>.tar.gz       the commit's sources
# A work tree with uncommitted changes is refused. In an unpacked sources tarball, where
# there is no git, it builds the same files from those sources, all but the tarball.
# Each artifact is built once and no test runs; every time written is the commit's
# (SOURCE_DATE_EPOCH), so that two runs on one commit give the same bytes.
# Usage: release.sh DIST_DIR [JOBS]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd -P)
source "$source_dir/scripts/release/sources.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
[ $# -ge 1 ] || fail "usage: release.sh DIST_DIR [JOBS]"
dist=$1
jobs=${2:-$(nproc)}

version=$(ploxen_project_version "$source_dir")
name=ploxen-$version
work=$source_dir/build-release
export_dir=$work/$name
staging=$work/dist
for tool in git gzip tar sha256sum cmake makensis zip dpkg-architecture node clang++-19 wasm-opt; do
    command -v "$tool" >/dev/null || fail "$tool not found (make release installs it)"
done

# Runs a build step with its output in LOG, and shows the end of it if the step fails.
run_logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; fail "$* failed (log: $log)"; }
}

# The sources: of a commit, its export (the tarball, unpacked); of an unpacked tarball, its
# files as they are.
if ploxen_is_git_tree "$source_dir"; then
    [ -z "$(git -C "$source_dir" status --porcelain)" ] ||
        fail "the work tree has uncommitted changes; commit or stash them, a release is built from a commit"
else
    echo "No git work tree: building from the sources in $source_dir, without $name.tar.gz"
fi
SOURCE_DATE_EPOCH=$(ploxen_source_date_epoch "$source_dir")
export SOURCE_DATE_EPOCH
rm -rf "$work"
mkdir -p "$export_dir" "$staging"

if ploxen_is_git_tree "$source_dir"; then
    # The archive's own settings are fixed, whatever the user's git configuration says:
    # 0644 files and 0755 folders, and files as the commit holds them.
    git -C "$source_dir" -c tar.umask=0022 -c core.autocrlf=false \
        archive --format=tar --prefix="$name/" HEAD | gzip -n -9 >"$staging/$name.tar.gz"
    tar -xzf "$staging/$name.tar.gz" -C "$work"
    echo "Exported $(git -C "$source_dir" rev-parse HEAD) into $export_dir"
else
    ploxen_copy_sources "$source_dir" "$export_dir"
fi

# The Debian package.
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
bash "$export_dir/scripts/build-deb.sh" "$work/debian" "$jobs"
cp "$work/debian/ploxen_${version}_$arch.deb" "$staging/"

# Ploxen.exe and its installer, a release build without the tests.
echo "Building Ploxen.exe and its installer (logs: $work/windows-*.log)"
run_logged "$work/windows-configure.log" cmake -S "$export_dir" -B "$work/windows" \
    -DCMAKE_TOOLCHAIN_FILE="$export_dir/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DPLOXEN_BUILD_TESTS=OFF
run_logged "$work/windows-build.log" cmake --build "$work/windows" -j "$jobs"
cp "$work/windows/ui/win32/Ploxen.exe" "$work/windows/Ploxen-$version-setup.exe" "$staging/"

# The web site, a size-optimised build without the tests, as make web builds it.
echo "Building the web site (logs: $work/web-*.log)"
run_logged "$work/web-configure.log" cmake -S "$export_dir" -B "$work/web" \
    -DCMAKE_TOOLCHAIN_FILE="$export_dir/cmake/wasm32-wasi.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DPLOXEN_BUILD_TESTS=OFF
run_logged "$work/web-build.log" cmake --build "$work/web" -j "$jobs"
bash "$export_dir/scripts/release/zip-folder.sh" "$work/web/site" "$staging/$name-web.zip" "$name-web"

# The checksums, in the order of the names' bytes whatever the locale, as sha256sum -c reads them.
(cd "$staging" && export LC_ALL=C && files=(*) && sha256sum -- "${files[@]}" >SHA256SUMS)
(cd "$staging" && bash "$export_dir/scripts/release/check-version.sh" "$version" ./*)

mkdir -p "$dist"
rm -f "$dist"/ploxen* "$dist"/Ploxen* "$dist"/SHA256SUMS
mv "$staging"/* "$dist"/
echo "Release $version in $(cd "$dist" && pwd):"
(cd "$dist" && { cut -d' ' -f3 SHA256SUMS; echo SHA256SUMS; } | xargs stat -c '%10s  %n' --)
