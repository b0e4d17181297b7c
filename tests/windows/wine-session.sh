# Sourced by the end-to-end tests of the installed Windows program: a Wine prefix and a home of
# their own in $work, removed at the end with whatever $pids holds, the openbox window manager
# on the display, the program's locale unset as on a bare machine; `fail` says why it stops.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/waiting.sh"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" HOME="$work/home" WINEDEBUG=-all
# No Mono or Gecko to offer, nothing of the prefix made into the Linux desktop's entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winebrowser.exe=d"
unset QT_QPA_PLATFORM LC_ALL LC_CTYPE LC_MESSAGES LANG LANGUAGE
mkdir -p "$HOME"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; "$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "ÉCHEC : $*" >&2; exit 1; }
start_window_manager
pids+=("$wm")
