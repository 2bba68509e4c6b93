#!/usr/bin/env bash
# The road of a player in the real window under Xvfb, with the OpenGL renderer and the Release build
# that ./play starts: the menu, the credits (the card flies in over the menu and out on a click),
# Play, the 12-piece picture, three pieces dragged on the board, the sort-up question answered by
# Escape and then Cancel (the board stays as it was), Escape back to the menu, More games
# (a hovered column shows its preview; Quit fades back to the menu), and Escape out of the menu and of
# the more-games screen shown on the way. No web link is clicked: that would start a browser. A
# screenshot of every screen goes to <build>/test-frames/road-*.png.
# Arguments: <build dir> <source dir> <data dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb_setup.sh" "$@"
skip_without xvfb-run xdotool import compare
own_home
unset SDL_VIDEODRIVER
export SDL_RENDER_DRIVER=opengl
export SDL_AUDIODRIVER=dummy

xvfb-run -a -s "-screen 0 800x600x24" bash -s "$game" "$source/tests/scripts/lib/game_window.sh" <<'SCRIPT'
set -u
game=$1
source "$2"
fail() {
    echo "FAIL: $*"
    cat "$HOME/game.log"
    kill "$pid" 2>/dev/null
    exit 1
}
shot() { import -window root "$SHOTS/road-$1.png"; }
# How many pixels differ between two screenshots (with a fuzz, how many differ clearly).
differing() {
    compare -metric AE ${3:+-fuzz "$3"} "$SHOTS/road-$1.png" "$SHOTS/road-$2.png" null: 2>&1 | cut -d' ' -f1
}
expect_differ() { # shot shot at-least why
    local n
    n=$(differing "$1" "$2" 10%)
    echo "$1 / $2: $n pixels differ"
    [ "${n:-0}" -ge "$3" ] 2>/dev/null || fail "$4"
}
expect_alike() { # shot shot at-most why
    local n
    n=$(differing "$1" "$2" 10%)
    echo "$1 / $2: $n pixels differ"
    [ "${n:-999999}" -le "$3" ] 2>/dev/null || fail "$4"
}
# Takes the shot once the screen has come to rest: two shots half a second apart alike (on a busy
# machine the buttons may still be sliding in after the usual wait).
settled_shot() {
    shot "$1"
    for _ in $(seq 1 20); do
        sleep 0.5
        mv "$SHOTS/road-$1.png" "$SHOTS/road-$1-before.png"
        shot "$1"
        [ "$(differing "$1" "$1-before" 10%)" -le 100 ] 2>/dev/null && break
    done
    rm -f "$SHOTS/road-$1-before.png"
}
# Presses at (x, y), holds while moving to (x2, y2) in steps, and lets go: a press held over half a
# second carries the piece until the release.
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

"$game" >"$HOME/game.log" 2>&1 &
pid=$!
window=$(game_window)
[ -n "$window" ] || fail "no window titled 'Tessaro Puzzle Game' appeared"
xdotool mousemove --window "$window" 600 150
sleep 2.5 # the buttons slide in
settled_shot menu
xdotool mousemove --window "$window" 400 415 click 1 # Credits
sleep 0.4
xdotool mousemove --window "$window" 790 590
shot credits-flying
sleep 2
shot credits
expect_differ menu credits 150000 "the credits card did not appear over the menu"
xdotool click 1
sleep 2.5 # the pieces fly out and their sparks die away
settled_shot credits-gone
expect_alike menu credits-gone 6000 "the credits screen did not give the menu back"
xdotool mousemove --window "$window" 400 335 click 1 # Play
sleep 1.5
shot selection
xdotool mousemove --window "$window" 210 210 click 1 # the 12-piece picture
sleep 2
shot board-start
# Clean up first, so that pieces lie at known places along the top edge.
xdotool key --window "$window" space
sleep 0.5
shot board-tidy
drag 40 90 250 330
drag 200 90 420 380
drag 360 90 560 420
shot board-dragged
moved=$(differing board-tidy board-dragged)
echo "pixels changed by the drags: $moved"
[ "${moved:-0}" -gt 20000 ] 2>/dev/null || fail "the drags moved nothing"
# Sort up asks first. Escape at the question is not the question's business and must not reach the
# board once Cancel has closed it: the board stays, every piece where it was.
xdotool mousemove --window "$window" 280 20 click 1 # Sort up
sleep 1
shot question
expect_differ board-dragged question 20000 "the sort-up question did not open"
xdotool key --window "$window" Escape
sleep 0.5
xdotool mousemove --window "$window" 310 350 click 1 # Cancel
sleep 1.5
xdotool mousemove --window "$window" 560 420
sleep 0.3
shot board-after-question
expect_alike board-dragged board-after-question 3000 "after Escape at the question and Cancel the board changed or was left"
xdotool key --window "$window" Escape
sleep 1
shot menu-again
xdotool mousemove --window "$window" 400 455 click 1 # More games
sleep 1.5
xdotool mousemove --window "$window" 130 250
sleep 0.3
settled_shot more-games-first
xdotool mousemove --window "$window" 670 250
sleep 0.3
settled_shot more-games-third
expect_differ menu more-games-first 200000 "the more-games screen did not show"
expect_differ more-games-first more-games-third 20000 "hovering another column changed nothing"
xdotool mousemove --window "$window" 740 568 click 1 # Quit
sleep 1.5
xdotool mousemove --window "$window" 600 150
sleep 0.3
settled_shot menu-after-more-games
expect_alike menu menu-after-more-games 6000 "Quit did not lead back to the menu"
xdotool key --window "$window" Escape
sleep 1
shot more-games-leaving
expect_differ menu more-games-leaving 200000 "leaving the menu did not show the more-games screen"
# Escape closes it and the game ends; a key that comes before a screen has opened is forgotten by it,
# so Escape is pressed until the game has ended.
for _ in $(seq 1 40); do
    kill -0 "$pid" 2>/dev/null || break
    xdotool key --window "$window" Escape 2>/dev/null
    sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "the game did not end after Escape on the more-games screen"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -qi "renderer" "$HOME/game.log" && grep -i "renderer" "$HOME/game.log"
echo "PASS"
SCRIPT
