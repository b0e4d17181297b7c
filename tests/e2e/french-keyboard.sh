#!/usr/bin/env bash
# End to end: dates typed on a French (AZERTY) keyboard, with real X keys. There "/" is Shift and
# ":", and the digits of the top row are Shift too: each comes after a bare Shift press, which a
# date field must not take for a move. The promotion date "Le", the three dates it brings, and
# the career window's "Depuis le" are typed and read back through the clipboard.
# Usage: french-keyboard.sh PROGRAM          the Linux program
#        french-keyboard.sh --wine PROGRAM   the Windows program under Wine
# Each on a display of its own.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ "$1" = --wine ]; then
    shift
    launcher=("$here/../../tools/wine-run")
else
    launcher=()
fi
program="$(realpath "$1")"
if [ "${2-}" != --on-screen ]; then
    # A display of its own whose keyboard is French from its start: the server's default layout,
    # "us", is given the French symbols. (setxkbmap changes nothing on Xvfb: its key events come
    # from its XTEST keyboard, which keeps the layout the server started with.)
    xkb="$(mktemp -d)"
    trap 'rm -rf "$xkb"' EXIT
    cp -r /usr/share/X11/xkb/. "$xkb"
    cp /usr/share/X11/xkb/symbols/fr "$xkb/symbols/us"
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -xkbdir $xkb" \
        bash "$0" ${launcher:+--wine} "$program" --on-screen
    exit
fi
source "$here/waiting.sh"
work="$(mktemp -d)"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "ÉCHEC : $*" >&2; exit 1; }
unset QT_QPA_PLATFORM LC_ALL LC_CTYPE LC_MESSAGES LANG LANGUAGE
start_window_manager
pids+=("$wm")
cd "$work"
"${launcher[@]}" "$program" 2>"$work/stderr" &
pids+=($!)
window=$(visible_window 60 --name "de parcoval$") || fail "pas de fenêtre principale"
xdotool windowactivate --sync "$window" 2>/dev/null || true
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
within 20 has_focus "$window" || fail "la fenêtre n a pas le focus"
at() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
# What a field holds, copied as a user copies it: everything chosen, then Ctrl+C.
copied() {  # copied EXPECTED: the focus is in the field
    xclip -selection clipboard -i </dev/null
    within 10 clipboard_is "" || fail "le presse-papiers ne se vide pas"
    xdotool key ctrl+a ctrl+c
    within 10 clipboard_is "$1" || true
    clipboard
}
# On the French layout xdotool types each digit and "/" with Shift pressed and let go around
# its key, each a key event of its own, as a French keyboard sends them.
typed() { xdotool type --delay 80 "$1"; }

at 150 74                      # "Le", emptied by the click
typed "15/06/20"
value=$(copied "15/06/20"); [ "$value" = "15/06/20" ] || fail "« Le » tapé vide : $value"
xdotool key Home
typed "31/08/21"
value=$(copied "31/08/21"); [ "$value" = "31/08/21" ] || fail "« Le » tapé par-dessus : $value"
at 65 233                      # the 6th échelon
at 505 82                      # Instituteur(trice), 6th: 15, 18 and 30 months
for place in "400 145 30/11/22" "400 179 28/02/23" "400 213 29/02/24"; do
    read -r x y expected <<<"$place"
    at "$x" "$y"
    value=$(copied "$expected"); [ "$value" = "$expected" ] || fail "date en $x,$y : $value au lieu de $expected"
done

# The career window, its "Depuis le" reached by its letter, its text chosen whole by that move.
xdotool key ctrl+k
# Wine gives its windows a Latin-1 WM_NAME, which an accented pattern never matches.
career=$(visible_window 30 --name "roulement de carri") \
    || fail "pas de fenêtre de carrière"
xdotool windowactivate --sync "$career" 2>/dev/null || true
within 20 has_focus "$career" || fail "la fenêtre de carrière n a pas le focus"
xdotool key alt+d
typed "01/09/2022"
value=$(copied "01/09/2022"); [ "$value" = "01/09/2022" ] || fail "« Depuis le » : $value"
echo "Sur un clavier français, « Le », ses trois dates et « Depuis le » se tapent comme ils s'écrivent."
