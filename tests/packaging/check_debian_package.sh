#!/usr/bin/env bash
# Builds the .deb as `make package` does, checks that its Depends name the package of every
# library the program links, unpacks it into a scratch root and starts the program there.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg dpkg-architecture dpkg-deb dpkg-shlibdeps objdump timeout; do
    command -v "$tool" >/dev/null || fail "$tool not found (scripts/install-deps.sh installs it)"
done

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
shopt -s nullglob
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one .deb, found: ${debs[*]:-none}"
deb=${debs[0]}
depends=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): Depends: $depends"

dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/bin/ploxen
[ -x "$program" ] || fail "the package holds no usr/bin/ploxen"
for file in usr/share/applications usr/share/metainfo usr/share/icons/hicolor/scalable/apps; do
    [ -d "$work/root/$file" ] || fail "the package holds no $file"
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

# The program has no way to end by itself: running when timeout stops it (status 124)
# means it started; anything else is a crash or a library that would not load.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$program" || status=$?
[ $status -eq 124 ] || fail "the installed program ended with status $status instead of running"
echo "The packaged program starts"
