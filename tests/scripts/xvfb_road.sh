#!/usr/bin/env bash
# The road of a player in the real window under Xvfb, with the OpenGL renderer and the Release build
# that ./play starts: the menu, Play, the 12-piece picture, three pieces dragged on the board, Escape
# back to the menu and Escape out (and out of the more-games screen shown on the way). A screenshot of
# every screen goes to <build>/test-frames/road-*.png.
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
shot() { import -window root "$SHOTS/road-$1.png"; }
# How many pixels differ between two screenshots.
differing() { compare -metric AE "$SHOTS/road-$1.png" "$SHOTS/road-$2.png" null: 2>&1 | cut -d' ' -f1; }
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
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name '^Tessaro Puzzle Game$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "no window titled 'Tessaro Puzzle Game' appeared"
xdotool mousemove --window "$window" 600 150
sleep 2.5 # the buttons slide in
shot menu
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
xdotool key --window "$window" Escape
sleep 1
shot menu-again
# Escape leaves the menu, and again the more-games screen shown on the way out; a key that comes
# before that screen has opened is forgotten by it, so Escape is pressed until the game has ended.
for _ in $(seq 1 40); do
    kill -0 "$pid" 2>/dev/null || break
    xdotool key --window "$window" Escape 2>/dev/null
    sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "the game did not leave after Escape in the menu"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -qi "renderer" "$HOME/game.log" && grep -i "renderer" "$HOME/game.log"
echo "PASS"
SCRIPT
