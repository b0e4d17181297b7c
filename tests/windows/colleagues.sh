#!/usr/bin/env bash
# End to end on Windows, under Wine: the installed program, started from its Start-menu entry
# in a folder whose DatProf.pcv holds a hundred colleagues, opens the colleagues' table with its
# shortcut, exports it as .xlsx and .csv and saves it as a PDF through its buttons and Qt's file
# dialog, with real X input; then openpyxl, Python's csv and pdftotext read every colleague
# back. The system's temporary folder has an accented name, as a teacher's account often does.
# With SCREENSHOTS set to a folder, the table is left there as a picture to look at.
# Usage: colleagues.sh SETUP.exe
set -euo pipefail
setup=$(realpath "$1")
here="$(cd "$(dirname "$0")" && pwd)"
if [ "${2-}" != --on-screen ]; then
    exec xvfb-run -a -s "-screen 0 1366x768x24 -dpi 96" bash "$0" "$1" --on-screen
fi
source "$here/wine-session.sh"
# Wine names the files of a folder in the locale's character set: without one, a name with an
# accent ("Collègues") reaches no file. Windows itself names them in UTF-16.
export LC_ALL=C.UTF-8

"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
mkdir -p "$user_dir/Temp/Hélène"
"$wine" reg add 'HKCU\Environment' /v TEMP /d 'C:\users\'"$(id -un)"'\Temp\Hélène' /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Environment' /v TMP /d 'C:\users\'"$(id -un)"'\Temp\Hélène' /f >/dev/null 2>&1
"$wineserver" -w
"$wine" "$setup" /S /CURRENTUSER
"$wineserver" -w
documents="$user_dir/Documents/Parcoval"
mkdir -p "$documents"
/usr/bin/python3 "$here/../support/make-datprof.py" 100 "$documents/DatProf.pcv"
cp "$documents/DatProf.pcv" "$work/before.pcv"
entry="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Parcoval.lnk"
"$wine" start /unix "$entry" >/dev/null 2>&1

main=$(visible_window 60 --name "de parcoval$") || fail "pas de fenêtre principale"
# Wine may give the window the focus after the first keys: Ctrl+T again until the table opens
# (the main window, behind the table, takes no more keys once it is open).
open_table() {
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key --window "$main" ctrl+t
    visible_window 3 --name "^Tableau des coll"
}
table=$(within 30 open_table | head -n 1) || fail "Ctrl+T n'ouvre pas le tableau"
[ -n "$table" ] || fail "Ctrl+T n'ouvre pas le tableau"
xdotool windowactivate --sync "$table" 2>/dev/null || true
if [ -n "${SCREENSHOTS:-}" ]; then
    import -window root "$SCREENSHOTS/windows-colleagues.png" 2>/dev/null || true
fi

# A button by its letter, then Enregistrer in Qt's file dialog on the name it offers. Wine may
# hand the dialog the focus after the key is sent: Enter again, while the dialog is still there.
save_through() {  # save_through LETTER SUFFIX
    local title="^(Exporter|Enregistrer) le tableau"
    xdotool windowactivate --sync "$table" 2>/dev/null || true
    xdotool key --window "$table" "alt+$1"
    visible_window 30 --name "$title" >/dev/null || fail "alt+$1 n'ouvre pas de boîte d'enregistrement"
    made() { ls "$documents"/Coll*."$1" >/dev/null 2>&1; }
    enter() {
        local dialog
        if dialog=$(visible_window 1 --name "$title"); then
            xdotool windowactivate --sync "$dialog" 2>/dev/null || true
            xdotool key --window "$dialog" Return 2>/dev/null || true
        fi
        within 2 made "$1"
    }
    within 30 enter "$2" || fail "pas de fichier .$2 dans Documents\\Parcoval"
}
save_through x xlsx
save_through v csv
save_through p pdf
"$wine" taskkill /f /im parcoval.exe >/dev/null 2>&1 || true
"$wineserver" -w
cmp -s "$work/before.pcv" "$documents/DatProf.pcv" || fail "le tableau a changé DatProf.pcv"
[ ! -e "$documents/DatProf-carriere.json" ] || fail "le tableau a écrit le fichier de carrière"

/usr/bin/python3 - "$documents"/Coll*.xlsx "$documents"/Coll*.csv <<'PYTHON' || fail "exports incomplets"
import csv, datetime, re, sys, openpyxl
# A character XML cannot hold is written "_x0001_", as Excel reads it; openpyxl leaves it so.
def cell(value):
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m[1], 16)), value) if isinstance(value, str) else value
sheet = openpyxl.load_workbook(sys.argv[1])["Collègues"]
rows = [[cell(v) for v in row] for row in sheet.iter_rows(values_only=True)]
assert len(rows) == 101, f"{len(rows) - 1} lignes dans le classeur"
assert rows[0][0] == "Nom" and sheet.freeze_panes == "A2", (rows[0], sheet.freeze_panes)
assert any(isinstance(value, datetime.datetime) for value in rows[1]), rows[1]
assert any(isinstance(value, (int, float)) and value > 1000 for row in rows[1:] for value in row), rows[1]
text = open(sys.argv[2], encoding="utf-8-sig", newline="").read()
lines = list(csv.reader(text.splitlines(), delimiter=";"))
assert len(lines) == 101, f"{len(lines) - 1} lignes dans le CSV"
assert sorted(r[0] for r in rows[1:]) == sorted(l[0] for l in lines[1:]), set(r[0] for r in rows[1:]) ^ set(l[0] for l in lines[1:])
PYTHON
pdftotext "$documents"/Coll*.pdf "$work/pdf.txt"
/usr/bin/python3 - "$documents/DatProf.pcv" "$work/pdf.txt" <<'PYTHON' || fail "le PDF n'a pas toutes les lignes"
import sys
data = open(sys.argv[1], "rb").read()
names = [data[i + 1:i + 1 + data[i]].decode("cp1252") for i in range(0, len(data), 153)]
text = " ".join(open(sys.argv[2], encoding="utf-8").read().split())
missing = [n for n in names if n.isprintable() and n not in text]
assert not missing, missing
PYTHON
echo "Sous Wine, le tableau des 100 collègues s'ouvre, s'exporte en .xlsx et .csv et s'enregistre en PDF, complet."
