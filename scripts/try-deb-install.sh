#!/usr/bin/env bash
# Installs the game's Debian package on this machine with apt, as a player would, checks what it put
# where, starts the installed game under xvfb-run from a folder without data until it shows its main
# menu (a screenshot is kept), leaves it with Escape, and removes the package again. It changes the
# machine, so it is not part of ./test: run it by hand, as root or with sudo.
#
#     scripts/try-deb-install.sh [PACKAGE.deb [SCREENSHOT.png]]
#
# Without a package it builds one from build/release (scripts/package-deb.sh). Needs apt, xvfb-run,
# xdotool and ImageMagick's import (scripts/setup.sh --test installs them).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
package=tessaro-puzzle-game
id=io.github.tessaro.PuzzleGame
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

work=$(mktemp -d)
installed=""
cleanup() {
    if [ -n "$installed" ]; then
        echo "== removing the package"
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q "$package" | tail -n 2
        if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            [ -e "/usr/share/$package" ] || [ -e /usr/games/tessaro ]; then
            echo "FAIL: the package is not wholly removed"
        else
            echo "removed: no /usr/games/tessaro, no /usr/share/$package"
        fi
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

deb=${1:-}
if [ -z "$deb" ]; then
    echo "== building the package from build/release"
    deb=$("$root/scripts/package-deb.sh" "$root/build/release" "$work")
fi
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
shot=${2:-$root/build/deb-installed-menu.png}
dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" &&
    fail "$package is installed already; remove it first (apt remove $package)"

echo "== apt install $deb"
installed=yes
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" | tail -n 4
dpkg-query -W -f='${Package} ${Version} ${Status}\n' "$package"

echo "== where dpkg put the files"
files() { dpkg -L "$package" | while read -r f; do [ -d "$f" ] || echo "$f"; done; }
files | grep -v "^/usr/share/$package/" | sort
echo "/usr/share/$package/: $(files | grep -c "^/usr/share/$package/") files of data"
[ -x /usr/games/tessaro ] || fail "/usr/games/tessaro is not there"
desktop-file-validate "/usr/share/applications/$id.desktop" && echo "desktop-file-validate: no remarks"
appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml"

echo "== the installed game under xvfb-run"
mkdir -p "$work/home" "$work/nowhere"
cd "$work/nowhere"
unset TESSARO_DATA SDL_VIDEODRIVER SDL_RENDER_DRIVER
HOME="$work/home" SDL_AUDIODRIVER=dummy TESSARO_REPORT_SCREENS=1 \
    xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$shot" <<'SCRIPT'
set -u
shot=$1
/usr/games/tessaro >"$HOME/game.log" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
    grep -q '^screen: menu$' "$HOME/game.log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q '^screen: menu$' "$HOME/game.log"; then
    cat "$HOME/game.log"
    echo "FAIL: the installed game did not reach its menu"
    kill "$pid" 2>/dev/null
    exit 1
fi
echo "the game's folder: $(readlink "/proc/$pid/cwd")"
window=$(xdotool search --name '^Tessaro Puzzle Game$' | head -n 1)
echo "its window: $(xwininfo -id "$window" | sed -n 's/^ *Width: /width /p; s/^ *Height: /height /p' | tr '\n' ' ')"
echo "its class: $(xprop -id "$window" WM_CLASS | sed 's/.*= //')"
sleep 2.5 # the buttons slide in
import -window root "$shot"
echo "screenshot: $shot"
for _ in $(seq 1 40); do
    kill -0 "$pid" 2>/dev/null || break
    xdotool key --window "$window" Escape 2>/dev/null
    sleep 0.5
done
wait "$pid"
status=$?
cat "$HOME/game.log"
echo "the game ended with status $status"
[ "$status" -eq 0 ]
SCRIPT
echo "PASS: installed with apt, the menu reached, the game left with status 0"
