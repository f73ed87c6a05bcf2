#!/usr/bin/env bash
# Runs a window test program of the Wine session with the screen at another density, then
# puts the prefix back to 96 dots per inch.
# Usage: run_at_dpi.sh DPI PROGRAM [ARGUMENT...]
set -euo pipefail
dpi=$1
shift
here=$(dirname "$(readlink -f "$0")")
source "$here/../../../scripts/wine/environment.sh"
set_dpi() {
    "$PLOXEN_WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null 2>&1 </dev/null
}
trap 'set_dpi 96' EXIT
set_dpi "$dpi"
PLOXEN_EXPECTED_DPI=$dpi bash "$here/../../../scripts/wine/run.sh" "$@"
