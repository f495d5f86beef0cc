#!/usr/bin/env bash
# The built game read as a screen reader reads it, in a world of its own:
# a fresh X server with a window manager, a private D-Bus session and its
# own AT-SPI bus; the reading is done by tests/a11y_test.py with pyatspi.
#   a11y_test.sh BINARY
set -u
program=$1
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
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'stop_started; rm -rf "$XDG_RUNTIME_DIR"' EXIT

matchbox-window-manager >/dev/null 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
# Qt's bridge, on without a screen reader running.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
app=$!
pids+=("$app")
timeout 20 xdotool search --sync --onlyvisible --name '^Quillamor$' >/dev/null || fail "no window"
# Debian's pyatspi belongs to Debian's Python, whatever comes first on PATH.
/usr/bin/python3 "$here/a11y_test.py" "$app"
