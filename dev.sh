#!/usr/bin/env bash
# One entry for everything a developer does:
#   ./dev.sh run | web | web-serve [PORT] | test | asan | storm | memcheck | fuzz | bench | package | package-check | windows | windows-test
#   ./dev.sh lupdate: refresh the catalogues from the sources
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the game need, and no more.
RUN_PACKAGES=(g++ cmake make qt6-base-dev qt6-wayland fonts-liberation qt6-l10n-tools qt6-tools-dev)
# What the tests, the checks and the benchmarks need besides.
TEST_PACKAGES=(
    file libgtest-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool wmctrl matchbox-window-manager openbox imagemagick
    desktop-file-utils appstream man-db valgrind
    shared-mime-info xdg-utils libfile-mimeinfo-perl xclip
    dbus-daemon at-spi2-core python3-pyatspi orca weston
    fonts-noto-cjk qt6-translations-l10n
)
# What cross-building for Windows and testing that under Wine need.
WINDOWS_PACKAGES=(
    cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev-tools googletest zip qt6-translations-l10n
)
WINE_PACKAGES=(wine wine64 xvfb xauth x11-utils xdotool openbox imagemagick unzip icoutils file python3 fonts-liberation)
# What the fuzz targets need: Debian's clang with its libFuzzer and
# sanitizer runtimes, over the C++ library g++ brings.
FUZZ_PACKAGES=(cmake make g++ clang libclang-rt-14-dev)
# What building the page needs: the core in WebAssembly, and Node for the
# page's scripts; chromium runs the page's tests, and Orca listens to it
# in an X server of its own.
WEB_PACKAGES=(emscripten nodejs)
WEB_TEST_PACKAGES=(chromium g++ xvfb xauth xdotool wmctrl openbox dbus-daemon at-spi2-core orca)
# What building and checking the Debian package need besides.
PACKAGE_PACKAGES=(file dpkg-dev lintian devscripts)

ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    # Another install running beside this one (a second build, a package
    # manager) holds the lock for a while; wait for it rather than fail.
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}"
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

build_asan() {
    build build/asan -DCMAKE_BUILD_TYPE=Debug -DQUILLAMOR_SANITIZE=ON
}

# Runs a command with the sanitizer settings every sanitizer run shares.
sanitized() {
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$@"
}

# The package's build, made the way Debian builds its own: in games/ under
# /usr, with the flags dpkg-buildflags gives for full hardening, and the
# stack-clash protection beyond them where the compiler has it.
build_package() {
    local extra=()
    echo 'int main() { return 0; }' | g++ -x c++ -fstack-clash-protection -Werror -o /dev/null - 2>/dev/null &&
        extra+=(-fstack-clash-protection)
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) ${extra[*]}" \
        LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        build build/package -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr -DQUILLAMOR_BINDIR=games \
        -DQUILLAMOR_TESTS=OFF
}

