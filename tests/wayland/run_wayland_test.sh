#!/usr/bin/env bash
# The program on Wayland: starts a headless weston in a private runtime folder, drives
# frmMain on it through Qt Test (frm_main_wayland_test), then starts the built program
# on it, and checks that without a compositor it says so in one line.
#
#   run_wayland_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:?the build folder}")
program=$build/ui/qt/ploxen
window_test=$build/tests/wayland/frm_main_wayland_test

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in weston timeout; do
    command -v "$tool" >/dev/null || fail "$tool not found (make test-wayland installs it)"
done
[ -x "$program" ] && [ -x "$window_test" ] || fail "build $build first"

runtime=$(mktemp -d)  # mode 0700, as Wayland wants its runtime folder
compositor=""
cleanup() {
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=wayland
unset DISPLAY WAYLAND_DISPLAY

# No compositor yet: the program's one line, and status 1.
status=0
timeout 10 "$program" 2>"$runtime/alone.err" || status=$?
expected='ploxen: cannot open a display: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland (or QT_QPA_PLATFORM)'
[ "$status" -eq 1 ] && [ "$(cat "$runtime/alone.err")" = "$expected" ] ||
    fail "with no compositor, status $status and: $(cat "$runtime/alone.err")"
echo "ok: no compositor, one line"

socket=ploxen-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
    --log="$runtime/weston.log" &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$compositor" 2>/dev/null || fail "weston ended: $(cat "$runtime/weston.log")"
    sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "weston opened no socket: $(cat "$runtime/weston.log")"
export WAYLAND_DISPLAY=$socket

# A headless weston has no seat: no keyboard and no pointer. Qt's Wayland input method
# support counts on one and crashes on the first key a text box takes without it, so the
# window test uses Qt's plain compose input method, as on X11. A session always has a seat.
QT_IM_MODULE=compose timeout 60 "$window_test" || fail "frmMain on Wayland (above)"

# The program has no way to end by itself: running when timeout stops it (status 124)
# means it started, and Qt has nothing to say when its Wayland connection works.
status=0
timeout 3 "$program" 2>"$runtime/program.err" || status=$?
[ "$status" -eq 124 ] || fail "the program ended with status $status: $(cat "$runtime/program.err")"
[ ! -s "$runtime/program.err" ] || fail "the program said: $(cat "$runtime/program.err")"
echo "ok: the program starts on Wayland"
