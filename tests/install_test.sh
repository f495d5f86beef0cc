#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that every file lands
# where the XDG and hicolor icon theme rules look for it, and that a desktop
# using that prefix alone knows a saved game and opens it with the game.
#   install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/quillamor" ] || fail "no executable bin/quillamor"
"$prefix/bin/quillamor" --version >/dev/null || fail "the installed program does not answer --version"
for gz in share/man/man6/quillamor.6.gz share/doc/quillamor/changelog.gz; do
    gzip -t "$prefix/$gz" || fail "$gz is no gzip file"
done

desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no desktop entry $desktop"
desktop-file-validate "$desktop"
grep -qx "Exec=quillamor %f" "$desktop" || fail "the desktop entry does not start quillamor with a file"
grep -qx "MimeType=application/x-quillamor;" "$desktop" || fail "the desktop entry does not open saved games"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $metainfo"
appstreamcli validate --no-net --strict "$metainfo" >/dev/null
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $id.desktop"

for size in 16 32 48 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}px icon $icon"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not a $size x $size PNG"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
[ -f "$svg" ] || fail "no scalable icon $svg"
grep -q "<svg" "$svg" || fail "$svg is not an SVG"

# Nothing but these files, so a package holds no stray build output.
expected=$(printf '%s\n' bin/quillamor "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    share/man/man6/quillamor.6.gz share/doc/quillamor/copyright share/doc/quillamor/changelog.gz \
    "share/icons/hicolor/16x16/apps/$id.png" "share/icons/hicolor/32x32/apps/$id.png" \
    "share/icons/hicolor/48x48/apps/$id.png" "share/icons/hicolor/256x256/apps/$id.png" \
    "share/icons/hicolor/scalable/apps/$id.svg" "share/mime/packages/$id.xml" | sort)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$expected" = "$actual" ] || fail "installed files differ: $(diff <(echo "$expected") <(echo "$actual") || true)"
echo "ok: $(echo "$actual" | wc -l) files in place under a fresh prefix"

# A session that sees this prefix alone: a private home and configuration,
# no desktop environment, so that xdg-mime reads the freedesktop database
# itself (through mimetype, from libfile-mimeinfo-perl; without it xdg-mime
# falls back to file(1), which knows nothing of the database) rather than
# asking one.
on_the_desktop() {
    env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_DATA_DIRS="$prefix/share" \
        XDG_CONFIG_HOME="$home/.config" XDG_CONFIG_DIRS="$home/xdg" "$@"
}

# What the package's triggers do on a system: the prefix's MIME database
# and its cache of which application opens which type.
on_the_desktop update-mime-database "$prefix/share/mime"
on_the_desktop update-desktop-database "$prefix/share/applications"

filetype_is() {
    local type
    type=$(on_the_desktop xdg-mime query filetype "$1") || fail "xdg-mime cannot tell the type of $1"
    [ "$type" = "$2" ] || fail "$(basename "$1") is $type, not $2"
}
printf '%s\n' "quillamor-game 1" "id 3:2,1,3,4,5,6,7,8,9" "turns 1" "1 1 cw" "played 1" "moves 1" "seconds 4" \
    "solved no" >"$home/game.quillamor"
# A name that another type claims (game.txt) wins over the first line, as
# the freedesktop rules have it; the first line speaks for a file whose
# name says nothing.
cp "$home/game.quillamor" "$home/saved-game"
echo "a shopping list" >"$home/list"
echo "not a game" >"$home/list.quillamor"
filetype_is "$home/game.quillamor" application/x-quillamor
filetype_is "$home/saved-game" application/x-quillamor
filetype_is "$home/list.quillamor" application/x-quillamor
type=$(on_the_desktop xdg-mime query filetype "$home/list")
[ "$type" != application/x-quillamor ] || fail "any text file is taken for a saved game"
echo "ok: a saved game is application/x-quillamor by its name and by its first line"

default=$(on_the_desktop xdg-mime query default application/x-quillamor)
[ "$default" = "$id.desktop" ] || fail "saved games open with '$default', not $id.desktop"
echo "ok: saved games open with $id.desktop"