# The page, in build/web: static files for any static host.
build_web() {
    ensure_packages "${WEB_PACKAGES[@]}"
    # Node from elsewhere brings its own npm; Debian's comes apart.
    command -v npm >/dev/null || ensure_packages npm
    if [ ! web/node_modules/.package-lock.json -nt web/package-lock.json ]; then
        (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
    fi
    # emscripten's optimiser needs Debian's acorn, which a Node from
    # elsewhere does not look for.
    export NODE_PATH=/usr/share/nodejs
    if [ ! -f build/web-core/CMakeCache.txt ]; then
        emcmake cmake -S web -B build/web-core
    fi
    cmake --build build/web-core -j "$(nproc)"
    (cd web && npx tsc -p .)
    node web/build.mjs build/web build/web-core
}

# The page's tests in Debian's chromium, with the desktop core's own reader
# and answers built natively beside them.
test_web() {
    ensure_packages "${WEB_TEST_PACKAGES[@]}"
    build_web
    mkdir -p build/web-test
    if [ ! build/web-test/native -nt web/tests/native.cpp ] || [ -n "$(find core -newer build/web-test/native)" ]; then
        g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Icore core/*.cpp core/solver/*.cpp web/tests/native.cpp -o build/web-test/native
    fi
    # The desktop program the tests hand the page's files to, when one is built.
    local program=build/debug/app/quillamor
    if [ -x "$program" ]; then
        export QUILLAMOR_PROGRAM=$PWD/$program
    fi
    (cd web && npx playwright test)
    tests/page_orca_test.sh build/web
    tests/page_orca_test.sh build/web de
}

run_tests() {
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
}

case "${1:-}" in
run)
    ensure_packages "${RUN_PACKAGES[@]}"
    build build/release -DCMAKE_BUILD_TYPE=Release -DQUILLAMOR_TESTS=OFF
    exec build/release/app/quillamor
    ;;
test)
    ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build build/debug -DCMAKE_BUILD_TYPE=Debug
    run_tests build/debug
    test_web
    ;;
web)
    build_web
    ;;
web-serve)
    build_web
    exec node web/serve.mjs build/web "${2:-8080}"
    ;;
web-test)
    test_web
    ;;
web-bench)
    # The page's figures in headless chromium: ./dev.sh web-bench [RUNS]
    ensure_packages "${WEB_TEST_PACKAGES[@]}"
    build_web
    node bench/web.mjs build/web "${2:-10}"
    # Lighthouse has a package of its own: the tests never need it.
    if [ ! bench/lighthouse/node_modules/.package-lock.json -nt bench/lighthouse/package-lock.json ]; then
        (cd bench/lighthouse && npm ci --no-audit --no-fund)
    fi
    node bench/lighthouse.mjs build/web
    ;;
asan)
    ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build_asan
    sanitized run_tests build/asan
    ;;
storm)
    # A long storm run on the sanitizer build: ./dev.sh storm [FIRST [LAST]]
    ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build_asan
    sanitized tests/storm_run.sh build/asan "${2:-1}" "${3:-1000}"
    ;;
memcheck)
    ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build build/debug -DCMAKE_BUILD_TYPE=Debug
    tests/memcheck.sh build/debug
    ;;
fuzz)
    # Every fuzz target on its corpus: ./dev.sh fuzz [RUNS], a long run by default.
    ensure_packages "${FUZZ_PACKAGES[@]}"
    if [ ! -f build/fuzz/CMakeCache.txt ]; then
        CXX=clang++ cmake -S fuzz -B build/fuzz
    fi
    cmake --build build/fuzz -j "$(nproc)"
    fuzz/run.sh build/fuzz "${2:-50000000}"
    ;;
bench)
    # sgt-puzzles: a peer of the same kind, whose start-up the game's is timed against.
    ensure_packages "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" libx11-dev sgt-puzzles
    build build/bench -DCMAKE_BUILD_TYPE=Release -DQUILLAMOR_TESTS=OFF -DQUILLAMOR_BENCH=ON
    bench/run.sh build/bench
    ;;
package)
    ensure_packages "${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    build_package
    (cd build/package && cpack -G DEB)
    ls "$PWD"/build/package/*.deb
    ;;
windows)
    # The zip for 64-bit Windows; the first run builds Qt for it (see windows/README.md).
    ensure_packages "${RUN_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
    windows/package.sh
    ;;
windows-test)
    ensure_packages "${RUN_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${WINE_PACKAGES[@]}"
    zip=$(windows/package.sh | tail -n 1)
    windows/test-wine.sh "$zip" build/windows/tests/core_tests.exe
    ;;
lupdate)
    ensure_packages qt6-l10n-tools
    translations/update.sh
    ;;
package-check)
    # What CI asks of the package: lintian and hardening-check find nothing.
    ensure_packages "${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    tests/package_check.sh build/package/quillamor_*.deb
    ;;
*)
    echo "usage: $0 run | web | web-serve [PORT] | web-test | web-bench [RUNS] | test | asan | storm [FIRST [LAST]] | memcheck | fuzz [RUNS] | bench | package | package-check | windows | windows-test | lupdate" >&2
    exit 2
    ;;
esac
