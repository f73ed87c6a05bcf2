#!/usr/bin/env bash
# Renders the manual page as `man` shows it on an 80-column terminal, with groff's warnings
# on; any warning, or a section the page must have that is missing, fails.
set -euo pipefail
page=$1

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v man >/dev/null || fail "man not found (scripts/install-deps.sh installs man-db)"
[ -f "$page" ] || fail "no manual page at $page"

rendered=$(mktemp)
warnings=$(mktemp)
trap 'rm -f "$rendered" "$warnings"' EXIT
status=0
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" \
    >"$rendered" 2>"$warnings" || status=$?
[ $status -eq 0 ] || { cat "$warnings" >&2; fail "man ended with status $status"; }
[ ! -s "$warnings" ] || { cat "$warnings" >&2; fail "man warns about $page"; }

for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLE \
    "SEE ALSO"; do
    grep -qx "$section" "$rendered" || fail "the page has no $section section"
done
echo "The manual page renders without warnings"
