#!/usr/bin/env bash
# CTest's launcher for the Windows test programs: runs one under Wine with its arguments
# and hands its exit status back. The prefix, display and wine server come from
# session.sh; started without them, it says so rather than set up a prefix in $HOME.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/environment.sh"

if [ -z "${WINEPREFIX:-}" ]; then
    echo "$0: no WINEPREFIX; run the tests through scripts/wine/session.sh BUILD_DIR ctest ..." >&2
    exit 2
fi

# Whatever Wine starts on the program's behalf (explorer.exe for the first window, the
# services) inherits the program's output and outlives it; on CTest's pipe it would keep
# CTest waiting until the timeout. So the program writes to a file, and tail passes the
# file on until the program ends.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$PLOXEN_WINE" "$@" >"$output" 2>&1 </dev/null &
program=$!
tail --sleep-interval=0.1 --lines=+1 --follow --pid="$program" "$output"
status=0
wait "$program" || status=$?
exit "$status"
