# shellcheck shell=bash
# The Wine settings every run of a Windows test program shares; sourced by run.sh and
# session.sh. Sets PLOXEN_WINE and PLOXEN_WINESERVER to the programs to call.

export WINEARCH=win64
export WINEDEBUG=-all
# No prompts to install Mono or Gecko, and no menu entries or file associations written
# into the desktop of whoever runs the tests.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Debian's wine64 keeps its programs in /usr/lib/wine; the wine package adds wrappers on
# the PATH.
ploxen_find_wine_program() {
    local name
    for name in "$@"; do
        if command -v "$name" >/dev/null; then
            command -v "$name"
            return
        fi
        if [ -x "/usr/lib/wine/$name" ]; then
            echo "/usr/lib/wine/$name"
            return
        fi
    done
    echo "No $1 found (Debian: wine64)" >&2
    return 1
}
PLOXEN_WINE=$(ploxen_find_wine_program wine64 wine)
PLOXEN_WINESERVER=$(ploxen_find_wine_program wineserver64 wineserver)
export PLOXEN_WINE PLOXEN_WINESERVER
