#!/usr/bin/env bash
# The settings window's window-mode switch in a real window under Xvfb with the OpenGL renderer and a
# window manager (full screen is the window manager's to grant), driven by xdotool: from the board's
# toolbar into the settings window, on to full screen and back.
# The window must fill the screen in full screen and be 800 x 600 again afterwards, and the game must
# draw the same frame as before (checked by the program). Screenshots of the whole screen go to
# <build>/test-frames when ImageMagick is there, which also checks that full screen fills the screen.
# Arguments: <build dir> <source dir> <data dir>
set -uo pipefail
build=$1
source=$2
data=$3
program="$build/tests/test_settings"

for tool in xvfb-run xdotool xprop openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 0
    fi
done
if [ ! -x "$program" ]; then
    echo "skipped: $program is not built"
    exit 0
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
shots="$build/test-frames"
mkdir -p "$shots"
export HOME="$home" TESSARO_DATA="$data" TESSARO_REAL_WINDOW=1
export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=opengl SDL_AUDIODRIVER=dummy
# System graphics libraries keep allocations until exit; leaks are checked by the unit tests.
export ASAN_OPTIONS=detect_leaks=0

# A display number of its own: xvfb-run -a in several tests at once (ctest -j) may pick the same one.
xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 1024x768x24 -br" bash -s "$program" "$shots" "$source/tests/scripts/lib/game_window.sh" <<'SCRIPT'
set -u
program=$1
shots=$2
source "$3"
log="$HOME/program.log"
start_window_manager || { echo "FAIL: the window manager did not start"; exit 1; }
"$program" --gtest_filter='SettingsTest.InARealWindow*' >"$log" 2>&1 &
pid=$!

fail() {
    echo "FAIL: $*"
    cat "$log"
    kill "$pid" "$wm" 2>/dev/null
    exit 1
}
# Waits until the program says it reached a point of the visit.
await() {
    for _ in $(seq 1 300); do
        grep -q "^reached: $1\$" "$log" && return 0
        kill -0 "$pid" 2>/dev/null || fail "the program ended before '$1'"
        sleep 0.1
    done
    fail "the program never reached '$1'"
}
geometry() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
# Waits (up to 5 s) for the window manager to give the window this size.
sized() {
    for _ in $(seq 1 50); do
        [ "$(geometry)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
shot() {
    command -v import >/dev/null || return 0
    import -window root "$shots/$1.png"
}
pixel() { convert "$shots/$1.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$2+$3" info:; }

window=$(game_window)
[ -n "$window" ] || fail "no window titled 'Tessaro Puzzle Game' appeared"
# Full screen is asked of the window manager: it must have taken the window in first.
for _ in $(seq 1 200); do
    xprop -id "$window" WM_STATE 2>/dev/null | grep -q "Normal" && break
    sleep 0.1
done
xprop -id "$window" WM_STATE 2>/dev/null | grep -q "Normal" || fail "the window manager did not take the window"

await board
xdotool mousemove --window "$window" 619 20 click 1 # the toolbar's settings button
await settings
xdotool mousemove --window "$window" 100 580
await reference
sized 800x600 || fail "the window is $(geometry), not 800x600"
shot settings-xvfb-window

xdotool mousemove --window "$window" 502 444 click 1 # the window-mode button
await "full screen"
if ! sized 1024x768; then
    xprop -id "$window" _NET_WM_STATE
    fail "in full screen the window is $(geometry), not the whole 1024x768 screen"
fi
shot settings-xvfb-full-screen

# The same button, now drawn 1.28 times larger over the whole screen. The pointer moves there as a
# player's would: X reports no motion when the window moves under a pointer that stays put.
xdotool mousemove --window "$window" 600 500
sleep 0.2
xdotool mousemove --window "$window" 643 569; sleep 0.3; xdotool getmouselocation; xwininfo -root -tree | grep Tessaro; xdotool click 1
await "window again"
sized 800x600 || fail "back in a window it is $(geometry), not 800x600"
xdotool mousemove --window "$window" 100 580
await last
sleep 1 # the button under the pointer shrinks back
shot settings-xvfb-window-again

xdotool key --window "$window" Escape
await "board again"
xdotool key --window "$window" Escape
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "the board did not leave after Escape"
wait "$pid"
status=$?
cat "$log"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
kill "$wm" 2>/dev/null

if command -v import >/dev/null && command -v convert >/dev/null; then
    # The corner of the screen: the bare (black) screen beside the window, the board in full screen.
    [ "$(pixel settings-xvfb-window 5 5)" = "0,0,0" ] || fail "the window seems to cover the screen"
    [ "$(pixel settings-xvfb-full-screen 5 5)" != "0,0,0" ] || fail "full screen did not fill the screen"
    [ "$(pixel settings-xvfb-window-again 5 5)" = "0,0,0" ] || fail "the window still covers the screen"
else
    echo "no screenshots: ImageMagick is not installed"
fi
echo "PASS"
SCRIPT
