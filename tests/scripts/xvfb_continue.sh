#!/usr/bin/env bash
# Continuing a game in the real window under Xvfb, with a window manager and the Release build that
# ./play starts, driven by xdotool and wmctrl: the 12-piece picture played a little and the window
# closed; started again, the menu offers Continue, and Continue shows the same pieces in the same places;
# the puzzle finished (sort up), Continue is gone. Then a game ended by a hang-up (SIGHUP, as a desktop
# logout sends it) is saved as well, and the game ends with status 0. Screenshots of the game's window
# go to <build>/test-frames/continue-*.png.
# Arguments: <build dir> <source dir> <data dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb_setup.sh" "$@"
skip_without xvfb-run xdotool xprop openbox wmctrl import compare convert
own_home
unset SDL_VIDEODRIVER
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 1024x768x24 -br" bash -s "$game" \
    "$source/tests/scripts/lib/game_window.sh" <<'SCRIPT'
set -u
game=$1
source "$2"
saved="$HOME/Library/Preferences/.tessaroPuzzleGame/profiles/savegame.tsc"
start_window_manager || { echo "FAIL: the window manager did not start"; exit 1; }
fail() {
    echo "FAIL: $*"
    cat "$HOME/game.log"
    kill "$pid" 2>/dev/null
    exit 1
}
# The game's window alone (the window manager's frame left out).
shot() { import -window "$window" "$SHOTS/continue-$1.png"; }
# Pixels that differ clearly, below the toolbar (the clock there goes on).
differing_below_toolbar() {
    convert "$SHOTS/continue-$1.png" -crop 800x555+0+45 +repage "$HOME/a.png"
    convert "$SHOTS/continue-$2.png" -crop 800x555+0+45 +repage "$HOME/b.png"
    compare -metric AE -fuzz 10% "$HOME/a.png" "$HOME/b.png" null: 2>&1 | cut -d' ' -f1
}
differing() { compare -metric AE -fuzz 10% "$SHOTS/continue-$1.png" "$SHOTS/continue-$2.png" null: 2>&1 | cut -d' ' -f1; }
start() {
    "$game" >"$HOME/game.log" 2>&1 &
    pid=$!
    window=$(game_window)
    [ -n "$window" ] || fail "no window titled 'Tessaro Puzzle Game' appeared"
    xdotool mousemove --window "$window" 790 590
    sleep 3 # the buttons slide in
}
ended() { # waits for the game to end; its status must be 0
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && fail "the game did not end: $1"
    wait "$pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "the game ended with status $status: $1"
}
to_board() { # Play, the 12-piece picture, clean up so that the pieces lie at known places
    xdotool mousemove --window "$window" 400 335 click 1
    sleep 1.5
    xdotool mousemove --window "$window" 210 210 click 1
    sleep 2.5
    xdotool key --window "$window" space
    sleep 0.5
}
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        sleep 0.1
        xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.3
}

# A game played a little, and the window closed.
start
shot menu-first
to_board
drag 40 90 300 330
drag 200 90 480 380
xdotool mousemove --window "$window" 790 590
sleep 0.5
shot board-left
wmctrl -c "Tessaro Puzzle Game"
ended "closing the window"
[ -f "$saved" ] || fail "closing the window did not save the game"
echo "closed: the game was saved ($(grep -c '^		p' "$saved") piece lines)"

# Started again: Continue, the same board.
start
shot menu-continue
offered=$(differing menu-first menu-continue)
echo "menu with Continue / without: $offered pixels differ"
[ "${offered:-0}" -gt 1000 ] 2>/dev/null || fail "the menu does not offer Continue"
xdotool mousemove --window "$window" 400 295 click 1 # Continue
sleep 2.5
xdotool mousemove --window "$window" 790 590
sleep 0.5
shot board-continued
changed=$(differing_below_toolbar board-left board-continued)
echo "board left / continued, below the toolbar: $changed pixels differ"
[ "${changed:-999999}" -le 200 ] 2>/dev/null || fail "the continued board is not the board that was left"

# Finished by sort up: the end-of-game window, OK, and Continue is gone from the menu.
xdotool mousemove --window "$window" 280 20 click 1 # Sort up
sleep 1.5
xdotool mousemove --window "$window" 500 350 click 1 # OK
sleep 9
xdotool mousemove --window "$window" 400 435 click 1 # OK in the end-of-game window
sleep 2
xdotool mousemove --window "$window" 790 590
sleep 0.5
shot menu-after
gone=$(differing menu-first menu-after)
echo "menu after the puzzle / at first: $gone pixels differ"
[ "${gone:-999999}" -le 200 ] 2>/dev/null || fail "Continue is still offered after the puzzle was finished"
[ -f "$saved" ] && fail "the finished puzzle's saved game is still there"

# A hang-up on the board saves the game too, and the game ends well.
xdotool mousemove --window "$window" 400 335 click 1
sleep 1.5
xdotool mousemove --window "$window" 210 210 click 1
sleep 2.5
kill -HUP "$pid"
ended "a hang-up"
[ -f "$saved" ] || fail "the hang-up did not save the game"
echo "PASS"
SCRIPT
