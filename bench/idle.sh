#!/usr/bin/env bash
# What the game costs while it waits: the built program started on a real
# display, left alone once its first game is set up, and the context
# switches of all its threads counted over an idle span (each one is a
# wake-up), with the CPU time they took.
#   bench/idle.sh PROGRAM x11|wayland [SECONDS [RUNS]]
set -uo pipefail
program=$1
platform=$2
seconds=${3:-10}
runs=${4:-3}

# Prints, per thread, its name and wake-ups over the span, then the total
# and the CPU time of the whole process.
measure() {
    local pid=$1 t total=0
    declare -A before
    for t in /proc/"$pid"/task/*; do
        before[$t]=$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status")
    done
    local ticks0 ticks1
    ticks0=$(awk '{ print $14 + $15 }' /proc/"$pid"/stat)
    sleep "$seconds"
    ticks1=$(awk '{ print $14 + $15 }' /proc/"$pid"/stat)
    for t in /proc/"$pid"/task/*; do
        local now
        now=$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status")
        echo "    thread $(cat "$t/comm"): $((now - ${before[$t]:-0}))"
        total=$((total + now - ${before[$t]:-0}))
    done
    echo "  $platform: $total wake-ups, $(((ticks1 - ticks0) * 1000 / $(getconf CLK_TCK))) ms CPU in $seconds idle seconds"
}

for ((i = 0; i < runs; ++i)); do
    case "$platform" in
    x11)
        xvfb-run -a -s '-screen 0 1024x768x24' env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
            platform="$platform" seconds="$seconds" bash -c "
            $(declare -f measure)
            \"$program\" 2>/dev/null & app=\$!
            sleep 4
            measure \$app
            kill \$app"
        ;;
    wayland)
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
        ;;
    esac
done
