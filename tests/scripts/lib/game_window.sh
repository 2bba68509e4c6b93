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
