#!/usr/bin/env bash
# Runs the real game in a real window under Xvfb and drives it with xdotool: the window must appear
# once with its title at 800 x 600, take mouse and keys, and leave cleanly on Escape. Twice: with
# OpenGL forced (on Mesa's software OpenGL here), and with the renderer the game chooses, which under
# Xvfb must be the software renderer.
# Arguments: <build dir> <source dir> <data dir>
set -uo pipefail
build=$1
data=$3
game="$build/tessaro"

for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 0
    fi
done

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" TESSARO_DATA="$data"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
export SDL_AUDIODRIVER=dummy
# System graphics libraries keep allocations until exit; leaks are checked by the unit tests.
export ASAN_OPTIONS=detect_leaks=0

xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$game" <<'SCRIPT'
set -u
game=$1

# run <renderer expected on the game's "renderer:" line> [environment...]
run() {
    local expected=$1
    shift
    local maps="$HOME/maps.log"
    xev_pid=""
    if command -v xev >/dev/null; then
        xev -root -event substructure >"$maps" 2>/dev/null &
        xev_pid=$!
        sleep 0.3
    fi
    env "$@" "$game" >"$HOME/game.log" 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --name '^Tessaro Puzzle Game$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.2
    done
    if [ -z "$window" ]; then
        echo "FAIL: no window titled 'Tessaro Puzzle Game' appeared"
        cat "$HOME/game.log"
        kill "$pid" 2>/dev/null
        exit 1
    fi
    geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
    echo "window $window geometry $geometry"
    if [ "$geometry" != "800x600" ]; then
        echo "FAIL: expected an 800x600 window"
        kill "$pid" 2>/dev/null
        exit 1
    fi
    sleep 1
    xdotool mousemove --window "$window" 400 300 click 1
    sleep 0.5
    xdotool key --window "$window" Escape
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: the game did not leave after Escape"
        kill "$pid"
        exit 1
    fi
    wait "$pid"
    status=$?
    cat "$HOME/game.log"
    if [ "$status" -ne 0 ]; then
        echo "FAIL: the game ended with status $status"
        exit 1
    fi
    if ! grep -q "^renderer: $expected " "$HOME/game.log"; then
        echo "FAIL: expected the $expected renderer"
        exit 1
    fi
    if [ -n "$xev_pid" ]; then
        kill "$xev_pid"
        wait "$xev_pid" 2>/dev/null
        mapped=$(grep -c '^MapNotify' "$maps")
        echo "windows mapped: $mapped"
        if [ "$mapped" -ne 1 ]; then
            echo "FAIL: the window must be made and shown once"
            exit 1
        fi
    fi
}

run opengl SDL_RENDER_DRIVER=opengl # the hardware path, on Mesa's software OpenGL under Xvfb
run software                       # the game's own choice: no direct rendering under Xvfb
SCRIPT
status=$?
[ -d "$HOME/Library/Preferences/.tessaroPuzzleGame/data" ] || { echo "FAIL: no per-user folder"; exit 1; }
[ "$status" -eq 0 ] && echo "PASS"
exit "$status"
