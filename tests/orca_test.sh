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
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$work/orca"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
orca=
# Orca first, while the game's clock still wakes it to finish its shutdown.
trap '[ -z "$orca" ] || end_within "$orca" 5; stop_started; rm -rf "$work"' EXIT

openbox >/dev/null 2>&1 &
pids+=($!)
# A window mapped before openbox manages the screen is never managed.
within 30 wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

# Orca's defaults but for two: no speech server, since its debug file is the
# listener, and no braille display to look for.
cat >"$work/orca/user-settings.conf" <<'JSON'
{"general": {"speechServerFactory": "", "enableBraille": false},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
JSON
log=$work/orca.log
/usr/bin/python3 "$here/orca_private.py" --debug-file="$log" --user-prefs="$work/orca" >"$work/orca.out" 2>&1 &
orca=$!
orca_on() { grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null; }
within 60 orca_on || fail "Orca did not start: $(cat "$work/orca.out")"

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
