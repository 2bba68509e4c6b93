# Sourced first (with the script's own arguments) by the scripts that drive the game in a real window
# under Xvfb. Their arguments are <build dir> <source dir> <data dir>: this sets build, source and
# data, and game, the Release build that ./play starts (or the build dir's own).
build=$1
source=$2
data=$3
game="$source/build/release/tessaro"
[ -x "$game" ] || game="$build/tessaro"

# Ends the script as skipped when one of the tools is not installed.
skip_without() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "skipped: $tool is not installed"
            exit 0
        fi
    done
}

# A home of the script's own, removed at its end, and the folder its screenshots go to
# (<build>/test-frames); exported with the data tree as HOME, SHOTS and TESSARO_DATA. System graphics
# libraries keep allocations until exit, so leaks are not checked here (the unit tests do).
own_home() {
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    shots="$build/test-frames"
    mkdir -p "$shots"
    export HOME="$home" TESSARO_DATA="$data" SHOTS="$shots" ASAN_OPTIONS=detect_leaks=0
}
