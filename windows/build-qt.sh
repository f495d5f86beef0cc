#!/usr/bin/env bash
# Builds Qt's base module for 64-bit Windows from Debian's own source
# package, once, into a cache outside the build tree; later runs find it
# there. Prints the install prefix on its last line.
#   windows/build-qt.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The host's Qt tools (moc, uic, rcc) build the cross Qt and the game, so
# the source is the very version they come from.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
upstream=${version%%+*}
cache=${QUILLAMOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillamor}
prefix=$cache/qt-$version-x86_64-w64-mingw32
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
work=$cache/qt-$version-work
rm -rf "$work/build" "$prefix"
mkdir -p "$work"

# A private apt setup that knows the source of every Debian archive this
# machine already uses: its own entries, with the type changed to
# deb-src. Nothing of the machine's apt setup is touched.
apt=$work/apt
mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
    sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" >"$apt/sources/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f" >"$apt/sources/$(basename "$f")"
done
shopt -u nullglob
options=(-o "Dir::Etc::SourceParts=$apt/sources" -o Dir::Etc::SourceList=/dev/null
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root)
source=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$upstream*" | head -n 1)
if [ -z "$source" ]; then
    apt-get "${options[@]}" update -qq
    (cd "$work" && apt-get "${options[@]}" source -qq "qt6-base=$version")
    source=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$upstream*" | head -n 1)
fi
[ -d "$source" ] || { echo "no qt6-base source unpacked in $work" >&2; exit 1; }

# What Debian's source lacks (the Wintab headers, the bundled SQLite) is
# turned off, and so is all the game does not use; direct2d stays on, as
# the Windows platform plugin needs it to link.
cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_direct2d=ON \
    -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF \
    -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
    >"$work/configure.log" || { tail -n 40 "$work/configure.log" >&2; exit 1; }
# Its progress goes to standard error: standard output says only where
# the result is.
cmake --build "$work/build" --parallel "$(nproc)" >&2
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
