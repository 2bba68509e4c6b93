#!/usr/bin/env bash
# Starts the real game from a shell as a player would: --help and --version answer and exit 0, an
# unknown option prints the usage on stderr and exits 2, picture files named on the command line are
# accepted, and with no display to show the window on the game says so and exits 1 at once instead of
# running unseen on an off-screen driver.
# Arguments: <build dir> <source dir> <data dir>
set -uo pipefail
build=$1
source=$2
data=$3
game="$build/tessaro"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" TESSARO_DATA="$data" SDL_AUDIODRIVER=dummy
unset SDL_RENDER_DRIVER
# System libraries (D-Bus, probed for a display) keep allocations until exit; leaks are checked by
# the unit tests.
export ASAN_OPTIONS=detect_leaks=0

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect <what> <status> <text on stdout or ""> <text on stderr or ""> -- <command...>
expect() {
    local what=$1 status=$2 out=$3 err=$4
    shift 5
    timeout 60 "$@" >"$home/out" 2>"$home/err"
    local got=$?
    [[ $got == "$status" ]] || fail "$what: exit status $got, expected $status ($(head -c 300 "$home/err"))"
    [[ -z $out ]] || grep -qF -- "$out" "$home/out" || fail "$what: stdout lacks '$out': $(head -c 300 "$home/out")"
    [[ -z $err ]] || grep -qF -- "$err" "$home/err" || fail "$what: stderr lacks '$err': $(head -c 300 "$home/err")"
}

version=$(sed -n 's/^project(.* VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
[[ -n $version ]] || fail "no version in CMakeLists.txt"

expect "--help" 0 "Usage:" "" -- "$game" --help
expect "-h" 0 "--version" "" -- "$game" -h
expect "--version" 0 "Tessaro Puzzle Game $version" "" -- "$game" --version
expect "unknown option" 2 "" "unknown option --fullscreen" -- "$game" --fullscreen
expect "usage after an unknown option" 2 "" "Usage:" -- "$game" picture.jpg -x
[[ -s $home/out ]] && fail "an unknown option printed on stdout"

no_display="There is no display to show the game's window on"
expect "no DISPLAY" 1 "" "$no_display: DISPLAY is not set" -- \
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
# A display number with no X server behind it.
free=90
while [[ -e /tmp/.X11-unix/X$free ]]; do free=$((free + 1)); done
expect "a display that cannot be opened" 1 "" "$no_display: the display :$free cannot be opened" -- \
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$free" "$game"

# Pictures named on the command line (even one that looks like an option after "--") are accepted: the
# game runs until it is asked to stop.
SDL_VIDEODRIVER=dummy "$game" one.jpg -- --two.png >"$home/out" 2>"$home/err" &
pid=$!
for _ in $(seq 1 300); do
    grep -q "^renderer:" "$home/out" 2>/dev/null && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
sleep 1
if kill -0 $pid 2>/dev/null; then
    kill -TERM $pid # SDL turns it into a request to quit
    wait $pid
    status=$?
    [[ $status == 0 ]] || fail "with pictures named: exit status $status after SIGTERM"
else
    wait $pid
    fail "with pictures named the game stopped by itself: $(head -c 300 "$home/err")"
fi

if ((failures)); then
    exit 1
fi
echo "all start-up answers as expected"
