#!/usr/bin/env bash
# make release zips the web site with scripts/release/zip-folder.sh. This zips a small
# stand-in site twice: built in opposite orders, with other file times and modes, under
# another umask, time zone and locale. The two zips must be the same bytes; their entries
# stand under one top folder in byte order of their names, with the given time, 0755
# folders and 0644 files, and unpack to the site's files.
# Usage: check_web_zip.sh ZIP_FOLDER_SCRIPT
set -euo pipefail
zip_folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in zip zipinfo unzip localedef; do
    command -v "$tool" >/dev/null || fail "$tool not found (scripts/install-deps.sh installs it)"
done
# A French locale sorts "Ploxen.css" after "index.html"; byte order puts it first.
mkdir "$work/locale"
localedef -i fr_FR -f UTF-8 "$work/locale/fr_FR.UTF-8" || fail "localedef could not make fr_FR"

files=(index.html Ploxen.css ploxen.js ploxen.wasm _headers assets/icon-32.png "assets/read me.txt")
# Writes the site into DIR, in the order of files or, with "reversed", backwards.
make_site() {
    local dir=$1 order=("${files[@]}") i
    [ "${2:-}" != reversed ] || for ((i = 0; i < ${#files[@]}; i++)); do
        order[i]=${files[${#files[@]} - 1 - i]}
    done
    for i in "${order[@]}"; do
        mkdir -p "$dir/$(dirname "$i")"
        printf 'contents of %s\n' "$i" >"$dir/$i"
    done
}
make_site "$work/site-a"
make_site "$work/site-b" reversed
touch -d 2001-02-03 "$work/site-b/index.html"
chmod 0600 "$work/site-b/ploxen.js"
chmod 0700 "$work/site-b/assets"

# An even time: the zip format counts seconds in twos.
epoch=1797142300
(umask 022 && SOURCE_DATE_EPOCH=$epoch TZ=UTC LC_ALL=C \
    bash "$zip_folder" "$work/site-a" "$work/a.zip" ploxen-web)
(umask 077 && SOURCE_DATE_EPOCH=$epoch TZ=Pacific/Kiritimati LOCPATH="$work/locale" \
    LC_ALL=fr_FR.UTF-8 bash "$zip_folder" "$work/site-b" "$work/b.zip" ploxen-web)
cmp "$work/a.zip" "$work/b.zip" || fail "two zips of the same site differ"

expected=$( (echo ploxen-web/; echo ploxen-web/assets/
    printf 'ploxen-web/%s\n' "${files[@]}") | LC_ALL=C sort)
[ "$(zipinfo -1 "$work/a.zip")" = "$expected" ] ||
    fail "the entries are not the site's, in byte order: $(zipinfo -1 "$work/a.zip" | tr '\n' ' ')"
stamp=$(TZ=UTC date -d "@$epoch" +%Y%m%d.%H%M%S)
while read -r mode _ _ _ _ _ time name; do
    case $name in */) want=drwxr-xr-x ;; *) want=-rw-r--r-- ;; esac
    [ "$mode" = "$want" ] || fail "$name has mode $mode, not $want"
    [ "$time" = "$stamp" ] || fail "$name has time $time, not $stamp"
done < <(zipinfo -T "$work/a.zip" | grep ' ploxen-web/')

unzip -q "$work/a.zip" -d "$work/unpacked"
diff -r "$work/site-a" "$work/unpacked/ploxen-web" || fail "the zip does not unpack to the site"

# zip adds to an existing zip; the script replaces it, so no file of an older site stays.
cp -R "$work/site-a" "$work/site-old"
echo gone >"$work/site-old/stale.html"
for site in site-old site-a; do
    (SOURCE_DATE_EPOCH=$epoch bash "$zip_folder" "$work/$site" "$work/again.zip" ploxen-web)
done
cmp "$work/a.zip" "$work/again.zip" || fail "a zip made over an older one keeps some of it"
echo "Two zips of one site are the same bytes, sorted, with fixed times and modes"
