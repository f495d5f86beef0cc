#!/usr/bin/env bash
# What the game costs while it waits: the built program started on a real
# display, left alone after its first game, and the context switches of
# all its threads counted over an idle span (each one is a wake-up).
#   bench/idle.sh PROGRAM x11|wayland [SECONDS [RUNS]]
set -uo pipefail
program=$1
platform=$2
seconds=${3:-10}
runs=${4:-3}

# One line per thread: its name and its switches over the span.
measure() {
    local pid=$1 t
    declare -A before
    for t in /proc/"$pid"/task/*; do
        before[$t]=$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status")
    done
    sleep "$seconds"
    local total=0
    for t in /proc/"$pid"/task/*; do
        local now name
        now=$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status")
        name=$(cat "$t/comm")
        echo "  thread $name: $((now - ${before[$t]:-0}))"
        total=$((total + now - ${before[$t]:-0}))
    done
    echo "  all threads: $total wake-ups in $seconds s"
}

case "$platform" in
x11)
    for ((i = 0; i < runs; ++i)); do
        xvfb-run -a -s '-screen 0 1024x768x24' env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash -c "
            $(declare -f measure)
            seconds=$seconds
            \"$program\" 2>/dev/null & app=\$!
            sleep 4
            measure \$app
            kill \$app"
    done
    ;;
wayland)
    for ((i = 0; i < runs; ++i)); do
        runtime=$(mktemp -d)
        chmod 700 "$runtime"
        socket=quillamor-idle-$$-$i
        XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket="$socket" \
            >/dev/null 2>&1 &
        weston=$!
        for _ in $(seq 50); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
        env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
            "$program" 2>/dev/null &
        app=$!
        sleep 4
        measure "$app"
        kill "$app" "$weston"
        wait "$app" "$weston" 2>/dev/null
        rm -rf "$runtime"
    done
    ;;
esac
