#!/usr/bin/env bash
# make test-reproducible: builds the release of the current commit twice, each from its own
# clone, and fails unless the two dist/ folders hold the same files, byte for byte, and each
# passes sha256sum -c SHA256SUMS. The second side differs from the first in everything a
# build must not depend on: the folder (another name at another depth), the time (a year
# and more later, through faketime), the time zone, the umask and the locale (French,
# which sorts and writes numbers differently). On a difference it names the file and, with
# diffoscope, shows where inside it the two differ.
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
echo "Both releases built in $(($(date +%s) - started)) s"

dist_a=$side_a/dist
dist_b=$side_b/dist
for dist in "$dist_a" "$dist_b"; do
    (cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "$dist does not pass sha256sum -c SHA256SUMS"
    listed=$(cut -d' ' -f3 "$dist/SHA256SUMS"; echo SHA256SUMS)
    [ "$(LC_ALL=C sort <<<"$listed")" = "$(cd "$dist" && LC_ALL=C ls -A)" ] ||
        fail "$dist holds files that SHA256SUMS does not list, or lacks some it lists"
done
[ "$(cd "$dist_a" && LC_ALL=C ls -A)" = "$(cd "$dist_b" && LC_ALL=C ls -A)" ] ||
    fail "the two releases hold different files: $(diff <(ls -A "$dist_a") <(ls -A "$dist_b") | tr '\n' ' ')"

differing=()
for file in $(cd "$dist_a" && LC_ALL=C ls -A); do
    cmp -s "$dist_a/$file" "$dist_b/$file" || differing+=("$file")
done
if [ ${#differing[@]} -gt 0 ]; then
    for file in "${differing[@]}"; do
        echo "DIFFERS: $file" >&2
        if command -v diffoscope >/dev/null; then
            diffoscope --no-progress --text - "$dist_a/$file" "$dist_b/$file" | head -n 150 >&2 || true
        fi
    done
    fail "the two releases differ in: ${differing[*]}"
fi
echo "Reproducible: both releases of $commit are the same bytes"
(cd "$dist_a" && cat SHA256SUMS)
