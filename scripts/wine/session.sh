#!/usr/bin/env bash
# Runs a command, normally ctest, with what the Windows test programs share under Wine:
#   - a private prefix in BUILD_DIR/wine-prefix, made once (about ten seconds) and reused;
#   - a private X display, for the tests that open windows;
#   - one wine server kept up for the whole run, so that a test program starts in a
#     fraction of a second and no server outlives its program holding CTest's output pipe.
# Then stops the server and the display, and exits with the command's status.
# Usage: session.sh BUILD_DIR COMMAND [ARGUMENT...]
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "Usage: $0 BUILD_DIR COMMAND [ARGUMENT...]" >&2
    exit 2
fi
build_dir=$(realpath "$1")
shift
source "$(dirname "$(readlink -f "$0")")/environment.sh"

export WINEPREFIX=$build_dir/wine-prefix
log_dir=$build_dir/wine-logs
mkdir -p "$log_dir"

# One session per build folder at a time: the server and prefix are the folder's.
exec {lock}>"$build_dir/wine-session.lock"
flock "$lock"

xvfb_pid=
display_file=$(mktemp)
# shellcheck disable=SC2317  # called by the trap below
stop_session() {
    "$PLOXEN_WINESERVER" -k 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -f "$display_file"
}
trap stop_session EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" \
    >"$log_dir/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb did not start; see $log_dir/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -s "$display_file" ]; then
    echo "Xvfb gave no display within ten seconds; see $log_dir/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$(head -n 1 "$display_file")"
export DISPLAY

# A server left behind by an interrupted session of this folder would not know the new
# display; the lock above makes sure it is no one else's.
"$PLOXEN_WINESERVER" -k 2>/dev/null || true

# A prefix whose first boot did not finish is made again from scratch.
ready_mark=$WINEPREFIX/.ploxen-ready
if [ ! -e "$ready_mark" ]; then
    rm -rf "$WINEPREFIX"
fi
mkdir -p "$WINEPREFIX"

# The server writes to a log file, never to the caller's output: a pipe that it held open
# would keep the caller waiting for it.
"$PLOXEN_WINESERVER" -p >>"$log_dir/wineserver.log" 2>&1 </dev/null

# wineboot makes a new prefix, and in any prefix starts the services that stay up with the
# server; started here, they write to the log rather than hold a test program's output.
if [ ! -e "$ready_mark" ]; then
    echo "Preparing the Wine prefix $WINEPREFIX"
fi
started=$SECONDS
"$PLOXEN_WINE" wineboot >>"$log_dir/wineboot.log" 2>&1 </dev/null
if [ ! -e "$ready_mark" ]; then
    # A crashing test program gets its backtrace written to its output, not a dialog box
    # on the display that no one will ever close.
    "$PLOXEN_WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        >>"$log_dir/wineboot.log" 2>&1 </dev/null
    touch "$ready_mark"
    echo "Wine prefix ready in $((SECONDS - started)) s"
fi

status=0
"$@" || status=$?
exit "$status"
