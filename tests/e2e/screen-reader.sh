#!/usr/bin/env bash
# End to end: the real program on a virtual X display, with accessibility on, read through
# AT-SPI in a D-Bus session of its own, as a screen reader reads it (screen-reader.py).
# Usage: screen-reader.sh PROGRAM
set -euo pipefail
program="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export PROGRAM="$program" WORK="$work" HERE="$here"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The tests leave nothing in the source tree, not even the compiled AT-SPI helpers.
export PYTHONDONTWRITEBYTECODE=1
unset QT_QPA_PLATFORM
# Debian's pyatspi is built for Debian's own Python, whatever python3 comes first on the PATH.
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" dbus-run-session -- bash -euo pipefail -c '
    cd "$WORK"
    # The accessibility bus is started before the program, which asks for it once at its start
    # and, without an answer in time on a loaded machine, would stay out of the registry.
    timeout 60 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
    "$PROGRAM" 2>"$WORK/stderr" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    if ! timeout 120 /usr/bin/python3 "$HERE/screen-reader.py"; then
        cat "$WORK/stderr" >&2
        exit 1
    fi
' 2> >(grep -v -e "^dbus-daemon" -e "SpiRegistry daemon" >&2)
