#!/usr/bin/env bash
# The Debian package, made from the build tree with cpack in a scratch folder: its dependencies,
# the files it installs, the desktop entry and the AppStream data validated, and the program
# started from the unpacked tree, where it must find its own drivers without any setting.
#
# Arguments: the build folder, the project's version, then the install folders as the build
# lays them out: programs, driver libraries, data, manual pages.
set -euo pipefail

build=$1
version=$2
bin_dir=$3
driver_dir=$4
data_dir=$5
man_dir=$6

# Hang guard for each start of the program, never a measure of its speed.
readonly kStartLimitSeconds=20

scratch=$(mktemp -d "${TMPDIR:-/tmp}/package_install.XXXXXX")
program=

stop_program() {
    if [ -n "$program" ]; then
        kill "$program" 2> /dev/null || true
        wait "$program" 2> /dev/null || true
        program=
    fi
}

cleanup() {
    stop_program
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# --- The package

if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" > "$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    fail "cpack did not make the package"
fi
packages=("$scratch"/out/mod-velinor_"$version"_*.deb)
package=${packages[0]}
[ -f "$package" ] || fail "no mod-velinor_${version}_<arch>.deb among: $(ls "$scratch/out")"
echo "made $(basename "$package")"

depends=$(dpkg-deb --field "$package" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins; do
    grep -Eq "(^|, )$needed( |,|$)" <<< "$depends" || fail "Depends lacks $needed: $depends"
done
dpkg-deb --info "$package" postinst > /dev/null || fail "the package has no postinst"

root=$scratch/root
dpkg-deb --extract "$package" "$root"
desktop_entry=$data_dir/applications/example.tarvel.ModVelinor.desktop
metainfo=$data_dir/metainfo/example.tarvel.ModVelinor.metainfo.xml
completion=$data_dir/bash-completion/completions/velinor
installed=(
    "$bin_dir/mod-velinor"
    "$bin_dir/velinor"
    "$driver_dir/libkesto-tty.so"
    "$driver_dir/libkesto-sim.so"
    "$desktop_entry"
    "$metainfo"
    "$data_dir/icons/hicolor/scalable/apps/mod-velinor.svg"
    "$data_dir/mime/packages/example.tarvel.ModVelinor.mime.xml"
    "$data_dir/icons/hicolor/scalable/mimetypes/application-x-mod-velinor-settings.svg"
    "$man_dir/man1/mod-velinor.1.gz"
    "$man_dir/man1/velinor.1.gz"
    "$completion"
    lib/udev/rules.d/70-mod-velinor-kesto.rules
)
for file in "${installed[@]}"; do
    [ -f "$root/usr/$file" ] || fail "the package does not install /usr/$file"
done
for page in mod-velinor velinor; do
    gzip --test "$root/usr/$man_dir/man1/$page.1.gz" || fail "the manual page of $page is no gzip file"
done
bash -c "source '$root/usr/$completion' && complete -p velinor" > /dev/null \
    || fail "the bash completion does not complete velinor"

desktop-file-validate "$root/usr/$desktop_entry" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "$root/usr/$metainfo" || fail "appstreamcli refuses the metainfo"

# --- The installed program

home=$scratch/home
mkdir -p "$home/.config" "$home/runtime"
chmod 700 "$home/runtime"

# Starts the unpacked program offscreen, away from this machine's settings and libraries.
start_program() {
    env -u LD_LIBRARY_PATH -u MOD_VELINOR_DRIVER -u KESTO_SIM_MODULE -u KESTO_SIM_CABLE \
        -u KESTO_SIM_BEHAVIOUR -u KESTO_SIM_CLOCK -u KESTO_SIM_PLUG_FILE -u KESTO_TTY_DEV \
        QT_QPA_PLATFORM=offscreen HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" \
        "$@" &
    program=$!
}

# Waits, within the hang guard, for a line in a file that the running program writes.
wait_for_line() {
    local pattern=$1 file=$2 what=$3
    local deadline=$((SECONDS + kStartLimitSeconds))
    while ! grep -Eq "$pattern" "$file" 2> /dev/null; do
        if ! kill -0 "$program" 2> /dev/null; then
            cat "$scratch/stderr" >&2
            fail "the program ended before $what"
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            cat "$scratch/stderr" >&2
            fail "no $what within $kStartLimitSeconds s"
        fi
        sleep 0.2
    done
}

# The default driver, found in the installed driver folder: its open failure names the empty
# sysfs tree it was pointed at.
sysfs=$scratch/empty-sysfs
mkdir -p "$sysfs"
start_program KESTO_TTY_SYSFS="$sysfs" "$root/usr/$bin_dir/mod-velinor" 2> "$scratch/stderr"
wait_for_line "^kesto-tty: .* under $sysfs/class/tty" "$scratch/stderr" "kesto-tty line naming $sysfs"
stop_program
echo "the default driver kesto-tty was loaded: $(grep '^kesto-tty: ' "$scratch/stderr")"

# A driver chosen by its bare name, found there too.
trace=$scratch/sim.trace
start_program KESTO_SIM_TRACE="$trace" "$root/usr/$bin_dir/mod-velinor" --driver libkesto-sim.so 2> "$scratch/stderr"
wait_for_line "^[0-9]+ FT_OpenEx TARVELKESTO " "$trace" "FT_OpenEx in the kesto-sim trace"
stop_program
echo "the chosen driver kesto-sim was loaded: $(grep -m1 ' FT_OpenEx ' "$trace")"

# The language is kept in the user's configuration folder, never beside the installed program,
# even where this user may write there (root, as here).
[ -f "$home/.config/mod-velinor/Mod_Velinor.ini" ] || fail "no Mod_Velinor.ini in the user's configuration folder"
[ ! -e "$root/usr/$bin_dir/Mod_Velinor.ini" ] || fail "the installed program wrote /usr/$bin_dir/Mod_Velinor.ini"
echo "the language is kept in the user's configuration folder"

# --- The installed command line: no display, no driver, a settings file made, shown and converted.

velinor() {
    env -u LD_LIBRARY_PATH -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" LANG=C \
        "$root/usr/$bin_dir/velinor" "$@"
}
[ "$(velinor --version)" = "velinor $version" ] || fail "velinor --version does not say velinor $version"
velinor set "$scratch/klatka.kesto" --panel hexa --from 11 > /dev/null || fail "velinor set did not save a settings file"
velinor show "$scratch/klatka.kesto" | grep -q "^Active panel: hexa " || fail "velinor show does not show the hexa panel active"
velinor convert "$scratch/klatka.kesto" "$scratch/klatka.csv" > /dev/null || fail "velinor convert did not write CSV"
grep -q "^hexa,6,16$" "$scratch/klatka.csv" || fail "the CSV lacks hexa button 6 calling 16"
echo "the installed velinor made, showed and converted a settings file"
