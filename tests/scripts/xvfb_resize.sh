#!/usr/bin/env bash
# The real window resized under Xvfb and a window manager, with the Release build that ./play starts,
# driven by xdotool and wmctrl: at 1200 x 900, 640 x 480, 1100 x 600 and 800 x 750, and maximised, the
# window shows the whole 800 x 600 menu scaled to fit with black bars where the shapes differ
# (screenshots compared with the menu at 800 x 600); a click on a button at its scaled place works
# (Options opens the settings window, whose window-mode switch goes to full screen and back to the
# window's last size; Quit ends the game); and the next start opens the window at its last size, or
# maximised when it was left so, and restoring it then gives back its own size. Once with the
# renderer the game chooses (the software one under Xvfb) and once with OpenGL.
# Screenshots go to <build>/test-frames/resize-*.png.
# Arguments: <build dir> <source dir> <data dir>
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb_setup.sh" "$@"
skip_without xvfb-run xdotool xwininfo xprop openbox wmctrl import convert compare
own_home
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER

xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 1600x1200x24 -br" bash -s "$game" "$source/tests/scripts/lib/game_window.sh" <<'SCRIPT'
set -u
game=$1
source "$2"
options="$HOME/Library/Preferences/.tessaroPuzzleGame/data/options.tsc"
pid=""
fail() {
    echo "FAIL: $*"
    [ -f "$HOME/game.log" ] && cat "$HOME/game.log"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    kill "$wm" 2>/dev/null
    exit 1
}
start_window_manager || fail "the window manager did not start"

