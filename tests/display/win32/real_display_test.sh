#!/usr/bin/env bash
# Runs Ploxen.exe under Wine as a user would: on the test session's X display with a
# window manager, typed at and clicked from outside the process, its result read back
# through the X clipboard, and closed through the window manager's close request. Run
# through scripts/wine/session.sh, which provides the prefix, display and wine server.
#
#   real_display_test.sh PLOXEN_EXE OUTPUT_DIR
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/../../../scripts/wine/environment.sh"
program=$(realpath "${1:?path to Ploxen.exe}")
out=${2:?folder for the program output and screenshots}
mkdir -p "$out"
design_header=$here/../../../ui/common/main_window/frm_main_design.h

fail() {
    echo "FAIL: $*" >&2
    if command -v import >/dev/null; then
        import -window root "$out/failed.png" 2>/dev/null || true
        echo "the screen is in $out/failed.png" >&2
    fi
    exit 1
}

if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
    echo "$0: no WINEPREFIX or DISPLAY; run through scripts/wine/session.sh BUILD_DIR ctest ..." >&2
    exit 2
fi

# A control's place in the design, in twips: "left top width height".
design() {
    local place
    place=$(sed -n "s/.*Twips *$1 *{\([^}]*\)}.*/\1/p" "$design_header" | tr -d ' ' | tr ',' ' ')
    [ -n "$place" ] || fail "no $1 in $design_header"
    echo "$place"
}
# A new Wine prefix draws at 96 dots per inch: 15 twips to the pixel.
pixels() { echo $(($1 * 96 / 1440)); }

# Without a window manager, Wine's windows would not take the focus as on a desktop.
openbox >/dev/null 2>&1 </dev/null &
wm=$!
app=""
cleanup() {
    if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

# What Wine starts for the program (the desktop process) inherits its output and outlives
# it: a file, not the caller's pipe.
"$PLOXEN_WINE" "$program" >"$out/ploxen.log" 2>&1 </dev/null &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ploxen$' | head -n 1) ||
    fail "no window named Ploxen appeared"
xdotool windowactivate --sync "$window"

# Wine's X window holds the menu bar and the window's inside; the design gives the inside.
read -r inside_width inside_height < <(sed -n \
    's/.*kInsideSize{\.width *= *\([0-9]*\), *\.height *= *\([0-9]*\)}.*/\1 \2/p' "$design_header")
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq "$(pixels "$inside_width")" ] ||
    fail "the window is $WIDTH pixels wide inside, not the design's $(pixels "$inside_width")"
menu_bar=$((HEIGHT - $(pixels "$inside_height")))
[ "$menu_bar" -gt 0 ] || fail "the window, $HEIGHT pixels high, has no room for its menu bar"

# A unit list's row, clicked in its middle: a list is placed inside its frame and has a
# two-pixel sunken edge; a row is one line of the message font, 8-point Tahoma in a new
# Wine prefix: 12 pixels.
row_height=12
list_edge=2
click_row() {  # FRAME LIST ROW
    local frame_left frame_top list_left list_top x y
    read -r frame_left frame_top _ _ <<<"$(design "$1")"
    read -r list_left list_top _ _ <<<"$(design "$2")"
    x=$(($(pixels $((frame_left + list_left))) + list_edge + 20))
    y=$((menu_bar + $(pixels $((frame_top + list_top))) + list_edge + $3 * row_height + row_height / 2))
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
click_button() {  # BUTTON
    local left top width height
    read -r left top width height <<<"$(design "$1")"
    xdotool mousemove --window "$window" $(pixels $((left + width / 2))) \
        $((menu_bar + $(pixels $((top + height / 2))))) click 1
}

# The focus starts in txtInput. Meters is the third row of the input list, Feet the
# sixth of the output list.
xdotool type --delay 30 "1234.5"
click_row kFraInput kLstUnits0 2
click_row kFraOutput kLstUnits1 5
click_button kCmdConvert
xdotool key ctrl+c

expected="4050.197"
result=""
for _ in $(seq 20); do
    result=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$result" = "$expected" ] && break
    sleep 0.1
done
[ "$result" = "$expected" ] || fail "the clipboard holds '$result', not $expected"

wmctrl -c Ploxen
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after the close request"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "Ploxen.exe converted 1234.5 Meters to $result Feet, and closed with status 0"
