#!/usr/bin/env bash
# The Windows installer run silently under Wine in a Wine prefix of its own: the files land in
# Program Files\Mod Velinor, the Start-menu entries, the settings-file type with its icon and
# the entry in Add/Remove Programs are made, the installed velinor finds the simulator beside
# it; then the uninstaller takes all of it away again.
#
# Arguments: the installer, the wine64 loader.
set -euo pipefail

installer=$1
wine=$2
wineserver=$(dirname "$wine")/wineserver
export WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/installer_round_trip.XXXXXX")
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'rm -rf "$WINEPREFIX"' EXIT

readonly uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mod Velinor'
program_folder="$WINEPREFIX/drive_c/Program Files/Mod Velinor"
menu_folder="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Mod Velinor"
failures=0
check() {
    if eval "$2"; then echo "ok: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
registry_value() { "$wine" reg query "$1" /v "$2" 2> /dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z]* *//p"; }
registry_default() { "$wine" reg query "$1" /ve 2> /dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p'; }

"$wine" wineboot -i > /dev/null 2>&1
"$wine" "$(realpath "$installer")" /S
"$wineserver" -w

check "the programs, the simulator and the read-me installed" \
    '[ "$(cd "$program_folder" && ls | LC_ALL=C sort | tr "\n" " ")" = "README.txt kesto-sim.dll mod-velinor.exe uninstall.exe velinor.exe " ]'
check "Start-menu entries for the program and the simulator" \
    '[ -f "$menu_folder/Mod Velinor.lnk" ] && [ "$(ls "$menu_folder" | grep -c "\.lnk$")" -eq 3 ]'
check "registered in Add/Remove Programs" \
    '[ "$(registry_value "$uninstall_key" DisplayVersion)" = "$(basename "$installer" | sed "s/^mod-velinor-\(.*\)-setup.exe$/\1/")" ] && registry_value "$uninstall_key" UninstallString | grep -q "uninstall.exe"'
check ".kesto and .velinor are Mod Velinor settings files" \
    '[ "$(registry_default "HKLM\Software\Classes\.kesto")" = ModVelinor.SettingsFile ] && [ "$(registry_default "HKLM\Software\Classes\.velinor")" = ModVelinor.SettingsFile ]'
check "settings files show the program's icon" \
    '[ "$(registry_default "HKLM\Software\Classes\ModVelinor.SettingsFile\DefaultIcon")" = "\"C:\\Program Files\\Mod Velinor\\mod-velinor.exe\",0" ]'
check "a double-click on a settings file opens it in the program" \
    '[ "$(registry_default "HKLM\Software\Classes\ModVelinor.SettingsFile\shell\open\command")" = "\"C:\\Program Files\\Mod Velinor\\mod-velinor.exe\" \"%1\"" ]'
check "the installed velinor works on the simulator beside it" \
    '(cd "$program_folder" && "$wine" velinor.exe --driver kesto-sim.dll status 2>&1 | tr -d "\r" | grep -qx "Cable: plugged in")'

"$wine" "C:\\Program Files\\Mod Velinor\\uninstall.exe" /S
"$wineserver" -w
# The uninstaller runs on from a copy of itself in the temporary folder; give it its time.
for _ in $(seq 30); do [ -d "$program_folder" ] || break; sleep 1; done
check "uninstalled: no program folder, no Start-menu entries" '[ ! -e "$program_folder" ] && [ ! -e "$menu_folder" ]'
check "uninstalled: no registry entries" \
    '[ -z "$(registry_value "$uninstall_key" DisplayName)" ] && [ -z "$(registry_default "HKLM\Software\Classes\.kesto")" ] \
     && [ -z "$(registry_default "HKLM\Software\Classes\ModVelinor.SettingsFile\shell\open\command")" ] \
     && [ -z "$(registry_default "HKLM\Software\Classes\ModVelinor.SettingsFile\DefaultIcon")" ]'

[ "$failures" -eq 0 ]
