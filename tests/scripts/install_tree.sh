#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR, under a prefix other than the configured one: every file
# in its standard place and nothing elsewhere; the desktop entry and the AppStream metadata validate
# and name the same id, icon and program; every icon has its size and the scalable one draws what the
# PNGs show. Then the installed game, started without a display from a folder that holds no data and
# without TESSARO_DATA, must find its data in the installed share folder, reach its main menu, and end
# with status 0 when the session asks it to (SIGTERM, as at logout).
# Arguments: <build dir> <source dir> <data dir>
set -uo pipefail
build=$1
id=io.github.tessaro.PuzzleGame

fail() {
    echo "FAIL: $*"
    exit 1
}
for tool in desktop-file-validate appstreamcli identify; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh --test installs it)"
done

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
pid=""
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /opt/tessaro >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
prefix="$stage/opt/tessaro"

# Where each file belongs.
expected=(
    bin/tessaro
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man6/tessaro.6
    share/doc/tessaro-puzzle-game/LICENSE
    share/tessaro-puzzle-game/MANIFEST.txt
    share/tessaro-puzzle-game/gfx/bluehigh.ttf
    share/tessaro-puzzle-game/gfx/bluehigh-LICENSE.txt
)
sizes=(16 32 48 64 128 256)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/tessaro" ] || fail "bin/tessaro is not executable"
outside=$(cd "$stage" && find . -type f ! -path "./opt/tessaro/*")
[ -z "$outside" ] || fail "installed outside the prefix: $outside"
# The data tree whole: every file its manifest lists.
while IFS=$'\t' read -r path _; do
    [ -f "$prefix/share/tessaro-puzzle-game/$path" ] || fail "the data tree lacks $path"
done < <(grep -v '^#' "$prefix/share/tessaro-puzzle-game/MANIFEST.txt")
echo "PASS: $(cd "$stage" && find . -type f | wc -l) files in their places"

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Icon)" = "$id" ] || fail "the desktop entry's icon is not $id"
[ "$(entry Exec)" = "tessaro %F" ] || fail "the desktop entry does not start tessaro with the files opened"
[ "$(entry MimeType)" = "image/jpeg;image/png;" ] || fail "the desktop entry opens $(entry MimeType)"
[ "$(entry Terminal)" = "false" ] || fail "the desktop entry asks for a terminal"
[ "$(entry Categories)" = "Game;LogicGame;" ] || fail "the categories are $(entry Categories)"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metadata has no OARS content rating"
[ "$(grep -c '<caption>' "$metainfo")" -ge 4 ] || fail "the screenshots have no captions"
echo "PASS: the desktop entry and the metadata validate"

icons="$prefix/share/icons/hicolor"
for size in "${sizes[@]}"; do
    [ "$(identify -format '%wx%h' "$icons/${size}x${size}/apps/$id.png")" = "${size}x${size}" ] ||
        fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$icons/${size}x${size}/apps/$id.png")"
done
if command -v rsvg-convert >/dev/null && command -v compare >/dev/null; then
    rsvg-convert -w 256 -h 256 "$icons/scalable/apps/$id.svg" -o "$work/svg.png" || fail "the SVG icon does not draw"
    difference=$(compare -metric RMSE "$icons/256x256/apps/$id.png" "$work/svg.png" null: 2>&1 |
        sed 's/.*(\(.*\))/\1/')
    echo "scalable icon against the 256 px one: RMSE $difference"
    awk -v d="$difference" 'BEGIN { exit !(d < 0.01) }' || fail "the SVG icon is not the drawing of the PNG icons"
else
    echo "the SVG icon is not drawn: rsvg-convert or ImageMagick is missing"
fi
echo "PASS: the icons"

# The installed game, from a folder without data, finds its own.
nowhere="$work/nowhere"
home="$work/home"
mkdir -p "$nowhere" "$home"
cd "$nowhere" || fail "cannot enter $nowhere"
unset TESSARO_DATA
HOME="$home" SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    TESSARO_REPORT_SCREENS=1 ASAN_OPTIONS=detect_leaks=0 \
    "$prefix/bin/tessaro" >"$work/game.log" 2>&1 &
pid=$!
for _ in $(seq 1 600); do
    grep -q '^screen: menu$' "$work/game.log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
grep -q '^screen: menu$' "$work/game.log" || { cat "$work/game.log"; fail "the installed game did not reach its menu"; }
data=$(readlink "/proc/$pid/cwd")
[ "$data" = "$prefix/share/tessaro-puzzle-game" ] || fail "the game took its data from $data"
kill -TERM "$pid"
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game did not end on SIGTERM"
wait "$pid"
status=$?
pid=""
cat "$work/game.log"
[ "$status" -eq 0 ] || fail "the game ended with status $status"
[ -f "$home/Library/Preferences/.tessaroPuzzleGame/data/options.tsc" ] || fail "no settings were stored"
echo "PASS: the installed game found $data, reached its menu and ended with status 0"
