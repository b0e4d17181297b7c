# Sourced by the end-to-end scripts: every wait is for a state, never for a time.

# Runs the check again until it holds, for at most that many seconds.
within() {
    local seconds=$1 deadline
    shift
    deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Starts openbox on the display and returns once it owns the screen, so that the program is
# framed from its first showing; its process in $wm.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    wm=$!
    within 5 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
}

# The first visible window that xdotool finds with these options (--name, --pid), waited for at
# most that many seconds. A window that goes while xdotool looks at it (Wine makes and drops some
# as a program starts) fails that look with BadWindow: it looks again.
visible_window() {
    local seconds=$1 deadline found
    shift
    deadline=$((SECONDS + seconds))
    until found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1) && [ -n "$found" ]; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    echo "$found"
}
