#!/usr/bin/env bash
# Asks the desktop, as a file manager would, what a saved game is and what
# opens it, from the MIME database and desktop entries under DATA_DIR alone
# (a fresh prefix's share/, or /usr/share once the package is installed).
#   filetype_check.sh DATA_DIR APP_ID
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
data=$1
id=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# A private home and configuration and no desktop environment, so that
# xdg-mime reads the freedesktop database itself (through mimetype, from
# libfile-mimeinfo-perl; without it xdg-mime falls back to file(1), which
# knows nothing of the database) rather than asking a desktop.
on_the_desktop() {
    env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_DATA_DIRS="$data" \
        XDG_CONFIG_HOME="$home/.config" XDG_CONFIG_DIRS="$home/xdg" "$@"
}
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
