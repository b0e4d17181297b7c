#!/usr/bin/env bash
# End to end: the real program under a real window manager (openbox) on a virtual screen,
# at scale 1, 1.5 and 2. The window's outer size, frame and title bar included, is 636 x 540
# (times the scale), centred; on a screen too small for it, its title bar stays on screen.
# Usage: window-manager.sh PROGRAM
set -euo pipefail
program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export PROGRAM="$program" WORK="$work"
unset QT_QPA_PLATFORM

# One case: screen size, scale, then the expected outer width and height, or "en haut" when
# the window is too tall for the screen and must keep its title bar on it. On a scaled screen
# Qt counts the frame in whole logical pixels: the outer size may then miss by the scale.
check() {
    local screen=$1 scale=$2 expected=$3
    xvfb-run -a -s "-screen 0 ${screen}x24 -dpi 96" env SCALE="$scale" EXPECTED="$expected" \
        SCREEN="$screen" bash -euo pipefail -c '
        cd "$WORK"
        openbox >/dev/null 2>&1 &
        wm=$!
        # The window manager owns the screen before the program starts.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.05
        done
        QT_SCALE_FACTOR="$SCALE" "$PROGRAM" 2>"$WORK/stderr" &
        pid=$!
        trap "kill $pid $wm 2>/dev/null || true" EXIT
        # The main window, by its title: the program may map other windows of its own.
        window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name "de parcoval" | head -n 1)
        # The outer rectangle: the client, and the frame the window manager says it added.
        outer() {
            local extents x y w h
            extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n "s/.*= //p" | tr -d ,)
            [ -n "$extents" ] || return 1
            read -r left right top bottom <<<"$extents"
            # xwininfo gives where the client really is on the screen; xdotool would answer
            # where it was asked to be.
            info=$(xwininfo -id "$window")
            X=$(sed -n "s/.*Absolute upper-left X: *//p" <<<"$info")
            Y=$(sed -n "s/.*Absolute upper-left Y: *//p" <<<"$info")
            WIDTH=$(sed -n "s/^ *Width: *//p" <<<"$info")
            HEIGHT=$(sed -n "s/^ *Height: *//p" <<<"$info")
            echo "$((X - left)) $((Y - top)) $((WIDTH + left + right)) $((HEIGHT + top + bottom))"
        }
        # The window settles once framed: read until two readings agree, for at most 10 s.
        previous="" ; current=""
        for _ in $(seq 100); do
            current=$(outer || true)
            [ -n "$current" ] && [ "$current" = "$previous" ] && break
            previous=$current
            sleep 0.1
        done
        read -r x y width height <<<"$current"
        fail() {
            echo "ÉCHEC ($SCREEN, échelle $SCALE) : $* ; fenêtre $width x $height en $x,$y" >&2
            cat "$WORK/stderr" >&2
            exit 1
        }
        if [ "$EXPECTED" = "en haut" ]; then
            [ "$y" -ge 0 ] || fail "la barre de titre sort de l écran"
            [ "$x" -ge 0 ] || fail "le bord gauche sort de l écran"
        else
            read -r want_width _ want_height <<<"$EXPECTED"
            slack=${SCALE%.*}
            [ $(( want_width - width )) -ge 0 ] && [ $(( want_width - width )) -le "$slack" ] \
                && [ $(( want_height - height )) -ge 0 ] && [ $(( want_height - height )) -le "$slack" ] \
                || fail "taille extérieure attendue $EXPECTED"
            [ "$y" -ge 0 ] || fail "la barre de titre sort de l écran"
            [ $(( y + height )) -le "${SCREEN#*x}" ] || fail "le bas sort de l écran"
            screen_width=${SCREEN%x*}
            screen_height=${SCREEN#*x}
            centre_x=$(( (screen_width - width) / 2 ))
            centre_y=$(( (screen_height - height) / 2 ))
            [ $(( x - centre_x )) -le "$slack" ] && [ $(( centre_x - x )) -le "$slack" ] \
                && [ $(( y - centre_y )) -le "$slack" ] && [ $(( centre_y - y )) -le "$slack" ] \
                || fail "pas centrée ($centre_x,$centre_y attendu)"
        fi
        echo "$SCREEN, échelle $SCALE : $width x $height en $x,$y"
    '
}

check 1280x1024 1 "636 x 540"
check 1920x1080 2 "1272 x 1080"
check 1366x768 1.5 "en haut"
