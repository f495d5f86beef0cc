#!/usr/bin/env bash
# A long storm run: storm_tests over the seeds FIRST..LAST, split over every
# core. Prints each seed's summary line in seed order, the replay line of
# every seed that failed, and the totals; exits 1 if any seed failed.
# usage: storm_run.sh BUILD_DIR [FIRST [LAST]]
set -euo pipefail

build=$1
first=${2:-1}
last=${3:-1000}
bin=$(realpath "$build/tests/storm_tests")
# The storms read the source texts, whatever the desktop speaks.
export LANGUAGE=en
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs the seeds FROM..TO in one process; a seed that takes the process
# down is noted, and the rest of the range goes on in a fresh one.
run_range() {
    local from=$1 to=$2 log
    while [ "$from" -le "$to" ]; do
        log="$out/$from.log"
        QUILLAMOR_STORM_SEEDS="$from-$to" "$bin" --gtest_brief=1 >"$log" 2>&1 || true
        local done_to
        done_to=$(sed -n 's/^seed \([0-9]*\):.*/\1/p' "$log" | tail -n 1)
        if [ "${done_to:-$((from - 1))}" -ge "$to" ]; then
            return
        fi
        local crashed=$((${done_to:-$((from - 1))} + 1))
        echo "seed $crashed: ended the process" >>"$log"
        from=$((crashed + 1))
    done
}
export -f run_range
export bin out

jobs=$(nproc)
chunk=$(((last - first + 1 + jobs * 4 - 1) / (jobs * 4)))
start=$(date +%s)
for ((a = first; a <= last; a += chunk)); do
    b=$((a + chunk - 1))
    [ "$b" -gt "$last" ] && b=$last
    echo "$a $b"
done | xargs -P "$jobs" -n 2 bash -c 'run_range "$0" "$1"'
seconds=$(($(date +%s) - start))

cat "$out"/*.log | grep '^seed ' | sort -n -k2 -t' ' || true
echo
failures=$(cat "$out"/*.log | grep -c -e '^replay this seed' -e 'ended the process$' || true)
cat "$out"/*.log | grep -e '^replay this seed' || true
seeds=$(cat "$out"/*.log | grep -c '^seed [0-9]*: [0-9]* events' || true)
events=$(cat "$out"/*.log | sed -n 's/^seed [0-9]*: \([0-9]*\) events.*/\1/p' | awk '{ s += $1 } END { print s + 0 }')
echo "storm run: seeds $first-$last, $seeds finished, $events events, $failures failed, ${seconds} s on $jobs cores"
[ "$failures" -eq 0 ] && [ "$seeds" -eq $((last - first + 1)) ]
