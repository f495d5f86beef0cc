#!/usr/bin/env bash
# Runs every fuzz target of a build on its committed corpus, the same way
# each time: a fixed seed, one process, a fixed number of inputs. New
# inputs the fuzzer keeps go to a scratch folder, never into the corpus;
# a crash leaves its input in the build folder and fails the run.
#   fuzz/run.sh BUILD_DIR RUNS
set -euo pipefail
build=$1
total=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for source in "$here"/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    mkdir -p "$work/$name" "$build/crashes"
    dict=()
    [ -f "$here/$name.dict" ] && dict=(-dict="$here/$name.dict")
    # A target whose inputs each run a search takes a share of the runs:
    # NAME.share holds the divisor.
    share=1
    [ -f "$here/$name.share" ] && share=$(cat "$here/$name.share")
    runs=$((total / share))
    echo "== $name: $runs inputs from seed 1 =="
    start=$(date +%s%N)
    # -max_len past the parser's length limit, so that the refusal is tried too.
    # Addresses decide where a run goes too: without their randomisation
    # and without reloading the corpus, a seed repeats its run.
    setarch "$(uname -m)" -R "$build/${name}_fuzz" -seed=1 -runs="$runs" -max_len=2048 -reload=0 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/crashes/$name-" "${dict[@]}" \
        "$work/$name" "$here/corpus/$name" 2>"$work/$name.log" || {
        tail -n 40 "$work/$name.log" >&2
        echo "FAIL: $name: the fuzzer found a crash; its input is in $build/crashes/" >&2
        exit 1
    }
    end=$(date +%s%N)
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+.*DONE)' "$work/$name.log" || true
    ms=$(((end - start) / 1000000))
    echo "$name: $runs inputs, $(find "$work/$name" -type f | wc -l) new ones kept, 0 crashes, $((ms / 1000)).$((ms % 1000 / 100)) s"
done
