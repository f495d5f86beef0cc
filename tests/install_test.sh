#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that every file lands
# where the XDG and hicolor icon theme rules look for it, and that a desktop
# using that prefix alone knows a saved game and opens it with the game.
#   install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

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

# What the package's triggers do on a system: the prefix's MIME database
# and its cache of which application opens which type.
XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"
"$(dirname "$0")/filetype_check.sh" "$prefix/share" "$id"
