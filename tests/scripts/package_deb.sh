#!/usr/bin/env bash
# The Debian package of the Release build (the tree ./play and ./test build in build/release): it
# builds with scripts/package-deb.sh, holds the game, its data, desktop entry, icons, metadata, manual
# page, copyright and changelog, owned by root; it depends on the libraries the game links by their
# Debian names and on the font package its font links into; and lintian finds no error in it (its
# warnings and other remarks are printed).
# Arguments: <build dir> <source dir> <data dir>
set -uo pipefail
source=$2
release="$source/build/release"
id=io.github.tessaro.PuzzleGame

fail() {
    echo "FAIL: $*"
    exit 1
}
if [ ! -x "$release/tessaro" ] || [ ! -f "$release/data/MANIFEST.txt" ]; then
    echo "skipped: $release is not built (./play or scripts/setup.sh builds it)"
    exit 0
fi
for tool in dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh --test installs it)"
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
deb=$("$source/scripts/package-deb.sh" "$release" "$out") || fail "scripts/package-deb.sh failed"
[ -f "$deb" ] || fail "no package was made"
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "tessaro-puzzle-game" ] || fail "the package is called $(field Package)"
[ "$(field Section)" = "games" ] || fail "the section is $(field Section)"
depends=$(field Depends)
echo "Depends: $depends"
names=$(sed 's/([^)]*)//g; s/[,|]/\n/g' <<<"$depends" | awk '{ print $1 }')
for needed in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpng16-16 libjpeg62-turbo libfreetype6 libc6 \
    libstdc++6 fonts-comfortaa; do
    grep -qxF "$needed" <<<"$names" || fail "the package does not depend on $needed"
done

contents=$(dpkg-deb --contents "$deb")
for file in ./usr/games/tessaro ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/icons/hicolor/48x48/apps/$id.png \
    ./usr/share/man/man6/tessaro.6.gz ./usr/share/doc/tessaro-puzzle-game/copyright \
    ./usr/share/doc/tessaro-puzzle-game/changelog.gz ./usr/share/tessaro-puzzle-game/MANIFEST.txt \
    ./usr/share/tessaro-puzzle-game/gfx/puzzle/obr1.jpg; do
    grep -q " $file\( \|$\)" <<<"$contents" || fail "the package lacks $file"
done
grep -q ' ./usr/share/tessaro-puzzle-game/gfx/bluehigh.ttf -> ../../fonts/truetype/comfortaa/Comfortaa-Bold.ttf$' \
    <<<"$contents" || fail "the font is not the link to fonts-comfortaa's"
owners=$(awk '{ print $2 }' <<<"$contents" | sort -u)
[ "$owners" = "root/root" ] || fail "files are owned by $owners"
echo "PASS: the package's fields and files"

lintian --tag-display-limit 0 --display-info --fail-on error "$deb" >"$out/lintian.log" 2>&1
status=$?
echo "lintian:"
cat "$out/lintian.log"
[ "$status" -eq 0 ] || fail "lintian found errors"
echo "PASS: lintian finds no error"
