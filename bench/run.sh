#!/usr/bin/env bash
# Runs every benchmark of a release build and prints the figures.
#   bench/run.sh BUILD_DIR
set -euo pipefail
build=$1

echo "== core: Google Benchmark, median of 5 repetitions =="
"$build/bench/core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_filter='.*' 2>/dev/null | grep -E '^(BM_|Benchmark|-)' | grep -v -E '_(mean|stddev|cv) '

echo
echo "== solver: 1,000 seeded random boards a size, on one core =="
taskset -c 0 "$build/bench/solver_bench" 1000

echo
echo "== shortest answers and work budgets: 1,000 seeded boards a size, every core =="
"$build/bench/shortest_bench" 1000 "$(nproc)"

echo
echo "== the other kinds of game: 100 seeded shuffles a kind, on one core (bench/variant_bench.cpp) =="
taskset -c 0 "$build/bench/variant_bench" 100

echo
echo "== quillamor --generate 1000 a preset, the whole process, median of 5 =="
for kind in 3x3r 3x3o 4x4o 4x4b3 5x5b3 6x6b4; do
    for run in 1 2 3 4 5; do
        start=$(date +%s%N)
        "$build/app/quillamor" --generate 1000 "$kind" >/dev/null
        echo $((($(date +%s%N) - start) / 1000000))
    done | sort -n | sed -n 3p | sed "s/^/  $kind: /; s/$/ ms/"
done

echo
echo "== window: shown on an X server (Xvfb), medians =="
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
xvfb-run -a -s '-screen 0 1024x768x24' "$build/bench/window_bench" 2> >(grep -v XDG_RUNTIME_DIR >&2)

echo
echo "== start to first mapped window on one Xvfb, against Debian's sgt-twiddle when installed (bench/startup_bench.cpp) =="
# Settings and kept game of no player's; each start as a player's second one.
fresh=$(mktemp -d)
programs=("$build/app/quillamor")
[ -x /usr/games/sgt-twiddle ] && programs+=(--- /usr/games/sgt-twiddle)
startup() {
    XDG_CONFIG_HOME=$fresh/config XDG_DATA_HOME=$fresh/data xvfb-run -a -s '-screen 0 1024x768x24' \
        "$build/bench/startup_bench" 21 "$@" 2> >(grep -v XDG_RUNTIME_DIR >&2)
}
echo "  without a session bus (Qt's accessibility bridge looks for one):"
startup "${programs[@]}"
echo "  with a session bus, as on a desktop:"
export -f startup
export build fresh
dbus-run-session -- bash -c 'startup "$@"' startup "${programs[@]}" 2> >(grep -v dbus-daemon >&2) |
    grep -v SpiRegistry
rm -rf "$fresh"

echo
echo "== the program idle, wake-ups of all its threads (bench/idle.sh) =="
"$(dirname "$0")/idle.sh" "$build/app/quillamor" x11 10 3
"$(dirname "$0")/idle.sh" "$build/app/quillamor" wayland 10 3
