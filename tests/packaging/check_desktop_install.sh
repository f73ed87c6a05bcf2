#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its desktop entry,
# its hicolor icons and its metainfo land in their standard places, agree on their names,
# and pass desktop-file-validate and appstreamcli validate.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool not found (scripts/install-deps.sh installs it)"
done

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/ploxen" ] || fail "bin/ploxen is not installed"

shopt -s nullglob
entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] || fail "expected one desktop entry, found: ${entries[*]:-none}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx "Exec=ploxen" "$entry" || fail "the entry does not start bin/ploxen"
grep -qx "Icon=$id" "$entry" || fail "the entry's icon is not named after its id $id"

# The hicolor theme finds an image by its directory; a 32 px image in 16x16 looks wrong.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for side in 16 32 48; do
    icon=$prefix/share/icons/hicolor/${side}x${side}/apps/$id.png
    [ -f "$icon" ] || fail "missing $icon"
    [ "$(png_size "$icon")" = "${side}x${side}" ] || fail "$icon is $(png_size "$icon")"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "missing the scalable icon"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "missing $metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q "<screenshot type=\"default\">" "$metainfo" || fail "the metainfo has no screenshot"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
echo "Installed and valid: $id"
