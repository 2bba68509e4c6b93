#!/usr/bin/env bash
# Runs the real game (the Release build of ./play) in a real window under Xvfb and prints, as the
# median of several runs: launch to first real frame; in the main menu the processor time with the
# pointer still and with the pointer moving in circles, and the resident memory; on the 80-piece board
# the processor time while nothing moves but the clock, the resident memory, and the processor time
# while a rubber-band selection of 40 pieces is carried in circles; the memory in the menu again after
# leaving the board; and the windows mapped at launch. With the default renderer choice and with each
# renderer forced. Processor time is the whole process (all threads) read from /proc, so other work on
# the machine does not count against the game; repeat when the machine was busy.
#
#   bench/real_window.sh [build dir, default build/release] [runs, default 5]
#   BENCH_CONFIGS="default software" bench/real_window.sh    # only some of the configurations
#   BENCH_WINDOW=1200x900 bench/real_window.sh               # a window of that size, not 800 x 600
#   BENCH_SECONDS=10 bench/real_window.sh                    # each processor figure over 10 s (20)
#   BENCH_BOARD=0 bench/real_window.sh                       # the menu only
#   BENCH_AUDIO=dummy bench/real_window.sh                   # the music decoded and mixed (SDL's dummy
#                                                            # device); by default Xvfb has no sound
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-5}
configs=${BENCH_CONFIGS:-default software opengl}

for tool in xvfb-run xdotool xev; do
    command -v "$tool" >/dev/null || { echo "needs $tool (Debian: xvfb xdotool x11-utils)"; exit 1; }
