#!/usr/bin/env bash
# Takes the .deb that scripts/build-deb.sh built, checks that its Depends name the package
# of every library the program links and of the Qt platform plugins it starts with, unpacks
# it into a scratch root, and checks there that the program reports the package's version
# and starts.
# Usage: check_debian_package.sh PACKAGE_DIR VERSION
set -euo pipefail
dir=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in dpkg dpkg-architecture dpkg-deb objdump timeout; do
    command -v "$tool" >/dev/null || fail "$tool not found (scripts/install-deps.sh installs it)"
done

arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$dir/ploxen_${version}_$arch.deb
[ -f "$deb" ] || fail "no package at $deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): Depends: $depends"

dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/ploxen
[ -x "$program" ] || fail "the package holds no usr/bin/ploxen"
for folder in usr/share/applications usr/share/metainfo usr/share/icons/hicolor/scalable/apps; do
    [ -d "$work/root/$folder" ] || fail "the package holds no $folder"
done
for file in usr/share/man/man1/ploxen.1.gz usr/share/doc/ploxen/copyright; do
    [ -f "$work/root/$file" ] || fail "the package holds no $file"
done

# Every library the program asks for by name must come from a package it depends on.
# Only this architecture's folder counts: libc6-i386 holds a libm.so.6 too.
depended=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
while read -r library; do
    owner=$( (dpkg -S "*/$multiarch/$library" 2>/dev/null || true) | head -n1 | cut -d: -f1)
    [ -n "$owner" ] || fail "no installed package holds $library"
    grep -qx "$owner" <<<"$depended" || fail "$library comes from $owner, which is not in Depends"
done < <(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}')

# Qt loads its platform plugin at start; a minimal system installs no Recommends, so
# the package of the X11 and offscreen plugins must be among the Depends.
for plugin in libqxcb.so libqoffscreen.so; do
    owner=$( (dpkg -S "*/$multiarch/qt6/plugins/platforms/$plugin" 2>/dev/null || true) |
        head -n1 | cut -d: -f1)
    [ -n "$owner" ] || fail "no installed package holds the Qt platform plugin $plugin"
    grep -qx "$owner" <<<"$depended" || fail "$plugin comes from $owner, which is not in Depends"
done

# The packaged program reports the package's version, and needs no display for it.
printed=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" --version) ||
    fail "the installed program's --version ended with status $?"
[ "$printed" = "ploxen $version" ] || fail "--version printed '$printed', not 'ploxen $version'"

# The program has no way to end by itself: running when timeout stops it (status 124)
# means it started; anything else is a crash or a library that would not load.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$program" || status=$?
[ $status -eq 124 ] || fail "the installed program ended with status $status instead of running"
echo "The packaged program starts"
