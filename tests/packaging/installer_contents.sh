#!/usr/bin/env bash
# The Windows installer, listed by 7-Zip: an NSIS installer that installs exactly the program,
# the command line, the simulator, the read-me and its uninstaller, with nothing left out or added.
# NSIS's own plugins ($PLUGINSDIR) unpack into a temporary folder while it runs and are not listed.
# The program it installs carries the program's icon, and the installer shows the same one. The
# program is a windowed one, which opens no console window; the command line is a console one.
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

# The icons, from the resources of the program inside and of the installer itself.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/installer_contents.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
7z e -so "$installer" mod-velinor.exe > "$scratch/mod-velinor.exe"
7z x -tPE -o"$scratch/program" "$scratch/mod-velinor.exe" .rsrc > /dev/null
7z x -tPE -o"$scratch/installer" "$installer" .rsrc > /dev/null
# The checksums of the icon images under a resource tree, in one order.
icon_images() { find "$1" -path '*/ICON/*' -type f -exec sha256sum {} + | cut -d' ' -f1 | LC_ALL=C sort; }

# Named as Qt's Windows platform looks for it, so the program's windows show it as well.
[ -f "$scratch/program/.rsrc/GROUP_ICON/IDI_ICON1" ] || { echo "FAIL: mod-velinor.exe has no icon IDI_ICON1"; exit 1; }
program_images=$(find "$scratch/program" -path '*/ICON/*' -type f)
[ "$(wc -l <<< "$program_images")" -eq 6 ] || { echo "FAIL: mod-velinor.exe's icon lacks some of its six sizes"; exit 1; }
while read -r image; do
    [ "$(od -An -tx1 -N8 "$image" | tr -d ' ')" = 89504e470d0a1a0a ] \
        || { echo "FAIL: mod-velinor.exe's icon image ${image##*/} is no PNG"; exit 1; }
done <<< "$program_images"
[ "$(icon_images "$scratch/installer")" = "$(icon_images "$scratch/program")" ] \
    || { echo "FAIL: the installer does not show the program's icon"; exit 1; }

# The subsystem field of a program's PE optional header: 2 windowed, 3 console.
subsystem() {
    local header
    header=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    od -An -tu2 -j$((header + 24 + 68)) -N2 "$1" | tr -d ' '
}
7z e -so "$installer" velinor.exe > "$scratch/velinor.exe"
[ "$(subsystem "$scratch/mod-velinor.exe")" = 2 ] \
    || { echo "FAIL: mod-velinor.exe is no windowed program: it would open a console window"; exit 1; }
[ "$(subsystem "$scratch/velinor.exe")" = 3 ] || { echo "FAIL: velinor.exe is no console program"; exit 1; }

echo "PASS: $installer installs $(tr '\n' ' ' <<< "$installed")and shows the program's icon, as the windowed mod-velinor.exe does"
