#!/usr/bin/env bash
# The credits and more-games screens in the real window under Xvfb, with the OpenGL renderer and the
# Release build that ./play starts: Credits from the menu (the card flies in over the menu and back
# out on a click), then More games (a column hovered shows its preview; Quit fades back to the menu),
# then Escape out of the menu and of the more-games screen shown on the way. No link is clicked: that
# would start a browser. Screenshots go to <build>/test-frames/screens-*.png.
# Arguments: <build dir> <source dir> <data dir>
set -uo pipefail
build=$1
source=$2
data=$3
game="$source/build/release/tessaro"
[ -x "$game" ] || game="$build/tessaro"

for tool in xvfb-run xdotool import compare; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 0
    fi
done

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
shots="$build/test-frames"
mkdir -p "$shots"
export HOME="$home" TESSARO_DATA="$data" SHOTS="$shots"
unset SDL_VIDEODRIVER
export SDL_RENDER_DRIVER=opengl
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0

xvfb-run -a -s "-screen 0 800x600x24" bash -s "$game" <<'SCRIPT'
set -u
game=$1
fail() {
    echo "FAIL: $*"
    cat "$HOME/game.log"
    kill "$pid" 2>/dev/null
    exit 1
}
shot() { import -window root "$SHOTS/screens-$1.png"; }
# How many pixels differ clearly between two screenshots.
differing() { compare -metric AE -fuzz 10% "$SHOTS/screens-$1.png" "$SHOTS/screens-$2.png" null: 2>&1 | cut -d' ' -f1; }
expect_differ() { # name name at-least what
    local n
    n=$(differing "$1" "$2")
    echo "$1 / $2: $n pixels differ"
    [ "${n:-0}" -ge "$3" ] 2>/dev/null || fail "$4"
}
expect_alike() { # name name at-most what
    local n
    n=$(differing "$1" "$2")
    echo "$1 / $2: $n pixels differ"
    [ "${n:-999999}" -le "$3" ] 2>/dev/null || fail "$4"
}

"$game" >"$HOME/game.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name '^Tessaro Puzzle Game$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "no window titled 'Tessaro Puzzle Game' appeared"
xdotool mousemove --window "$window" 600 250
sleep 2.5 # the buttons slide in
shot menu
xdotool mousemove --window "$window" 400 415 click 1 # Credits
sleep 0.4
xdotool mousemove --window "$window" 790 590
shot credits-flying
sleep 2
shot credits
expect_differ menu credits 150000 "the credits card did not appear over the menu"
xdotool click 1
sleep 2.5 # the pieces fly out and their sparks die away
shot credits-gone
expect_alike menu credits-gone 6000 "the credits screen did not give the menu back"
xdotool mousemove --window "$window" 400 455 click 1 # More games
sleep 1.5
xdotool mousemove --window "$window" 130 250
sleep 0.3
shot more-games-first
xdotool mousemove --window "$window" 670 250
sleep 0.3
shot more-games-third
expect_differ menu more-games-first 200000 "the more-games screen did not show"
expect_differ more-games-first more-games-third 20000 "hovering another column changed nothing"
xdotool mousemove --window "$window" 740 568 click 1 # Quit
sleep 1.5
xdotool mousemove --window "$window" 600 250
sleep 0.3
shot menu-again
expect_alike menu menu-again 6000 "Quit did not lead back to the menu"
xdotool key --window "$window" Escape
sleep 1
shot more-games-leaving
expect_differ menu more-games-leaving 200000 "leaving the menu did not show the more-games screen"
# A key that comes before a screen has opened is forgotten by it: Escape until the game has ended.
for _ in $(seq 1 40); do
    kill -0 "$pid" 2>/dev/null || break
    xdotool key --window "$window" Escape 2>/dev/null
    sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "the game did not end after Escape on the more-games screen"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "PASS"
SCRIPT
