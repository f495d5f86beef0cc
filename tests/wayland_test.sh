#!/usr/bin/env bash
# The game on a real Wayland compositor: a headless Weston of its own, with
# a private runtime folder and socket, so that runs go on side by side and
# never touch a user's session.
#   wayland_test.sh native SCALE BINARY    # a native toplevel, its pixels
#   wayland_test.sh no-compositor BINARY   # a socket nobody serves
set -u
mode=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"

work=$(mktemp -d)
runtime=$work/runtime
mkdir -m 0700 "$runtime"
trap 'stop_started; rm -rf "$work"' EXIT
socket=quillamor-test-$$

case "$mode" in
native)
    scale=$2
    program=$3
    # No fade-in, no dimming, no locking: the picture is what the game drew.
    printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'startup-animation=none' 'animation=none' \
        'close-animation=none' 'focus-animation=none' >"$work/weston.ini"
    XDG_RUNTIME_DIR=$runtime weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman \
        --debug --socket="$socket" --scale="$scale" --width=800 --height=600 >"$work/weston.log" 2>&1 &
    pids+=($!)
    within 10 test -S "$runtime/$socket" || fail "weston did not start: $(cat "$work/weston.log")"
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        "$program" 2>"$work/game.log" &
    pids+=($!)

    # The compositor's own view: one xdg toplevel, its title and app id.
    mapped() {
        XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket timeout 5 weston-debug scene-graph >"$work/scene" 2>/dev/null
        toplevel=$(grep "role xdg_toplevel" "$work/scene")
        [ -n "$toplevel" ] && grep -A3 "role xdg_toplevel" "$work/scene" | grep -q "opaque:"
    }
    within 10 mapped
    [ "$(grep -c "role xdg_toplevel" "$work/scene")" -eq 1 ] || fail "not one xdg toplevel: $(cat "$work/scene")"
    grep -q "top-level window 'Quillamor' of io.github.quillamor.Quillamor," <<<"$toplevel" ||
        fail "the toplevel is not 'Quillamor' of io.github.quillamor.Quillamor: $toplevel"
    echo "ok: one native xdg toplevel 'Quillamor' with app id io.github.quillamor.Quillamor"

    # Its opaque part is the client area, in the compositor's logical pixels.
    read -r x0 y0 x1 y1 < <(grep -A3 "role xdg_toplevel" "$work/scene" |
        sed -n 's/.*opaque: (\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p')
    [ "$((x1 - x0))x$((y1 - y0))" = 272x258 ] || fail "the client area is $((x1 - x0))x$((y1 - y0)), not 272x258"
    echo "ok: a 272 x 258 client area"

    (cd "$work" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter) ||
        fail "weston-screenshooter took no picture"
    shot=$(ls "$work"/wayland-screenshot-*.png | head -n 1)
    convert "$shot" -depth 8 "$work/shot.ppm"
    /usr/bin/python3 "$here/display_test.py" wayland "$work/shot.ppm" $((x0 * scale)) $((y0 * scale)) "$scale" ||
        fail "the picture at scale $scale"
    ;;
no-compositor)
    program=$2
    err=$(env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=no-such-socket \
        "$program" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "status $status, expected 1"
    [ "$(wc -l <<<"$err")" -eq 1 ] && [ -n "$err" ] || fail "expected one line, got: $err"
    echo "ok: one line and status 1: $err"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
