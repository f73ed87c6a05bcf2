#!/usr/bin/env bash
# make test-reproducible: builds the release of the current commit twice, each from its own
# clone, then once more from the first one's sources tarball as a user would, and fails
# unless all give the same files, byte for byte (the rebuild from the tarball gives all
# but the tarball), each passing sha256sum -c SHA256SUMS. Every side differs from the
# others in what a build must not depend on: the folder (names and depths), the time
# (faketime), the time zone, the umask and the locale (French sorts and writes numbers
# differently). On a difference it names the file and, with diffoscope, shows where inside
# it the two differ.
# Usage: test-reproducible.sh [JOBS]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd -P)
jobs=${1:-$(nproc)}
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in git faketime localedef cmp sha256sum; do
    command -v "$tool" >/dev/null || fail "$tool not found (make test-reproducible installs it)"
done

commit=$(git -C "$source_dir" rev-parse HEAD)
[ -z "$(git -C "$source_dir" status --porcelain)" ] ||
    echo "Note: the work tree has uncommitted changes; the test builds commit $commit without them"
work=$source_dir/build-reproducible
rm -rf "$work"
side_a=$work/a/ploxen
side_b=$work/second-side/the/other/clone-of-ploxen
side_c=$work/c/from-the-tarball
for side in "$side_a" "$side_b"; do
    git clone --quiet --no-hardlinks "$source_dir" "$side"
    git -C "$side" checkout --quiet --detach "$commit"
done
# A French locale of our own: glibc finds it through LOCPATH, no system locale needed.
mkdir -p "$work/locale"
localedef -i fr_FR -f UTF-8 "$work/locale/fr_FR.UTF-8" ||
    fail "localedef could not make a French locale (Debian: locales)"

started=$(date +%s)
echo "Side A: $side_a, now, TZ=UTC, umask 022, C.UTF-8"
(cd "$side_a" && umask 022 &&
    env TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 make --no-print-directory release JOBS="$jobs")
echo "Side B: $side_b, 400 days on, TZ=Pacific/Kiritimati (UTC+14), umask 077, fr_FR.UTF-8"
(cd "$side_b" && umask 077 &&
    env TZ=Pacific/Kiritimati LOCPATH="$work/locale" LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 \
        faketime -f +400d make --no-print-directory release JOBS="$jobs")
tarball=$(cd "$side_a/dist" && ls ploxen-*.tar.gz)
mkdir -p "$side_c"
tar -xzf "$side_a/dist/$tarball" -C "$side_c"
side_c=$side_c/${tarball%.tar.gz}
echo "Side C: $side_c, unpacked from A's $tarball, 30 days on, TZ=America/St_Johns (UTC-3:30), umask 002, POSIX"
(cd "$side_c" && umask 002 &&
    env TZ=America/St_Johns LC_ALL=POSIX LANG= faketime -f +30d \
        make --no-print-directory release JOBS="$jobs")
echo "Three releases built in $(($(date +%s) - started)) s"

names() { (cd "$1" && LC_ALL=C ls -A); }
for dist in "$side_a/dist" "$side_b/dist" "$side_c/dist"; do
    (cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "$dist does not pass sha256sum -c SHA256SUMS"
    [ "$( (cut -d' ' -f3 "$dist/SHA256SUMS"; echo SHA256SUMS) | LC_ALL=C sort)" = "$(names "$dist")" ] ||
        fail "$dist holds files that SHA256SUMS does not list, or lacks some it lists"
done

[ "$(names "$side_b/dist")" = "$(names "$side_a/dist")" ] || fail "sides A and B hold different files"
[ "$(names "$side_c/dist")" = "$(names "$side_a/dist" | grep -vx "$tarball")" ] ||
    fail "side C does not hold the files of side A but the sources tarball"

# Compares the releases in the folders FIRST and SECOND file by file, over those SECOND
# holds, and adds each file that differs, with the two sides' LABEL, to differing.
differing=()
compare() {
    local first=$1 second=$2 label=$3 file
    for file in $(names "$second"); do
        if [ "$file" = SHA256SUMS ] || cmp -s "$first/$file" "$second/$file"; then continue; fi
        differing+=("$file ($label)")
        echo "DIFFERS: $file, in $first and $second" >&2
        if command -v diffoscope >/dev/null; then
            diffoscope --no-progress --text - "$first/$file" "$second/$file" | head -n 150 >&2 || true
        fi
    done
}
compare "$side_a/dist" "$side_b/dist" "A and B"
compare "$side_a/dist" "$side_c/dist" "A and C"
if [ ${#differing[@]} -gt 0 ]; then
    fail "the releases differ: $(printf '%s, ' "${differing[@]}" | sed 's/, $//')"
fi
echo "Reproducible: the three releases of $commit are the same bytes"
(cd "$side_a/dist" && cat SHA256SUMS)
