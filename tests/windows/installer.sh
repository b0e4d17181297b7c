#!/usr/bin/env bash
# The Windows installer as a school's IT staff and a teacher use it, under Wine: silent
# install for the current user and for all users, each checked for its files, its Start-menu
# entry and the folder that entry starts the program in, and its entry in the installed
# programs; then the silent uninstall that entry names, which must take the program, the entry
# and the registry keys away and leave the records in Documents\Parcoval as they were.
# Everything happens in a Wine prefix and a home folder of its own, removed at the end.
# Usage: installer.sh SETUP.exe [LINUX-BUILD-DIR]
#   With LINUX-BUILD-DIR, the installed guide must be that build's doc/Lisez-moi.pdf.
set -euo pipefail

setup=$(realpath "$1")
reference=${2:+$(realpath "$2")}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a "$0" "$@"
fi

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" WINEDEBUG=-all
# No Mono or Gecko to offer, no menu entries of the Linux desktop made from the shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
mkdir -p "$HOME"
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
# Whatever Wine starts works in this test's own folder.
cd "$HOME"

failures=0
check() {  # check DESCRIPTION COMMAND...
    if "${@:2}"; then
        echo "ok: $1"
    else
        echo "ÉCHEC : $1"
        failures=$((failures + 1))
    fi
}

# Wine's commands end when they have started what they run; the prefix's server waits for all.
win() { "$wine" "$@"; "$wineserver" -w; }
win wineboot --init >/dev/null 2>&1