done
[ -x "$build/tessaro" ] || { echo "no game at $build/tessaro: run ./play (or scripts/setup.sh) first"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at start"

window=${BENCH_WINDOW:-}
screen=1024x768
[ -n "$window" ] && screen=1600x1200
xvfb-run -a -s "-screen 0 ${screen}x24" bash -s "$build" "$runs" "$work" "$configs" "$window" \
    "${BENCH_SECONDS:-20}" "${BENCH_BOARD:-1}" "${BENCH_AUDIO:-}" <<'SCRIPT'
set -uo pipefail
build=$1 runs=$2 work=$3 configs=$4 size=$5 seconds=$6 board=$7 audio=$8
# A fixed seed: the same cut, the same scatter and the same tidy layout in every run, so the band
# below catches the same pieces.
export HOME="$work/home" TESSARO_DATA="$build/data" TESSARO_REPORT_FIRST_FRAME=1 TESSARO_SEED=7
[ -n "$audio" ] && export SDL_AUDIODRIVER="$audio"
mkdir -p "$HOME"
if [ -n "$size" ]; then
    # The window's size as the game keeps it between runs.
    mkdir -p "$HOME/Library/Preferences/.tessaroPuzzleGame/data"
    printf 'options{\n\tsound=0.5\n\tmusic=0.5\n\tekran=0\n\twindowWidth=%s\n\twindowHeight=%s\n}\n' \
        "${size%x*}" "${size#*x}" >"$HOME/Library/Preferences/.tessaroPuzzleGame/data/options.tsc"
    echo "window: $size"
fi
echo "each processor figure over $seconds s${audio:+, audio driver $audio}"
tick=$(getconf CLK_TCK)

nowNs() { date +%s%N; }
# Processor ticks of the whole process, all threads (user + system).
cpuTicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rssMiB() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# Percent of one core used by process $1 while "$@" (after the pid) runs.
cpuDuring() {
    local pid=$1
    shift
    local t0 c0 t1 c1
    t0=$(nowNs)
    c0=$(cpuTicks "$pid")
    "$@"
    c1=$(cpuTicks "$pid")
    t1=$(nowNs)
    awk -v c="$((c1 - c0))" -v t="$((t1 - t0))" -v hz="$tick" 'BEGIN { printf "%.2f", 100 * c / hz / (t / 1e9) }'
}

# Waits until half a second passes almost idle (the assets load, a puzzle is cut, a screen settles).
settle() {
    for _ in $(seq 1 60); do
        busy=$(cpuDuring "$1" sleep 0.5)
        awk -v b="$busy" 'BEGIN { exit !(b < 10) }' && break
    done
    sleep 0.5
}

stayStill() { sleep "$seconds"; }
# The pointer goes round a circle of radius 150 about the window's centre, 60 steps a second.
moveInCircles() {
    local args
    mapfile -t args < <(awk -v w="$window" -v n="$((seconds * 60))" 'BEGIN {
        for (i = 0; i < n; ++i) {
            a = i * 6.2831853 / 120
            printf "mousemove\n--window\n%s\n%d\n%d\nsleep\n0.0166\n", w, 400 + 150 * cos(a), 300 + 150 * sin(a)
        }
    }')
    xdotool "${args[@]}"
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for config in $configs; do
    case $config in
    default) envs=() ;;
    software) envs=(SDL_RENDER_DRIVER=software) ;;
    opengl) envs=(SDL_RENDER_DRIVER=opengl) ;;
    *) envs=("SDL_RENDER_DRIVER=$config") ;;
    esac
    : >"$work/$config.results"
    for run in $(seq 1 "$runs"); do
        log="$work/$config-$run.log"
        xev -root -event substructure >"$work/xev.log" 2>/dev/null &
        xevPid=$!
        sleep 0.3
        : >"$log"
        start=$(nowNs)
        # Lines, so that the trace of the band is in the log when it is read.
        env "${envs[@]}" stdbuf -oL "$build/tessaro" >"$log" 2>&1 &
        pid=$!
        first=""
        for _ in $(seq 1 1000); do
            first=$(sed -n 's/^first frame \([0-9]*\).*$/\1/p' "$log")
            [ -n "$first" ] && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.01
        done
        window=$(xdotool search --name '^Tessaro Puzzle Game$' 2>/dev/null | head -n 1)
        if [ -z "$first" ] || [ -z "$window" ]; then
            echo "run $run of $config: the game showed no frame"
            cat "$log"
            kill "$pid" 2>/dev/null
            kill "$xevPid" 2>/dev/null
            continue
        fi
        launchMs=$(awk -v a="$start" -v b="$first" 'BEGIN { printf "%.0f", (b - a) / 1e6 }')
        launchCpu=$(sed -n 's/^first frame [0-9]* cpu \([0-9]*\)$/\1/p' "$log")
        settle "$pid"
        xdotool mousemove --window "$window" 400 300
        sleep 1
        still=$(cpuDuring "$pid" stayStill)
        moving=$(cpuDuring "$pid" moveInCircles)
        rss=$(rssMiB "$pid")
        mapped=$(grep -c '^MapNotify' "$work/xev.log")
        renderer=$(sed -n 's/^renderer: //p' "$log" | head -n 1)
        boardStill=- boardRss=- carried=- carrying=- menuAfter=-
        if [ "$board" != 0 ]; then
            xdotool mousemove --window "$window" 400 335 click 1 # Play
            settle "$pid"
            xdotool mousemove --window "$window" 590 420 click 1 # the 80-piece picture
            settle "$pid"
            # Nothing moves but the clock; the pointer rests over the table.
            xdotool mousemove --window "$window" 400 300
            sleep 1
            boardStill=$(cpuDuring "$pid" stayStill)
            boardRss=$(rssMiB "$pid")
            # A band from the bottom-left corner (no piece is ever scattered that far left) to x = 491
            # catches 40 of the scattered pieces with this seed; they follow the pointer once it is let
            # go. The log says how many it caught.
            xdotool mousemove --window "$window" 10 592 mousedown 1
            for step in 1 2 3 4 5 6 7 8; do
                sleep 0.05
                xdotool mousemove --window "$window" $((10 + 481 * step / 8)) $((592 - 556 * step / 8))
            done
            sleep 0.2
            xdotool mouseup 1
            sleep 0.5
            carried=$(sed -n 's/^ZAZNACZONE : //p' "$log" | tail -n 1)
            carrying=$(cpuDuring "$pid" moveInCircles)
            xdotool key --window "$window" Escape # back to the menu
            settle "$pid"
            menuAfter=$(rssMiB "$pid")
        fi
        xdotool key --window "$window" Escape
        for _ in $(seq 1 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        kill "$xevPid" 2>/dev/null
        wait "$xevPid" 2>/dev/null
        echo "$config run $run: first frame ${launchMs} ms (processor ${launchCpu:--} ms); menu: still ${still} %, moving ${moving} %, ${rss} MiB; board: still ${boardStill} %, ${boardRss} MiB, carrying ${carried:-?} pieces ${carrying} %; menu after the board ${menuAfter} MiB; windows mapped ${mapped}; renderer: ${renderer:-?}"
        echo "$launchMs $still $moving $rss $mapped ${launchCpu:--} $boardStill $boardRss $carrying $menuAfter" >>"$work/$config.results"
    done
done

echo
echo "| renderer | launch to first real frame, ms (processor ms) | menu: CPU, pointer still, % of a core | menu: CPU, pointer moving, % | menu: resident memory, MiB | board (80 pieces), only the clock ticking: CPU, % | board: resident memory, MiB | board: carrying 40 pieces in circles: CPU, % | menu after the board: memory, MiB | windows mapped |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for config in $configs; do
    r="$work/$config.results"
    col() { cut -d' ' -f"$1" "$r" | grep -v -- '^-$' | median; }
    printf "| %s | %s (%s) | %s | %s | %s | %s | %s | %s | %s | %s |\n" "$config" "$(col 1)" "$(col 6)" \
        "$(col 2)" "$(col 3)" "$(col 4)" "$(col 7)" "$(col 8)" "$(col 9)" "$(col 10)" "$(col 5)"
done
SCRIPT
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
