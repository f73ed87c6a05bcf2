#!/usr/bin/env bash
# Runs the built program as a user would: on an X display (run this under xvfb-run) with
# a window manager, typed at and clicked from outside the process, its result read back
# through the clipboard, and closed through the window manager's close request.
#
#   real_display_test.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$(realpath "${1:?path to the built program}")
out=${2:?folder for the screenshots}
mkdir -p "$out"

fail() { echo "FAIL: $*" >&2; exit 1; }

openbox >/dev/null 2>&1 &
wm=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$wm" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

"$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ploxen$' | head -n 1) ||
    fail "no window named Ploxen appeared"
xdotool windowactivate --sync "$window"
sleep 0.5
import -window root "$out/started.png"

# The window's inside below the menu bar is 217 pixels high; the menu bar takes the rest.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_bar=$((HEIGHT - 217))
# The first row of each unit list: lists start 72 pixels below the menu bar, at 24 and
# 232 pixels from the left.
first_row_y=$((menu_bar + 72 + 6))

xdotool type --delay 30 "1234.5"
xdotool mousemove --window "$window" 60 "$first_row_y" click 1
xdotool key --delay 30 Down Down                      # Millimeters, then Meters
xdotool mousemove --window "$window" 268 "$first_row_y" click 1
xdotool key --delay 30 Down Down Down Down Down       # ... Feet
xdotool key Return
sleep 0.3
xdotool key ctrl+c
sleep 0.3
import -window root "$out/converted.png"

result=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
[ "$result" = "4050.197" ] || fail "the clipboard holds '$result', not 4050.197"

wmctrl -c Ploxen
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after the close request"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "1 passed, 0 failed"
