#!/usr/bin/env bash
# Runs the real game in a real window under Xvfb and drives it with xdotool: the window must appear
# once with its title at 800 x 600, take mouse and keys, and leave cleanly on Escape (in the menu, then
# on the more-games screen shown on the way out). Twice: with OpenGL forced (on Mesa's software OpenGL
# here), and with the renderer the game chooses, which under Xvfb must be the software renderer. Then,
# with no data tree to be found, the game must say so in a message box before any window of its own
# opens.
# Arguments: <build dir> <source dir> <data dir>
set -uo pipefail
build=$1
data=$3
game="$build/tessaro"

for tool in xvfb-run xdotool xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 0
    fi
done

home=$(mktemp -d)
nowhere=$(mktemp -d) # holds no data tree
trap 'rm -rf "$home" "$nowhere"' EXIT
export HOME="$home"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
export SDL_AUDIODRIVER=dummy
# System graphics libraries keep allocations until exit; leaks are checked by the unit tests.
export ASAN_OPTIONS=detect_leaks=0

xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$game" "$data" "$nowhere" <<'SCRIPT'
set -u
game=$1
data=$2
nowhere=$3

# The id of the top-level window titled "Tessaro Puzzle Game", or nothing after 20 s or once the
# game ($1) has ended. xwininfo also lists bare windows (the message box) that xdotool's search misses.
find_window() {
    for _ in $(seq 1 100); do
        local id
        id=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Tessaro Puzzle Game".*/\1/p' | head -n 1)
        [ -n "$id" ] && { echo "$id"; return; }
        kill -0 "$1" 2>/dev/null || return
        sleep 0.2
    done
}

# Waits up to 10 s for the game ($1) to end and checks its exit status against $2; its output is $3.
expect_end() {
    for _ in $(seq 1 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$1" 2>/dev/null; then
        echo "FAIL: the game did not end"
        kill "$1"
        exit 1
    fi
    wait "$1"
    local status=$?
    cat "$3"
    if [ "$status" -ne "$2" ]; then
        echo "FAIL: the game ended with status $status, expected $2"
        exit 1
    fi
}

# The game's window: shown once, title, size, a click, Escape; the renderer it names on stdout.
# run <renderer expected on the game's "renderer:" line> [environment...]
run() {
    local expected=$1
    shift
    local maps="$HOME/maps.log" xev_pid=""
    if command -v xev >/dev/null; then
        xev -root -event substructure >"$maps" 2>/dev/null &
        xev_pid=$!
        sleep 0.3
    fi
    env TESSARO_DATA="$data" "$@" "$game" >"$HOME/game.log" 2>&1 &
    pid=$!
    window=$(find_window "$pid")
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
    # Escape leaves the menu, and again the more-games screen shown on the way out; a key that comes
    # before a screen has opened is forgotten by it, so Escape is pressed until the game has ended.
    for _ in $(seq 1 40); do
        kill -0 "$pid" 2>/dev/null || break
        xdotool key --window "$window" Escape 2>/dev/null
        sleep 0.5
    done
    expect_end "$pid" 0 "$HOME/game.log"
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
    echo "PASS: the window with the $expected renderer"
}

run opengl SDL_RENDER_DRIVER=opengl # the hardware path, on Mesa's software OpenGL under Xvfb
run software                       # the game's own choice: no direct rendering under Xvfb
[ -d "$HOME/Library/Preferences/.tessaroPuzzleGame/data" ] || { echo "FAIL: no per-user folder"; exit 1; }

# No data tree anywhere the game looks: not named, not beside the program, not in the current folder.
cd "$nowhere"
TESSARO_DATA="" "$game" >"$HOME/missing.log" 2>&1 &
pid=$!
box=$(find_window "$pid")
if [ -z "$box" ]; then
    echo "FAIL: no message box appeared for the missing data tree"
    cat "$HOME/missing.log"
    kill "$pid" 2>/dev/null
    exit 1
fi
echo "message box $box geometry $(xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: //p')"
sleep 0.5
xdotool key --window "$box" Return
expect_end "$pid" 1 "$HOME/missing.log"
grep -q "data folder (gfx/, sfx/, dane/) was not found" "$HOME/missing.log" ||
    { echo "FAIL: the message is not on stderr too"; exit 1; }
echo "PASS: the message box for a missing data tree"
SCRIPT
