#!/usr/bin/env bash
# One entry for everything a developer does: ./dev.sh run | test | asan | storm | memcheck | bench | package
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
    g++ cmake make file dpkg-dev
    qt6-base-dev libgtest-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool wmctrl matchbox-window-manager imagemagick fonts-liberation
    desktop-file-utils appstream valgrind
)

ensure_packages() {
    local missing=() p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# build DIR [cmake options...]: configure once, then build incrementally.
build() {
    local dir=$1
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" "$@"
    fi
    cmake --build "$dir" -j "$(nproc)"
}

# Runs a command with the sanitizer settings every sanitizer run shares.
sanitized() {
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$@"
}

run_tests() {
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
}

case "${1:-}" in
run)
    ensure_packages
    build build/release -DCMAKE_BUILD_TYPE=Release -DQUILLAMOR_TESTS=OFF
    exec build/release/app/quillamor
    ;;
test)
    ensure_packages
    build build/debug -DCMAKE_BUILD_TYPE=Debug
    run_tests build/debug
    ;;
asan)
    ensure_packages
    build build/asan -DCMAKE_BUILD_TYPE=Debug -DQUILLAMOR_SANITIZE=ON
    sanitized run_tests build/asan
    ;;
storm)
    # A long storm run on the sanitizer build: ./dev.sh storm [FIRST [LAST]]
    ensure_packages
    build build/asan -DCMAKE_BUILD_TYPE=Debug -DQUILLAMOR_SANITIZE=ON
    sanitized tests/storm_run.sh build/asan "${2:-1}" "${3:-1000}"
    ;;
memcheck)
    ensure_packages
    build build/debug -DCMAKE_BUILD_TYPE=Debug
    tests/memcheck.sh build/debug
    ;;
bench)
    ensure_packages
    build build/bench -DCMAKE_BUILD_TYPE=Release -DQUILLAMOR_TESTS=OFF -DQUILLAMOR_BENCH=ON
    bench/run.sh build/bench
    ;;
package)
    ensure_packages
    build build/release -DCMAKE_BUILD_TYPE=Release -DQUILLAMOR_TESTS=OFF
    (cd build/release && cpack -G DEB)
    ls build/release/*.deb
    ;;
*)
    echo "usage: $0 run | test | asan | storm [FIRST [LAST]] | memcheck | bench | package" >&2
    exit 2
    ;;
esac
