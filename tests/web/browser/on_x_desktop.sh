#!/usr/bin/env bash
# Runs a command on a private virtual X display with a window manager, as a desktop
# browser is used: WebKitGTK's MiniBrowser has no headless mode, and without a window
# manager X gives the keyboard focus to whichever window lies under the pointer.
#   on_x_desktop.sh COMMAND [ARGUMENT...]
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
    openbox >/dev/null 2>&1 &
    for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    "$@"
    status=$?
    kill %1 2>/dev/null
    exit $status' on_x_desktop "$@"
