#!/usr/bin/env bash
# The real program, from outside: without a display it says so in one line
# and exits 1; on a display its window appears and closing it ends the
# program cleanly.
#   program_test.sh no-display BINARY
#   program_test.sh close-window BINARY
set -u
mode=$1
program=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_one_line_and_status_1() {
    local what=$1
    shift
    local err status
    err=$("$@" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "$what: exit status $status, expected 1"
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$what: expected one line on stderr, got: $err"
    [ -n "$err" ] || fail "$what: nothing said on stderr"
    echo "ok: $what: $err"
}

case "$mode" in
no-display)
    expect_one_line_and_status_1 "no display at all" \
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
    expect_one_line_and_status_1 "a display nobody serves" \
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 "$program"
    ;;
close-window)
    # Runs itself again inside a fresh X server with a window manager.
    if [ -z "${QUILLAMOR_IN_XVFB:-}" ]; then
        QUILLAMOR_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 800x600x24' "$0" "$@"
    fi
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    matchbox-window-manager >/dev/null 2>&1 &
    wm=$!
    trap 'kill $wm 2>/dev/null' EXIT
    "$program" &
    app=$!
    window=$(timeout 20 xdotool search --sync --name '^Quillamor$' | head -n 1)
    [ -n "$window" ] || fail "no window titled Quillamor appeared"
    echo "ok: window $window titled $(xdotool getwindowname "$window")"
    sleep 1
    wmctrl -c Quillamor || fail "could not ask the window to close"
    for _ in $(seq 100); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app" 2>/dev/null && { kill "$app"; fail "the program did not end after its window closed"; }
    wait "$app"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after closing the window"
    echo "ok: closed cleanly"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
