#!/usr/bin/env bash
# The Windows build under Wine, each run in a Wine prefix of its own: the
# core tests pass, and the game from the unpacked zip, on Xvfb with a
# window manager, shows its window, turns, minimises and ends on Alt+F4.
#   windows/test-wine.sh ZIP CORE_TESTS_EXE
set -u
zip=$(realpath "$1")
core_tests=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tests/lib.sh
source "$here/../tests/lib.sh"
in_fresh_xvfb 1024x768 "$@"
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono, no Gecko: the game needs neither, and Wine would ask for them.
export WINEDLLOVERRIDES="mscoree=d;mshtml=d"
trap 'stop_started; wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

start=$SECONDS
wine wineboot --init >/dev/null 2>&1 || fail "wineboot"
wineserver -w
# Windows' own Arial is not here; its metric twin is.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null 2>&1
# The machine's own folders out of Windows' sight: what the zip needs
# must be in it.
rm -f "$WINEPREFIX/dosdevices/z:"
echo "ok: a fresh Wine prefix in $((SECONDS - start)) s, with no drive for the build machine's files"

cp "$core_tests" "$WINEPREFIX/drive_c/core_tests.exe"
out=$(cd "$WINEPREFIX/drive_c" && wine 'C:\core_tests.exe' 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "the core tests under Wine: status $status: $(tail -n 20 <<<"$out")"
echo "ok: core tests under Wine: $(grep -E '^\[  PASSED  \]' <<<"$out")"

unzip -q "$zip" -d "$WINEPREFIX/drive_c"
game=$(find "$WINEPREFIX/drive_c" -maxdepth 2 -name quillamor.exe | head -n 1)
version=$(basename "$zip" | sed -n 's/^quillamor-\([0-9.]*\)-windows-x86_64\.zip$/\1/p')
file "$game" | grep -q 'PE32+ executable (GUI) x86-64' || fail "not a 64-bit GUI program: $(file "$game")"
resources=$(wrestool -l "$game")
grep -q 'type=group_icon' <<<"$resources" || fail "quillamor.exe has no icon"
grep -q 'type=version' <<<"$resources" || fail "quillamor.exe has no version information"
[ "$(strings -el -n 3 "$game" | grep -A1 -x ProductVersion | tail -n 1)" = "$version" ] ||
    fail "quillamor.exe does not carry version $version"
echo "ok: quillamor.exe is a 64-bit GUI program with its icon and version $version"
openbox >/dev/null 2>&1 &
pids+=($!)
(cd "$(dirname "$game")" && exec wine "C:\\$(basename "$(dirname "$game")")\\quillamor.exe") >"$work/game.log" 2>&1 &
app=$!
pids+=("$app")

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillamor$' | head -n 1)
[ -n "$window" ] || fail "no window titled Quillamor"
# The client area on the screen, inside the window manager's frame.
info=$(xwininfo -id "$window")
X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
[ "${WIDTH}x${HEIGHT}" = 272x258 ] || fail "the window is ${WIDTH}x${HEIGHT}, not 272x258"
echo "ok: a 272 x 258 window titled Quillamor"

shot() {
    import -window root -depth 8 "$work/$1.ppm"
}
board() {
    convert "$work/$1.ppm" -crop 89x89+$((X + 90))+$((Y + 90)) +repage ppm:- | md5sum
}
look() {
    /usr/bin/python3 "$here/../tests/display_test.py" "$1" "$work/$2.ppm" "$X" "$Y" 1 "$work/reference.ppm"
}
convert "$here/../tests/gui/data/window-3x3.png" -depth 8 "$work/reference.ppm"

painted() { shot before && look colours before >/dev/null; }
within 30 painted
look colours before || fail "the window does not look as designed"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key period
turned() { shot after && [ "$(board after)" != "$(board before)" ]; }
within 30 turned || fail "the full stop turned no numbers"
echo "ok: the full stop turned the numbers"

# The ordered board, turned once, puts a 1 where the face can be told.
ordered() {
    xdotool mousemove $((X + 200)) $((Y + 240)) click --repeat 2 --delay 60 1
    within 5 blank
}
blank() { shot ordered && look blank ordered >/dev/null; }
within 60 ordered || fail "the double-click on the time laid out no ordered board"
xdotool key period
one() { shot one && look one one >/dev/null; }
within 30 one
look one one || fail "the tiles are not in their bold sans face"

xdotool key Escape
hidden() { ! xdotool search --onlyvisible --name '^Quillamor$' >/dev/null 2>&1; }
within 10 hidden || fail "Escape did not minimise the window"
echo "ok: Escape minimised the window"

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowmap --sync "$window"
timeout 20 xdotool search --sync --onlyvisible --name '^Quillamor$' >/dev/null || fail "the window did not come back"
sleep 1
xdotool key alt+F4
wait_for_exit "$app" 20
status=$?
[ "$status" -eq 0 ] || fail "status $status after Alt+F4"
echo "ok: Alt+F4 ended the game with status 0"
