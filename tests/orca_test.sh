#!/usr/bin/env bash
# The built game as a blind player hears it with Debian's own screen
# reader, in a world of its own: a fresh X server with openbox, a private
# D-Bus session with its own AT-SPI bus, and Orca with a home and settings
# of its own. Orca speaks to no synthesiser here; what it would say is in
# its debug file, which tests/orca_test.py reads after each real key press.
#   orca_test.sh BINARY [LANGUAGE]: the game in LANGUAGE (de), Orca in English
set -u
program=$1
language=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"
if [ -z "${QUILLAMOR_IN_SESSION:-}" ]; then
    start_xvfb 800x600
    QUILLAMOR_IN_SESSION=1 dbus-run-session -- "$0" "$@"
    status=$?
    stop_started
    exit "$status"
fi
# Qt's bridge is to turn itself on because a screen reader runs.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
work=$(mktemp -d)
private_home "$work"
orca=
# Orca first, while the game's clock still wakes it to finish its shutdown.
trap '[ -z "$orca" ] || end_within "$orca" 5; stop_started; rm -rf "$work"' EXIT

start_orca "$work"

LANGUAGE=${language:-en} "$program" 2>"$work/game.err" &
app=$!
pids+=("$app")
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillamor$' | head -n 1)
[ -n "$window" ] || fail "no window"
# As a player who finds the new window without the focus clicks into it.
xdotool windowactivate --sync "$window"
/usr/bin/python3 "$here/orca_test.py" "$log" "$window" $language
status=$?
echo "info: $(grep -c 'QSpiApplication::keyEventError' "$work/game.err") key events Orca answered too late" \
    "for Qt's bridge (QSpiApplication::keyEventError)"
[ "$status" -eq 0 ] || {
    echo "--- Orca's debug file: $log" >&2
    grep -n "SPEECH OUTPUT\|bad content\|KEYBOARD_EVENT\|ERROR\|Traceback" "$log" | tail -n 80 >&2
}
exit "$status"
