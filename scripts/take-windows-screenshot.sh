#!/usr/bin/env bash
# Takes docs/screenshot-windows.png: Ploxen.exe's main window as it opens under Wine, on
# the private display of scripts/wine/session.sh. A window manager (openbox) draws the
# title bar; without one, Wine's windows have none.
#
#   scripts/take-windows-screenshot.sh [BUILD_DIR]      BUILD_DIR defaults to build-windows
set -euo pipefail

# Run again inside the Wine session: start the window manager and the program, wait until
# the window is mapped and painted, and cut it out of a shot of the whole screen together
# with its frame.
if [ "${1:-}" = --on-display ]; then
    program=$2
    shot=$3
    source "$(dirname "$(readlink -f "$0")")/wine/environment.sh"
    openbox --sm-disable >/dev/null 2>&1 </dev/null &
    window_manager=$!
    trap 'kill "$window_manager" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        wmctrl -m >/dev/null 2>&1 && break
        sleep 0.1
    done
    "$PLOXEN_WINE" "$program" >/dev/null 2>&1 </dev/null &
    app=$!
    window=""
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name '^Ploxen$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window named Ploxen appeared" >&2; exit 1; }
    sleep 2  # let the window paint itself, and the frame its title
    info=$(xwininfo -id "$window")
    field() { awk -F: -v name="$1" '$1 ~ name { gsub(/ /, "", $2); print $2 }' <<<"$info"; }
    # Left, right, top and bottom widths of the frame around the window.
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
        sed -nE 's/.*= ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)$/\1 \2 \3 \4/p')
    width=$(($(field Width) + ${left:-0} + ${right:-0}))
    height=$(($(field Height) + ${top:-0} + ${bottom:-0}))
    x=$(($(field 'Absolute upper-left X') - ${left:-0}))
    y=$(($(field 'Absolute upper-left Y') - ${top:-0}))
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$shot"
    wmctrl -i -c "$window"
    wait "$app" || true
    exit 0
fi

cd "$(dirname "$0")/.."
build_dir=${1:-build-windows}
program=$(pwd)/$build_dir/ui/win32/Ploxen.exe
shot=$(pwd)/docs/screenshot-windows.png

bash scripts/install-deps.sh wine64 xvfb openbox wmctrl xdotool x11-utils imagemagick
[ -f "$program" ] || make windows WINDOWS_DIR="$build_dir"
mkdir -p "$(dirname "$shot")"

bash scripts/wine/session.sh "$build_dir" \
    bash "$(pwd)/scripts/take-windows-screenshot.sh" --on-display "$program" "$shot"
echo "Saved docs/screenshot-windows.png"
