#!/usr/bin/env bash
# Runs the Windows installer silently in the Wine prefix of the test session and checks
# what it leaves: the program file, the uninstaller, the Start-menu shortcut and the entry
# of Apps & features. Starts the program from its shortcut and closes its window, then
# uninstalls silently, as Apps & features would, and checks that nothing is left.
# Usage (through scripts/wine/session.sh, which provides the prefix and the display):
#   check_windows_installer.sh INSTALLER PROGRAM PROBE DISPLAY_VERSION PUBLISHER HOME_PAGE
# PROGRAM is the Ploxen.exe the installer packed; PROBE is installer_probe.exe.
set -euo pipefail
installer=$1
packed_program=$2
probe=$3
display_version=$4
publisher=$5
home_page=$6
source "$(dirname "$(readlink -f "$0")")/../../scripts/wine/environment.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "${WINEPREFIX:-}" ] || fail "no WINEPREFIX; run the tests through scripts/wine/session.sh"
[ -f "$installer" ] || fail "no installer at $installer"

install_dir='C:\Program Files\Ploxen'
program="$install_dir\\Ploxen.exe"
uninstaller="$install_dir\\Uninstall.exe"
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Ploxen.lnk'
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ploxen'
unix_path() { "$PLOXEN_WINE" winepath -u "$1" 2>/dev/null </dev/null; }

# Wine's helper processes inherit the output of whatever starts them and outlive it; on
# CTest's pipe they would hold the test open, so Wine writes to a log, shown on failure.
log=$(mktemp)
trap '[ $? -eq 0 ] || { echo "--- Wine output:" >&2; cat "$log" >&2; }; rm -f "$log"' EXIT
wine_logged() { "$PLOXEN_WINE" "$@" >>"$log" 2>&1 </dev/null; }
registered() { wine_logged reg query "$key"; }

install_dir_unix=$(unix_path "$install_dir")
shortcut_unix=$(unix_path "$shortcut")
[ -n "$install_dir_unix" ] || fail "winepath does not answer"

# A run that failed half-way leaves its install in the session's prefix; start clean. The
# uninstaller's copies in %TEMP% are Windows' to delete at the next restart, which a test
# prefix never sees.
rm -rf "$install_dir_unix" "$shortcut_unix"
find "$WINEPREFIX/drive_c/users" -maxdepth 3 -path '*/Temp/~nsu*.tmp' -exec rm -rf {} +
registered && wine_logged reg delete "$key" /f

started=$SECONDS
wine_logged "$installer" /S || fail "the installer failed with status $?"
echo "installed silently in $((SECONDS - started)) s"

[ -f "$install_dir_unix/Ploxen.exe" ] || fail "no $program"
cmp -s "$packed_program" "$install_dir_unix/Ploxen.exe" ||
    fail "$program differs from the program the installer packed"
[ -f "$install_dir_unix/Uninstall.exe" ] || fail "no $uninstaller"
for notice in LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    [ -s "$install_dir_unix/$notice" ] || fail "no $notice beside the program"
done
leftover=$(find "$install_dir_unix" -mindepth 1 ! -name Ploxen.exe ! -name Uninstall.exe \
    ! -name LICENSE.txt ! -name THIRD-PARTY-NOTICES.txt)
[ -z "$leftover" ] || fail "unexpected files in the install folder: $leftover"
[ -f "$shortcut_unix" ] || fail "no Start-menu shortcut $shortcut"

# The entry of Apps & features, value by value; reg prints "    Name    TYPE    Data".
declare -A expected=(
    [DisplayName]=Ploxen
    [DisplayVersion]=$display_version
    [Publisher]=$publisher
    [DisplayIcon]="$program,0"
    [InstallLocation]=$install_dir
    [UninstallString]="\"$uninstaller\""
    [QuietUninstallString]="\"$uninstaller\" /S"
    [URLInfoAbout]=$home_page
    [NoModify]=0x1
    [NoRepair]=0x1
)
entry=$("$PLOXEN_WINE" reg query "$key" 2>>"$log" </dev/null | tr -d '\r') ||
    fail "no uninstall entry $key"
declare -A found=()
while IFS=$'\t' read -r name data; do
    found[$name]=$data
done < <(sed -nE 's/^    ([^ ]+)    REG_[A-Z_]+    (.*)$/\1\t\2/p' <<<"$entry")
for name in "${!expected[@]}"; do
    [ "${found[$name]-<missing>}" = "${expected[$name]}" ] ||
        fail "$name is '${found[$name]-<missing>}', expected '${expected[$name]}'"
done
# Rounded down to whole KiB, file by file or in total.
installed_bytes=$(find "$install_dir_unix" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
installed_kib=$((installed_bytes / 1024))
estimated_kib=$((${found[EstimatedSize]:-0}))
((estimated_kib >= installed_kib - 1 && estimated_kib <= installed_kib)) ||
    fail "EstimatedSize is $estimated_kib KiB for $installed_kib KiB installed"
echo "uninstall entry: ${#expected[@]} values as expected, EstimatedSize $estimated_kib KiB"

# Opening the shortcut, as the Start menu does, must bring up the installed program.
wine_logged start "$shortcut" || fail "the shortcut $shortcut did not open"
"$PLOXEN_WINE" "$probe" close-window Ploxen "$program" 30 2>&1 </dev/null ||
    fail "the installed program did not show its window and close"

started=$SECONDS
"$PLOXEN_WINE" "$probe" uninstall Ploxen 60 2>&1 </dev/null || fail "the silent uninstall failed"
echo "uninstalled silently in $((SECONDS - started)) s"

[ ! -e "$install_dir_unix" ] || fail "the install folder is still there: $(ls -A "$install_dir_unix")"
[ ! -e "$shortcut_unix" ] || fail "the Start-menu shortcut is still there"
! registered || fail "the uninstall entry $key is still there"
echo "nothing left after the uninstall"
