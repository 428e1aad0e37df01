#!/usr/bin/env bash
# The Windows installer, listed by 7-Zip: an NSIS installer that installs exactly the program,
# the command line, the simulator, the read-me and its uninstaller, with nothing left out or added.
# NSIS's own plugins ($PLUGINSDIR) unpack into a temporary folder while it runs and are not listed.
#
# Argument: the installer.
set -euo pipefail

installer=$1
expected="README.txt
kesto-sim.dll
mod-velinor.exe
uninstall.exe
velinor.exe"

[ -s "$installer" ] || { echo "FAIL: no installer at $installer"; exit 1; }
listing=$(7z l -slt "$installer")
grep -qx 'Type = Nsis' <<< "$listing" || { echo "FAIL: $installer is no NSIS installer"; exit 1; }
# The entries follow the archive's own description after a line of dashes.
installed=$(sed -n '/^----------$/,$ s/^Path = //p' <<< "$listing" | grep -v '^\$PLUGINSDIR/' | LC_ALL=C sort)
if [ "$installed" != "$expected" ]; then
    echo "FAIL: the installer's files differ from the expected ones (< expected, > installed):"
    diff <(echo "$expected") <(echo "$installed") || true
    exit 1
fi
echo "PASS: $installer installs $(tr '\n' ' ' <<< "$installed")"
