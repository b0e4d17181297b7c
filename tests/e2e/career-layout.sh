#!/usr/bin/env bash
# End to end: the career window on a 1280 x 800 screen at scale 1, under the openbox window
# manager, its layout read through AT-SPI (career-layout.py) in a D-Bus session of its own.
# Usage: career-layout.sh PROGRAM
set -euo pipefail
program="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export PROGRAM="$program" WORK="$work" HERE="$here"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 QT_SCALE_FACTOR=1
# The tests leave nothing in the source tree, not even the compiled AT-SPI helpers.
export PYTHONDONTWRITEBYTECODE=1
unset QT_QPA_PLATFORM
# Debian's pyatspi is built for Debian's own Python, whatever python3 comes first on the PATH.
xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" dbus-run-session -- bash -euo pipefail -c '
    cd "$WORK"
    source "$HERE/waiting.sh"
    start_window_manager
    "$PROGRAM" 2>"$WORK/stderr" &
    pid=$!
    trap "kill $pid $wm 2>/dev/null || true" EXIT
    if ! timeout 120 /usr/bin/python3 "$HERE/career-layout.py"; then
        cat "$WORK/stderr" >&2
        exit 1
    fi
' 2> >(grep -v -e "^dbus-daemon" -e "SpiRegistry daemon" >&2)