# The window's inside (without the frame the window manager draws), as "width height x y" on the screen.
inside() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h, x, y }'
}
size() { inside | awk '{ print $1 "x" $2 }'; }
# Waits (up to 5 s) for the window to be this size.
sized() {
    for _ in $(seq 1 50); do
        [ "$(size)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
# Moves the pointer to canvas point ($1, $2) through the window's letterbox.
point() {
    read -r w h _ < <(inside)
    read -r px py < <(awk -v w="$w" -v h="$h" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 800 < h / 600 ? w / 800 : h / 600
        printf "%d %d\n", (w - 800 * s) / 2 + x * s, (h - 600 * s) / 2 + y * s }')
    xdotool mousemove --window "$window" "$px" "$py"
}
# The screen, and the window's inside cut out of it, once the picture has come to rest.
shot() {
    local name="resize-$tag-$1"
    import -window root "$SHOTS/$name-screen.png"
    for _ in $(seq 1 20); do
        sleep 0.4
        mv "$SHOTS/$name-screen.png" "$SHOTS/$name-before.png"
        import -window root "$SHOTS/$name-screen.png"
        [ "$(compare -metric AE -fuzz 10% "$SHOTS/$name-screen.png" "$SHOTS/$name-before.png" null: 2>&1)" -le 200 ] 2>/dev/null && break
    done
    rm -f "$SHOTS/$name-before.png"
    read -r w h x y < <(inside)
    convert "$SHOTS/$name-screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$SHOTS/$name.png"
    rm -f "$SHOTS/$name-screen.png"
}
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'; }
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
# How bright a part of a shot is, 0 (black) to 1.
brightness() { convert "$SHOTS/resize-$tag-$1.png" -crop "$2" +repage -colorspace Gray -format "%[fx:mean]" info:; }

# Checks shot $1 of a window of $2 x $3: the menu scaled by the smaller of the two ratios, centred,
# black bars in what is left.
expect_scaled() {
    local name=$1 w=$2 h=$3
    read -r scaled left top < <(awk -v w="$w" -v h="$h" 'BEGIN {
        s = w / 800 < h / 600 ? w / 800 : h / 600
        printf "%dx%d %d %d\n", 800 * s + 0.5, 600 * s + 0.5, (w - 800 * s) / 2 + 0.5, (h - 600 * s) / 2 + 0.5 }')
    convert "$SHOTS/resize-$tag-$name.png" -crop "$scaled+$left+$top" +repage -resize '800x600!' \
        "$SHOTS/resize-$tag-$name-to-800x600.png"
    local d
    d=$(rmse "$SHOTS/resize-$tag-menu.png" "$SHOTS/resize-$tag-$name-to-800x600.png")
    echo "$tag $name: the picture $scaled at +$left+$top, RMSE against the 800 x 600 menu $d"
    below "$d" 0.08 || fail "at $w x $h the window does not show the menu scaled to $scaled"
    rm -f "$SHOTS/resize-$tag-$name-to-800x600.png"
    if [ "$left" -gt 2 ]; then
        for bar in "$((left - 1))x$h+0+0" "$((left - 1))x$h+$((w - left + 1))+0"; do
            below "$(brightness "$name" "$bar")" 0.01 || fail "at $w x $h the bar $bar is not black"
        done
    fi
    if [ "$top" -gt 2 ]; then
        for bar in "${w}x$((top - 1))+0+0" "${w}x$((top - 1))+0+$((h - top + 1))"; do
            below "$(brightness "$name" "$bar")" 0.01 || fail "at $w x $h the bar $bar is not black"
        done
    fi
}
resize() {
    xdotool windowsize "$window" "$1" "$2"
    sized "$1x$2" || fail "the window manager did not make the window $1x$2 (it is $(size))"
    point 780 580
}
start() {
    "$game" >"$HOME/game.log" 2>&1 &
    pid=$!
    window=$(game_window)
    [ -n "$window" ] || fail "no window titled 'Tessaro Puzzle Game' appeared"
    for _ in $(seq 1 100); do
        xprop -id "$window" WM_STATE 2>/dev/null | grep -q "Normal" && break
        sleep 0.1
    done
}
# Escape until the game has ended (the more-games screen shows on the way out), with status 0.
leave() {
    for _ in $(seq 1 40); do
        kill -0 "$pid" 2>/dev/null || break
        xdotool key --window "$window" Escape 2>/dev/null
        sleep 0.5
    done
    kill -0 "$pid" 2>/dev/null && fail "the game did not end"
    wait "$pid"
    local status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

maximise() {
    local before
    before=$(size)
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    for _ in $(seq 1 50); do [ "$(size)" != "$before" ] && break; sleep 0.1; done
    [ "$(inside | awk '{ print $1 }')" -gt 1200 ] || fail "the window was not maximised (it is $(size))"
}

# run <tag> [renderer]: the whole visit with one renderer.
run() {
    tag=$1
    rm -f "$options"
    if [ -n "${2:-}" ]; then export SDL_RENDER_DRIVER=$2; else unset SDL_RENDER_DRIVER; fi
    start
    sized 800x600 || fail "the window opened at $(size), not 800x600"
    point 780 580
    sleep 2.5 # the buttons slide in
    shot menu
    for wh in "1200 900" "640 480" "1100 600" "800 750"; do
        resize $wh
        shot "${wh/ /x}"
        expect_scaled "${wh/ /x}" $wh
    done

    # Options at its place in 1200 x 900, then the window-mode switch: full screen and back.
    resize 1200 900
    point 400 377
    xdotool click 1
    point 780 580
    shot options
    local d
    d=$(rmse "$SHOTS/resize-$tag-1200x900.png" "$SHOTS/resize-$tag-options.png")
    echo "$tag: the settings window over the menu changed it by RMSE $d"
    below 0.05 "$d" || fail "a click on Options at its scaled place did not open the settings window"
    point 502 444
    xdotool click 1
    sized 1600x1200 || fail "the window-mode switch did not go full screen (the window is $(size))"
    point 600 500 # the pointer moves on as a player's would
    point 502 444
    xdotool click 1
    sized 1200x900 || fail "back from full screen the window is $(size), not its last 1200x900"
    echo "$tag: full screen and back to 1200x900"
    xdotool key --window "$window" Escape
    sleep 1

    if [ -z "${2:-}" ]; then
        maximise
        read -r w h _ < <(inside)
        point 780 580
        shot maximised
        expect_scaled maximised "$w" "$h"
        wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
        sized 1200x900 || fail "the window came back from maximised at $(size), not 1200x900"
    fi

    # Quit at its place in 640 x 480.
    resize 640 480
    point 400 497
    xdotool click 1
    leave
    grep -q 'windowWidth=640\.' "$options" && grep -q 'windowHeight=480\.' "$options" &&
        grep -q 'ekran=0\.' "$options" || { cat "$options"; fail "the window's last size was not stored"; }

    start
    sized 640x480 || fail "the next start opened the window at $(size), not its last 640x480"
    if [ -z "${2:-}" ]; then
        # Left maximised, the window starts maximised, and gives back its own size when restored.
        maximise
        leave
        grep -q 'windowMaximised=1\.' "$options" && grep -q 'windowWidth=640\.' "$options" ||
            { cat "$options"; fail "a maximised window was not stored as one of 640x480"; }
        start
        xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_HORZ' ||
            fail "the next start did not maximise the window ($(xprop -id "$window" _NET_WM_STATE))"
        wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
        sized 640x480 || fail "restored, the window is $(size), not its own 640x480"
        leave
    fi
    echo "PASS: $tag"
}

run chosen
run opengl opengl
kill "$wm" 2>/dev/null
echo "PASS"
SCRIPT
