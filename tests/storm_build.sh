#!/usr/bin/env bash
# Builds the storm in a build of its own, of another type than the tests'
# (the optimised build players get, beside the debug build the tests use).
#   storm_build.sh SOURCE_DIR BUILD_DIR BUILD_TYPE CXX_COMPILER
set -euo pipefail
source=$1 build=$2 type=$3 cxx=$4
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE="$type" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
fi
cmake --build "$build" --target storm_tests -j "$(nproc)"
