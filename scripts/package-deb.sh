#!/usr/bin/env bash
# Builds the game's Debian package from a built tree: installs the tree under /usr into a staging
# folder (stripped; the game in /usr/games), adds what Debian asks of a package (copyright,
# changelog, compressed manual page, control file with the shared-library dependencies that
# dpkg-shlibdeps finds, md5sums), and packs it with dpkg-deb, owned by root. The game's font becomes
# a link to the same font in its own Debian package, which the game then depends on, as Debian wants
# of fonts.
#
#     scripts/package-deb.sh [BUILD_DIR [OUTPUT_DIR]]
#
# BUILD_DIR defaults to build/release (the tree ./play builds), OUTPUT_DIR to BUILD_DIR. Prints the
# path of the package. DEBFULLNAME and DEBEMAIL name another maintainer.
# Needs dpkg-dev (dpkg-shlibdeps) besides the build's own tools.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
out=${2:-$build}
package=tessaro-puzzle-game

cache="$build/CMakeCache.txt"
[ -f "$cache" ] || { echo "package-deb: $build is not a configured build tree" >&2; exit 1; }
setting() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }
if [ "$(setting TESSARO_SANITIZE)" = "ON" ]; then
    echo "package-deb: $build is built with sanitizers; package a Release tree (build/release)" >&2
    exit 1
fi
version=$(setting CMAKE_PROJECT_VERSION)
homepage=$(setting TESSARO_HOMEPAGE)
changelog_version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$root/dist/debian/changelog")
if [ "$version" != "$changelog_version" ]; then
    echo "package-deb: the game is version $version but dist/debian/changelog starts at $changelog_version" >&2
    exit 1
fi
arch=$(dpkg --print-architecture)
maintainer="${DEBFULLNAME:-Tessaro Puzzle Game developers} <${DEBEMAIL:-tessaro-puzzle-game@users.noreply.github.com}>"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
tree="$stage/$package"
DESTDIR="$tree" cmake --install "$build" --prefix /usr --strip >/dev/null

# Debian keeps games in /usr/games; from there the game finds its data in /usr/share as from bin/.
mkdir -p "$tree/usr/games"
mv "$tree/usr/bin/tessaro" "$tree/usr/games/tessaro"
rmdir "$tree/usr/bin"

doc="$tree/usr/share/doc/$package"
data="$tree/usr/share/$package"
# The licences go into Debian's copyright file; the font is the one of fonts-comfortaa.
rm -f "$doc/LICENSE" "$data/gfx/bluehigh-LICENSE.txt"
rm -f "$data/gfx/bluehigh.ttf"
ln -s ../../fonts/truetype/comfortaa/Comfortaa-Bold.ttf "$data/gfx/bluehigh.ttf"

# A licence's full text from the game's LICENSE, as a stand-alone licence paragraph of the copyright
# file: the lines under the heading $1 up to the heading $2 (or the end), without the copyright line,
# indented by a space, with blank lines as " .".
licence_paragraph() {
    echo "License: $3"
    awk -v from="$1" -v to="$2" '
        to != "" && $0 == to { exit }
        on && !/^-+$/ && !/^Copyright \(c\)/ { lines[++n] = $0 }
        $0 == from { on = 1 }
        END {
            first = 1; while (first <= n && lines[first] == "") first++
            last = n; while (last >= first && lines[last] == "") last--
            for (i = first; i <= last; i++) print (lines[i] == "" ? " ." : " " lines[i])
        }' "$root/LICENSE"
}
mit="MIT License"
ccby="Creative Commons Attribution 4.0 International (CC-BY-4.0)"
{
    sed "s|@HOMEPAGE@|$homepage|" "$root/dist/debian/copyright.in"
    licence_paragraph "$mit" "$ccby" MIT
    echo
    licence_paragraph "$ccby" "" CC-BY-4.0
} >"$doc/copyright"
gzip -9n -c "$root/dist/debian/changelog" >"$doc/changelog.gz"
gzip -9n "$tree/usr/share/man/man6/tessaro.6"

# The libraries the game links, by the Debian packages that hold them.
mkdir -p "$stage/debian"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$package" "$package" >"$stage/debian/control"
depends=$(cd "$stage" && dpkg-shlibdeps -O "$package/usr/games/tessaro" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || { echo "package-deb: dpkg-shlibdeps found no dependencies" >&2; exit 1; }
depends="$depends, fonts-comfortaa"

find "$tree" -type d -exec chmod 0755 {} +
find "$tree" -type f -exec chmod 0644 {} +
chmod 0755 "$tree/usr/games/tessaro"
mkdir -p "$tree/DEBIAN"
(cd "$tree" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$tree/DEBIAN/md5sums"
size=$(du -k -s --exclude=DEBIAN "$tree" | cut -f1)
sed -e "s|@VERSION@|$version|" -e "s|@ARCH@|$arch|" -e "s|@MAINTAINER@|$maintainer|" \
    -e "s|@SIZE@|$size|" -e "s|@DEPENDS@|$depends|" -e "s|@HOMEPAGE@|$homepage|" \
    "$root/dist/debian/control.in" >"$tree/DEBIAN/control"
chmod 0644 "$tree/DEBIAN/control" "$tree/DEBIAN/md5sums"

mkdir -p "$out"
deb="$(cd "$out" && pwd)/${package}_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$tree" "$deb" >/dev/null
echo "$deb"