user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
documents="$user_dir/Documents/Parcoval"
windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# The working folder and target of a shell link, from its string data (MS-SHLLINK).
link_field() {  # link_field FILE working|target
    python3 - "$1" "$2" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
position = 0x4C
if flags & 0x1:  # a target ID list
    position += 2 + struct.unpack_from("<H", data, position)[0]
target = None
if flags & 0x2:  # link information, holding the target's local path
    info = data[position:]
    base = struct.unpack_from("<I", info, 0x10)[0]
    target = info[base:info.index(b"\0", base)].decode("latin-1")
    if struct.unpack_from("<I", info, 4)[0] >= 0x24:
        unicode_base = struct.unpack_from("<I", info, 0x1C)[0]
        end = unicode_base
        while info[end:end + 2] != b"\0\0":
            end += 2
        target = info[unicode_base:end].decode("utf-16-le")
    position += struct.unpack_from("<I", data, position)[0]
strings = {}
unicode = flags & 0x80
for name, bit in (("name", 0x4), ("relative", 0x8), ("working", 0x10), ("arguments", 0x20),
                  ("icon", 0x40)):
    if flags & bit:
        count = struct.unpack_from("<H", data, position)[0]
        size = count * 2 if unicode else count
        raw = data[position + 2:position + 2 + size]
        # Wine counts the closing null too.
        strings[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
        position += 2 + size
strings["target"] = target or ""
print(strings.get(sys.argv[2], ""))
EOF
}

reg_value() {  # reg_value KEY NAME: the value's data, empty when it is absent
    "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' \
        | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

check_installed() {  # check_installed MODE PROGRAM-DIR START-MENU KEY WORKING-DIR
    local mode=$1 program=$2 menu=$3 key=$4 working=$5
    for file in parcoval.exe Lisez-moi.pdf Licence.txt Copyright.txt desinstaller.exe; do
        check "$mode : $file installé" test -s "$program/$file"
    done
    if [ -n "$reference" ]; then
        check "$mode : le guide installé est celui de la construction Linux" \
            cmp -s "$program/Lisez-moi.pdf" "$reference/doc/Lisez-moi.pdf"
    fi
    check "$mode : le dossier Documents\\Parcoval existe" test -d "$documents"
    check "$mode : l'entrée « Parcoval » du menu Démarrer existe" test -s "$menu/Parcoval.lnk"
    if [ -s "$menu/Parcoval.lnk" ]; then
        check "$mode : l'entrée du menu démarre le programme dans $working" \
            test "$(link_field "$menu/Parcoval.lnk" working)" = "$working"
        check "$mode : l'entrée du menu lance parcoval.exe installé" \
            test "$(link_field "$menu/Parcoval.lnk" target)" = "$(windows_path "$program/parcoval.exe")"
    fi
    check "$mode : DisplayName" test "$(reg_value "$key" DisplayName)" = Parcoval
    check "$mode : DisplayVersion" test -n "$(reg_value "$key" DisplayVersion)"
    check "$mode : QuietUninstallString" \
        test "$(reg_value "$key" QuietUninstallString)" = "\"$(reg_value "$key" InstallLocation)\\desinstaller.exe\" /S"
    check "$mode : EstimatedSize" test -n "$(reg_value "$key" EstimatedSize)"
}

check_uninstalled() {  # check_uninstalled MODE PROGRAM-DIR START-MENU KEY
    local mode=$1 program=$2 menu=$3 key=$4
    check "$mode : le programme est désinstallé" test ! -e "$program/parcoval.exe"
    check "$mode : le dossier du programme est supprimé" test ! -e "$program"
    check "$mode : l'entrée du menu est supprimée" test ! -e "$menu/Parcoval.lnk"
    check "$mode : la clé de désinstallation est supprimée" \
        test -z "$(reg_value "$key" DisplayName)"
    for file in DatProf.pcv DatProf-carriere.json .DatProf.pcv.lock .DatProf-carriere.json.lock; do
        check "$mode : $file est conservé tel quel" cmp -s "$documents/$file" "$work/records/$file"
    done
}

# Records as a teacher leaves them, to be found unchanged after the uninstall.
mkdir -p "$work/records"
printf 'MARTIN Anne\r\n' >"$work/records/DatProf.pcv"
printf '{}\n' >"$work/records/DatProf-carriere.json"
: >"$work/records/.DatProf.pcv.lock"
: >"$work/records/.DatProf-carriere.json.lock"

uninstall() {  # uninstall KEY: runs the uninstall command the key names, as Windows would
    local command
    command=$(reg_value "$1" QuietUninstallString)
    [ -n "$command" ] || return 0
    # "C:\...\desinstaller.exe" /S
    local program=${command#\"}
    program=${program%%\"*}
    win "$program" /S
}

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Parcoval'
roaming="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"

windows_user_dir="C:\\users\\$(id -un)"
win "$setup" /S /CURRENTUSER
mode="pour soi"
program="$user_dir/AppData/Local/Programs/Parcoval"
check_installed "$mode" "$program" "$roaming" "HKCU\\$uninstall_key" \
    "$windows_user_dir\\Documents\\Parcoval"

# A program left open cannot be replaced: the installer must say so, and not end as if it had.
running() {  # running PATTERN: a process of this test's prefix runs a program named so
    local pid
    for pid in $(pgrep -f "$1"); do
        grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && return 0
    done
    return 1
}
"$wine" "$program/parcoval.exe" >/dev/null 2>&1 &
for _ in $(seq 60); do running 'parcoval\.exe' && break; sleep 0.5; done
status=0
"$wine" "$setup" /S /CURRENTUSER || status=$?
check "$mode : réinstaller sur le programme ouvert est un échec (code $status)" test "$status" -ne 0
# The uninstaller runs from a copy of itself, which its command does not wait for.
"$wine" "$program/desinstaller.exe" /S
for _ in $(seq 120); do running 'Au_\.exe' || break; sleep 0.5; done
check "$mode : désinstaller le programme ouvert le laisse installé" test -e "$program/parcoval.exe"
check "$mode : désinstaller le programme ouvert laisse son entrée" \
    test "$(reg_value "HKCU\\$uninstall_key" DisplayName)" = Parcoval
"$wine" taskkill /f /im parcoval.exe >/dev/null 2>&1 || true
"$wineserver" -w

cp -a "$work/records/." "$documents/"
uninstall "HKCU\\$uninstall_key"
check_uninstalled "$mode" "$program" "$roaming" "HKCU\\$uninstall_key"

# For all users, as an administrator (Wine's user is one): the entry is the machine's, and
# names each user's Documents\Parcoval, made at their next logon.
rm -rf "$documents"
win "$setup" /S
mode="pour tous"
program="$WINEPREFIX/drive_c/Program Files/Parcoval"
common="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
active_setup='HKLM\Software\Microsoft\Active Setup\Installed Components\Parcoval'
check_installed "$mode" "$program" "$common" "HKLM\\$uninstall_key" \
    '%USERPROFILE%\Documents\Parcoval'
check "$mode : aucune entrée dans les programmes du seul utilisateur" \
    test -z "$(reg_value "HKCU\\$uninstall_key" DisplayName)"
# The command Windows runs once at each user's next logon, run as a batch line would run it.
rm -rf "$documents"
reg_value "$active_setup" StubPath | sed 's/$/\r/' >"$WINEPREFIX/drive_c/logon.bat"
win cmd /c 'C:\logon.bat' >/dev/null
check "$mode : le dossier Documents\\Parcoval est fait à l'ouverture de session" test -d "$documents"
cp -a "$work/records/." "$documents/"
uninstall "HKLM\\$uninstall_key"
check_uninstalled "$mode" "$program" "$common" "HKLM\\$uninstall_key"
check "$mode : la clé d'ouverture de session est supprimée" \
    test -z "$(reg_value "$active_setup" StubPath)"

if [ "$failures" -ne 0 ]; then
    echo "ÉCHEC : $failures vérification(s) de l'installateur"
    exit 1
fi
echo "L'installateur, sa désinstallation et les données conservées : tout est conforme."
