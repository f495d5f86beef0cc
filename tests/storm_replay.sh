#!/usr/bin/env bash
# A storm seed must replay on a busy machine exactly as on an idle one, and
# alike in every build: for each storm program given, the storm's seeds run
# once alone, then three times side by side with every core kept busy, and
# every run of every program must print the same line for every seed.
# Nothing here is timed; a slow machine only takes longer.
#   storm_replay.sh STORM_TESTS...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
busy=()
stop_busy() {
    [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true
    busy=()
}
trap 'stop_busy; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# seed_lines STORM NAME: the seed lines of one run of STORM in NAME.lines.
seed_lines() {
    "$1" --gtest_brief=1 >"$work/$2.out" 2>&1 || { cat "$work/$2.out" >&2; fail "the storm failed ($2)"; }
    grep '^seed ' "$work/$2.out" >"$work/$2.lines" || fail "the storm printed no seed line ($2)"
}

[ $# -gt 0 ] || fail "usage: storm_replay.sh STORM_TESTS..."
build=0
for storm in "$@"; do
    build=$((build + 1))
    seed_lines "$storm" "$build-alone"
    for _ in $(seq "$(nproc)"); do
        # Each loop ends with this script, even one killed before it could
        # stop them (a test run out of time).
        sh -c 'while kill -0 "$1" 2>/dev/null; do :; done' busy $$ &
        busy+=($!)
    done
    runs=()
    for run in 1 2 3; do
        seed_lines "$storm" "$build-loaded-$run" &
        runs+=($!)
    done
    for pid in "${runs[@]}"; do
        wait "$pid"
    done
    stop_busy
    for run in alone loaded-1 loaded-2 loaded-3; do
        diff -u "$work/1-alone.lines" "$work/$build-$run.lines" >&2 ||
            fail "a seed took another road: $storm, run $run, against the first program's run alone"
    done
    echo "$storm: $(wc -l <"$work/$build-alone.lines") seeds replayed alike alone and in three runs under load"
done
