#!/usr/bin/env bash
# A picture of the player's own in the real window under Xvfb, with the Release build that ./play
# starts, driven by xdotool: the game started with a photo on its command line opens the set-up at
# once; 300 pieces are chosen and Start cuts them onto the board; sort up flies them home and the
# end-of-game window comes; its OK leads to the menu, and Play and Your pictures show the picture in
# the gallery, and the way back leads out. The choice is remembered, the picture was copied into the pictures folder, and the
# game ends with status 0. Screenshots go to <build>/test-frames/own-*.png.
# Arguments: <build dir> <source dir> <data dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb_setup.sh" "$@"
skip_without xvfb-run xdotool import compare convert
own_home
unset SDL_VIDEODRIVER
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

# A photo-like picture from outside the game's folders, larger than the board.
mkdir -p "$home/Photos"
convert -size 1600x1200 -seed 7 plasma:tomato-steelblue -blur 0x2 "$home/Photos/harbour at dusk.jpg" ||
    { echo "FAIL: no picture could be made"; exit 1; }

xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 800x600x24" bash -s "$game" \
    "$source/tests/scripts/lib/game_window.sh" <<'SCRIPT'
set -u
game=$1
source "$2"
own="$HOME/Library/Preferences/.tessaroPuzzleGame"
fail() {
    echo "FAIL: $*"
    cat "$HOME/game.log"
    kill "$pid" 2>/dev/null
    exit 1
}
shot() { import -window root "$SHOTS/own-$1.png"; }
differing() { compare -metric AE -fuzz 10% "$SHOTS/own-$1.png" "$SHOTS/own-$2.png" null: 2>&1 | cut -d' ' -f1; }
expect_differ() { # shot shot at-least why
    local n
    n=$(differing "$1" "$2")
    echo "$1 / $2: $n pixels differ"
    [ "${n:-0}" -ge "$3" ] 2>/dev/null || fail "$4"
}
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "$3"
}

"$game" "$HOME/Photos/harbour at dusk.jpg" >"$HOME/game.log" 2>&1 &
pid=$!
window=$(game_window)
[ -n "$window" ] || fail "no window appeared"
sleep 3
shot set-up
[ -f "$own/pictures/harbour at dusk.jpg" ] || fail "the picture was not copied into the pictures folder"

click 592 435 0.5 # 300 pieces
shot set-up-300
expect_differ set-up set-up-300 50 "choosing 300 pieces did not show on the set-up"
click 495 560 2.5 # Start
xdotool mousemove --window "$window" 790 590
sleep 0.5
shot board-300
expect_differ set-up-300 board-300 100000 "Start did not open the board"
grep -q "ownPieces=300" "$own/data/options.tsc" || fail "the choice of 300 pieces was not remembered"

click 280 20 1.5 # Sort up
click 500 350 8  # OK: every piece flies home, and the end-of-game window comes
shot end-window
expect_differ board-300 end-window 100000 "sort up did not end the puzzle"
click 400 435 2.5 # OK in the end-of-game window
shot menu

click 400 335 1.5 # Play
click 590 555 2   # Your pictures
shot gallery
expect_differ menu gallery 100000 "Your pictures did not open the gallery"
xdotool key --window "$window" Escape # back to the picture sets
sleep 1.5
click 400 555 2 # Cancel: the menu
# The more-games screen on the way out, and out: a key that comes before a screen has opened is
# forgotten by it, so Escape is pressed until the game has ended.
for _ in $(seq 1 40); do
    kill -0 "$pid" 2>/dev/null || break
    xdotool key --window "$window" Escape 2>/dev/null
    sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "the game did not end"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "PASS"
SCRIPT
