#!/usr/bin/env bash
# End to end: the real program on a virtual X display, driven by real X input, started
# without any locale as on a bare machine. It types a date, changes the step and the corps,
# saves under a name through the dialog, then checks the data file's bytes and the texts the
# window shows (copied out through the clipboard).
# Usage: drive-window.sh PROGRAM
set -euo pipefail
program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export PROGRAM="$program" WORK="$work" HERE="$(cd "$(dirname "$0")" && pwd)"
unset QT_QPA_PLATFORM LC_ALL LC_CTYPE LC_MESSAGES LANG LANGUAGE
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash -euo pipefail -c '
    cd "$WORK"
    fail() { echo "ÉCHEC : $*" >&2; cat "$WORK/stderr" >&2; exit 1; }
    source "$HERE/waiting.sh"
    # Today as the program may have read it: before it starts, and again after the last
    # reading, so that a midnight between the two cannot matter.
    first_day=$(date +"%Y %-m %-d")
    "$PROGRAM" 2>"$WORK/stderr" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    # Without a window manager the program gives itself the focus; typed keys go to it from then.
    has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
    within 10 has_focus "$window" || fail "la fenêtre n a pas le focus"
    # Without a locale too, the title reaches the desktop right (Latin-1 in its old property).
    named=$(xdotool search --name "Données de parcoval")
    grep -qx "$window" <<<"$named" || { echo "ÉCHEC : titre $(xprop -id "$window" WM_NAME)" >&2; exit 1; }
    # X delivers a click and the keys after it in their order: nothing to wait for between them.
    at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
    clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
    clipboard_is() { [ "$(clipboard)" = "$1" ]; }
    # The text of a read-only field, copied the way a user would, once it is there (at most
    # 10 s). The clipboard is emptied first, so that what is read after is the field'"'"'s.
    copied() {
        xclip -selection clipboard -i </dev/null
        within 10 clipboard_is "" || fail "le presse-papiers ne se vide pas"
        at "$1" "$2"
        xdotool key ctrl+a ctrl+c
        within 10 clipboard_is "$3" || true
        clipboard
    }

    at 150 74                      # MaskEdit1: the click empties it
    xdotool type --delay 60 "15/06/20"
    at 65 233                      # RadioGroup1: "6e échelon"
    at 505 82                      # RadioButton2: Instituteur(trice)
    at 150 483                     # Button2: "Enregistrer vos données"
    # The name is typed once the dialog asking for it has the focus.
    query=$(timeout 10 xdotool search --sync --all --onlyvisible --pid "$pid" --name "^Nom d" | head -n 1) \
        || fail "pas de demande de nom"
    within 10 has_focus "$query" || fail "la demande de nom n a pas le focus"
    xdotool type --delay 60 "Dupont"
    xdotool key Return
    saved() { [ -f DatProf.pcv ] && [ "$(stat -c %s DatProf.pcv)" = 153 ]; }
    within 10 saved || true
    within 10 has_focus "$window" || fail "la fenêtre n a pas retrouvé le focus"

    [ -f DatProf.pcv ] || fail "DatProf.pcv n a pas été écrit"
    [ "$(stat -c %s DatProf.pcv)" = 153 ] || fail "taille $(stat -c %s DatProf.pcv) au lieu de 153"
    field() { dd if=DatProf.pcv bs=1 skip="$(( $1 + 1 ))" count="$(od -An -tu1 -j "$1" -N1 DatProf.pcv)" 2>/dev/null; }
    [ "$(field 0)" = "Dupont" ] || fail "nom : $(field 0)"
    [ "$(field 21)" = "6" ] || fail "échelon : $(field 21)"
    [ "$(field 24)" = "15/06/20" ] || fail "date de promotion : $(field 24)"
    [ "$(field 74)" = "01/01/01" ] || fail "ancienneté : $(field 74)"
    [ "$(od -An -tu1 -j 7 -N14 DatProf.pcv | tr -s " " | xargs)" = "0 0 0 0 0 0 0 0 0 0 0 0 0 0" ] || fail "octets après le nom"

    value=$(copied 400 145 "15/09/21"); [ "$value" = "15/09/21" ] || fail "Edit1 : $value"
    value=$(copied 400 179 "15/12/21"); [ "$value" = "15/12/21" ] || fail "Edit2 : $value"
    value=$(copied 400 213 "15/12/22"); [ "$value" = "15/12/22" ] || fail "Edit3 : $value"
    # Seniority from 01/01/01 to today, on the 360-day year: the years of the first day or of
    # the last one, whichever the program read.
    years() {
        local year month day
        read -r year month day <<<"$1"
        echo $(( (360 * (year - 2001) + 30 * (month - 1) + day - 1) / 360 ))
    }
    first=$(years "$first_day")
    value=$(copied 336 287 "$first")
    last=$(years "$(date +"%Y %-m %-d")")
    [ "$value" = "$first" ] || [ "$value" = "$last" ] || fail "Edit6 : $value au lieu de $first ou $last"
    value=$(copied 505 17 "Dupont"); [ "$value" = "Dupont" ] || fail "ComboBox1 : $value"
    echo "Le programme a enregistré Dupont et affiche les dates attendues."
'
