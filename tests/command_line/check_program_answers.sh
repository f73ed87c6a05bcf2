#!/usr/bin/env bash
# The built program's command line from outside, with no display in its environment:
# what it prints on which stream and the status it ends with.
#
#   check_program_answers.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# A display number nothing listens on, for DISPLAY pointing nowhere.
free_display=99
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
    free_display=$((free_display + 1))
done

usage_line='Usage: ploxen [OPTION]...'
hint="Try 'ploxen --help' for more information."
no_display='ploxen: cannot open a display: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland (or QT_QPA_PLATFORM)'
failures=0

# expect NAME STATUS STDOUT STDERR [VAR=VALUE...] -- ARGUMENT...
# Runs the program with no display but the variables given, for at most 2 seconds
# (status 124: still running, so the window started). STDOUT and STDERR are the exact
# texts expected, but a STDOUT ending in "..." only has to begin with what precedes it.
expect() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4
    shift 4
    local variables=()
    while [ "$1" != -- ]; do variables+=("$1"); shift; done
    shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
        "${variables[@]}" timeout 2 "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    local out err
    out=$(cat "$work/out")
    err=$(cat "$work/err")
    local out_fits=false
    if [[ $want_out == *... ]]; then
        [[ $out == "${want_out%...}"* ]] && out_fits=true
    else
        [ "$out" = "$want_out" ] && out_fits=true
    fi
    if [ "$status" -ne "$want_status" ] || ! $out_fits || [ "$err" != "$want_err" ]; then
        echo "FAIL: $name: status $status (expected $want_status)" >&2
        echo "  stdout: $out" >&2
        echo "  stderr: $err" >&2
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}

#      case                  status  stdout               stderr
expect "--help"              0 "$usage_line..."           ""                     -- --help
expect "-h"                  0 "$usage_line..."           ""                     -- -h
expect "--version"           0 "ploxen $version"          ""                     -- --version
expect "-v"                  0 "ploxen $version"          ""                     -- -v
expect "unknown option"      2 "" "ploxen: unrecognized option '--frobnicate'
$hint"                                                                           -- --frobnicate
expect "stray argument"      2 "" "ploxen: extra operand 'values.txt'
$hint"                                                                           -- values.txt
expect "no display"          1 ""                         "$no_display"          --
expect "display nowhere"     1 ""                         "$no_display"          DISPLAY=":$free_display" --
expect "Qt's options"      124 ""                         ""                     -- -platform offscreen --style Fusion -reverse -qwindowtitle Units

[ "$failures" -eq 0 ] || exit 1
