#!/usr/bin/env bash
# A storm seed must replay on a busy machine exactly as on an idle one:
# the storm's seeds run once alone, then three times side by side with
# every core kept busy, and every run must print the same line for every
# seed. Nothing here is timed; a slow machine only takes longer.
#   storm_replay.sh STORM_TESTS
set -euo pipefail
storm=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
busy=()
cleanup() {
    [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

seed_lines() {
    "$storm" --gtest_brief=1 >"$work/$1.out" 2>&1 || { cat "$work/$1.out" >&2; fail "the storm failed ($1)"; }
    grep '^seed ' "$work/$1.out" >"$work/$1.lines" || fail "the storm printed no seed line ($1)"
}

seed_lines alone
for _ in $(seq "$(nproc)"); do
    # Each loop ends with this script, even one killed before it could
    # stop them (a test run out of time).
    sh -c 'while kill -0 "$1" 2>/dev/null; do :; done' busy $$ &
    busy+=($!)
done
runs=()
for run in 1 2 3; do
    seed_lines "loaded-$run" &
    runs+=($!)
done
for pid in "${runs[@]}"; do
    wait "$pid"
done
kill "${busy[@]}"
busy=()

for run in 1 2 3; do
    diff -u "$work/alone.lines" "$work/loaded-$run.lines" >&2 ||
        fail "a seed took another road with every core busy (loaded run $run)"
done
echo "$(wc -l <"$work/alone.lines") seeds replayed alike alone and in three runs under load"
