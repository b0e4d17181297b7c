#!/usr/bin/env bash
# End to end on Windows, under Wine: the installer run silently, the program started as its
# Start-menu entry starts it, a record typed and saved through the window and its dialog with
# real X input, and the DatProf.pcv it writes compared byte for byte with the one the Linux
# program writes for the same input; then the silent uninstall, which leaves the records.
# With SCREENSHOTS set to a folder, the Windows window is left there as a picture to look at.
# Usage: installed-program.sh SETUP.exe LINUX-PROGRAM
set -euo pipefail
setup=$(realpath "$1")
linux_program=$(realpath "$2")
here="$(cd "$(dirname "$0")" && pwd)"
if [ "${3-}" != --on-screen ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash "$0" "$1" "$2" --on-screen
fi
source "$here/wine-session.sh"
mkdir -p "$work/linux"

# The same clicks and keys for both programs: a date, the 6th step, the corps, then "Enregistrer
# vos données" and the name "Dupont" in the dialog that asks for it.
type_and_save() {  # type_and_save FOLDER: the main window is open
    local window query
    window=$(visible_window 60 --name "de parcoval$") || fail "pas de fenêtre principale"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
    at 150 74
    xdotool type --delay 80 "15/06/20"
    at 65 233
    at 505 82
    at 150 483
    query=$(visible_window 20 --name "^Nom d") \
        || fail "pas de demande de nom"
    xdotool windowactivate --sync "$query" 2>/dev/null || true
    xdotool type --delay 80 "Dupont"
    xdotool key Return
    saved() { [ "$(stat -c %s "$1/DatProf.pcv" 2>/dev/null)" = 153 ]; }
    within 20 saved "$1" || fail "DatProf.pcv n a pas été écrit dans $1"
}

# The Linux program first, in a folder of its own.
(cd "$work/linux" && exec "$linux_program" 2>/dev/null) &
pids+=($!)
type_and_save "$work/linux"
kill "${pids[-1]}"
within 10 bash -c '! xdotool search --onlyvisible --name "de parcoval$" >/dev/null'

# The Windows program, installed for the user, started from its Start-menu entry.
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
"$wine" "$setup" /S /CURRENTUSER
"$wineserver" -w
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
documents="$user_dir/Documents/Parcoval"
entry="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Parcoval.lnk"
[ -s "$entry" ] || fail "pas d entrée Parcoval dans le menu Démarrer"
"$wine" start /unix "$entry" >/dev/null 2>&1
type_and_save "$documents"
cmp "$work/linux/DatProf.pcv" "$documents/DatProf.pcv" \
    || fail "DatProf.pcv diffère de celui du programme Linux : $(od -c "$documents/DatProf.pcv" | head -5)"
if [ -n "${SCREENSHOTS:-}" ]; then
    xdotool key Escape 2>/dev/null || true
    import -window root "$SCREENSHOTS/windows-main.png" 2>/dev/null || true
fi
"$wine" taskkill /f /im parcoval.exe >/dev/null 2>&1 || true
"$wineserver" -w

# The silent uninstall takes the program away and leaves the records.
cp "$documents/DatProf.pcv" "$work/saved.pcv"
"$wine" "$user_dir/AppData/Local/Programs/Parcoval/desinstaller.exe" /S
"$wineserver" -w
within 30 bash -c "[ ! -e '$user_dir/AppData/Local/Programs/Parcoval/parcoval.exe' ]" \
    || fail "le programme est resté après la désinstallation"
cmp "$work/saved.pcv" "$documents/DatProf.pcv" || fail "DatProf.pcv a changé à la désinstallation"
echo "Installé, démarré depuis le menu, Dupont enregistré comme sous Linux, désinstallé sans perte."
