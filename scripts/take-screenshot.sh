#!/usr/bin/env bash
# Takes docs/screenshot-main.png: the built program's main window as it opens, on a
# virtual X display (Xvfb, no window manager, so no title bar).
#
#   scripts/take-screenshot.sh [BUILD_DIR]      BUILD_DIR defaults to build
set -euo pipefail

# Run again by xvfb-run, on the virtual display: start the program, wait until its
# window is mapped and painted, cut the window out of a shot of the whole screen.
if [ "${1:-}" = --on-display ]; then
    program=$2
    shot=$3
    "$program" &
    app=$!
    trap 'kill "$app" 2>/dev/null || true' EXIT
    info=""
    for _ in $(seq 100); do
        info=$(xwininfo -name Ploxen 2>/dev/null) && grep -q IsViewable <<<"$info" && break
        info=""
        sleep 0.1
    done
    [ -n "$info" ] || { echo "no window named Ploxen appeared" >&2; exit 1; }
    sleep 1  # let the window paint itself
    field() { awk -F: -v name="$1" '$1 ~ name { gsub(/ /, "", $2); print $2 }' <<<"$info"; }
    geometry="$(field Width)x$(field Height)+$(field 'Absolute upper-left X')+$(field 'Absolute upper-left Y')"
    import -window root -crop "$geometry" +repage "$shot"
    exit 0
fi

cd "$(dirname "$0")/.."
build_dir=${1:-build}
program=$(pwd)/$build_dir/ui/qt/ploxen
shot=$(pwd)/docs/screenshot-main.png

bash scripts/install-deps.sh xvfb xauth imagemagick x11-utils
[ -x "$program" ] || make build BUILD_DIR="$build_dir"
mkdir -p "$(dirname "$shot")"

XDG_RUNTIME_DIR=$(mktemp -d) xvfb-run -a -s "-screen 0 640x400x24" \
    bash "$(pwd)/scripts/take-screenshot.sh" --on-display "$program" "$shot"
echo "Saved docs/screenshot-main.png"
