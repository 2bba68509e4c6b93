# Sourced (not run as a test) by the scripts that drive the game's real window under Xvfb.

# Prints the id of the game's window once it has appeared, waiting up to 20 s; prints nothing when
# no window appeared.
game_window() {
    local id
    for _ in $(seq 1 100); do
        id=$(xdotool search --name '^Tessaro Puzzle Game$' 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.2
    done
}

# Starts openbox on the display and sets `wm` to its process; waits until it manages the screen. A
# window manager that could not reach a display just made (seen once under heavy load) is started
# again, up to three times. Returns 1 (the log of the last try on stdout) when it never came up.
start_window_manager() {
    for _ in 1 2 3; do
        openbox >"$HOME/openbox.log" 2>&1 &
        wm=$!
        for _ in $(seq 1 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
            kill -0 "$wm" 2>/dev/null || break
            sleep 0.1
        done
        kill "$wm" 2>/dev/null
        sleep 1
    done
    cat "$HOME/openbox.log"
    return 1
}
