#!/usr/bin/env bash
# Packs FOLDER into ZIP under the top folder NAME/, so that the zip depends on the files'
# names and contents alone: entries in byte order of their names, every time
# SOURCE_DATE_EPOCH, folders 0755 and files 0644, no owners and no extra fields. Two runs
# over the same files give the same bytes, whatever the umask, time zone or locale.
# Usage: SOURCE_DATE_EPOCH=... zip-folder.sh FOLDER ZIP NAME
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
[ $# -eq 3 ] || fail "usage: SOURCE_DATE_EPOCH=... zip-folder.sh FOLDER ZIP NAME"
folder=$1
name=$3
[ -d "$folder" ] || fail "no folder $folder to zip"
[[ ${SOURCE_DATE_EPOCH:-} =~ ^[0-9]+$ ]] || fail "SOURCE_DATE_EPOCH must give the time to write"
command -v zip >/dev/null || fail "zip not found (scripts/install-deps.sh installs it)"
mkdir -p "$(dirname "$2")"
zip_file=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
cp -R "$folder/." "$stage/$name/"
[ -z "$(find "$stage" -type l -print -quit)" ] || fail "$folder holds a symbolic link"
find "$stage/$name" -type d -exec chmod 0755 {} +
find "$stage/$name" -type f -exec chmod 0644 {} +
find "$stage/$name" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +

# zip writes local times: in UTC they are the epoch's. -X leaves out owners and the extra
# time fields; the list on its standard input fixes the order. zip adds to an existing zip,
# so the old one goes first.
rm -f "$zip_file"
(cd "$stage" && find "$name" -print | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zip_file")
