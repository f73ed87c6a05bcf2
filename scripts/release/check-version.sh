#!/usr/bin/env bash
# Checks that each FILE names VERSION, the version that project() in CMakeLists.txt sets,
# where that kind of file carries one: debian/changelog's newest entry, the metainfo's
# newest release entry (and that both give the same day), the manual page, a Windows
# program's or installer's version block, and the downloads of a release (their names,
# the .deb's control file, the sources tarball's CMakeLists.txt and debian/changelog).
# Files of other kinds (SHA256SUMS) are passed over. Every disagreement is listed.
# Usage: check-version.sh VERSION FILE...
set -euo pipefail
version=$1
shift
IFS=. read -r major minor _ <<<"$version"
# The version text of the version blocks and the About box: 2.7 is "2.07".
version_text=$major.0$minor
# The numbers of a version block, as windres writes them back.
block_numbers=${version//./, }

problems=()
checked=()
disagree() { problems+=("$1: $2"); }
changelog_day=""
metainfo_day=""

check_changelog() {
    local named
    named=$(dpkg-parsechangelog -l "$1" -S Version)
    [ "$named" = "$version" ] || disagree "$1" "the newest entry is $named"
    changelog_day=$(date -u -d "$(dpkg-parsechangelog -l "$1" -S Date)" +%F)
}

check_metainfo() {
    local entry
    entry=$(grep -o -m1 '<release [^>]*>' "$1" || true)
    [[ $entry == *"version=\"$version\""* ]] || disagree "$1" "the newest release entry is $entry"
    metainfo_day=$(sed -n 's/.*date="\([^"]*\)".*/\1/p' <<<"$entry")
}

check_manual_page() {
    grep -q "^\.TH PLOXEN 1 \"[^\"]*\" \"Ploxen $version\"" "$1" ||
        disagree "$1" "the title line reads $(grep -m1 '^\.TH' "$1")"
}

check_version_block() {
    local block entry
    block=$(x86_64-w64-mingw32-windres -J coff -i "$1" -O rc 2>/dev/null) ||
        { disagree "$1" "windres finds no version block"; return; }
    for entry in "FILEVERSION $block_numbers" "PRODUCTVERSION $block_numbers" \
        "\"FileVersion\", \"$version_text\"" "\"ProductVersion\", \"$version_text\""; do
        grep -qF "$entry" <<<"$block" || disagree "$1" "the version block lacks $entry"
    done
}

check_named() {
    [[ $(basename "$1") == *"$version"* ]] || disagree "$1" "the name lacks $version"
}

check_sources_tarball() {
    local top=ploxen-$version/ work
    [ "$(tar -tzf "$1" | grep -cv "^$top" || true)" = 0 ] || disagree "$1" "not every file is in $top"
    work=$(mktemp -d)
    tar -xzf "$1" -C "$work" "${top}CMakeLists.txt" "${top}debian/changelog"
    grep -q "^project(ploxen VERSION $version " "$work/${top}CMakeLists.txt" ||
        disagree "$1" "its CMakeLists.txt names another version"
    [ "$(dpkg-parsechangelog -l "$work/${top}debian/changelog" -S Version)" = "$version" ] ||
        disagree "$1" "its debian/changelog names another version"
    rm -rf "$work"
}

for file in "$@"; do
    [ -f "$file" ] || { disagree "$file" "no such file"; continue; }
    case $file in
        */changelog) check_changelog "$file" ;;
        *.metainfo.xml) check_metainfo "$file" ;;
        *.1) check_manual_page "$file" ;;
        *.deb)
            check_named "$file"
            [ "$(dpkg-deb -f "$file" Version)" = "$version" ] ||
                disagree "$file" "its control file names version $(dpkg-deb -f "$file" Version)"
            ;;
        *-setup.exe) check_named "$file"; check_version_block "$file" ;;
        *.exe) check_version_block "$file" ;;
        *.tar.gz) check_named "$file"; check_sources_tarball "$file" ;;
        *.zip)
            check_named "$file"
            [ "$(zipinfo -1 "$file" | grep -cv "^ploxen-$version-web/" || true)" = 0 ] ||
                disagree "$file" "not every file is in ploxen-$version-web/"
            # The service worker's cache is named after the version, so that a new one
            # replaces the old site in a visitor's browser.
            unzip -p "$file" "ploxen-$version-web/sw.js" 2>/dev/null | grep -q "ploxen-$version-" ||
                disagree "$file" "its service worker names no cache of $version"
            ;;
        *) continue ;;
    esac
    checked+=("$(basename "$file")")
done
if [ -n "$changelog_day" ] && [ -n "$metainfo_day" ] && [ "$changelog_day" != "$metainfo_day" ]; then
    disagree "release day" "debian/changelog gives $changelog_day, the metainfo $metainfo_day"
fi

if [ ${#problems[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${problems[@]}" >&2
    exit 1
fi
echo "Version $version in: ${checked[*]}"
