#!/usr/bin/env bash
# Cross-builds the game and its core tests for 64-bit Windows against the
# cached Qt (building that first if need be) and packs the zip: the program
# with everything it needs beside it. Prints the zip's path last.
#   windows/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
qt=$(windows/build-qt.sh | tail -n 1)
build=build/windows
version=$(sed -n '1s/^quillamor (\([0-9.]*\)).*/\1/p' data/changelog)
name=quillamor-$version-windows-x86_64

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/windows/toolchain.cmake" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DQUILLAMOR_GTEST_SOURCE=/usr/src/googletest >/dev/null
fi
cmake --build "$build"

stage=$build/zip/$name
rm -rf "$build/zip"
mkdir -p "$stage/platforms" "$stage/styles"
x86_64-w64-mingw32-strip -o "$stage/quillamor.exe" "$build/app/quillamor.exe"
cp "$qt"/bin/Qt6Core.dll "$qt"/bin/Qt6Gui.dll "$qt"/bin/Qt6Widgets.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# Qt's own words (OK, Cancel, the file dialog) for the game's languages,
# where qt.conf's prefix puts Qt's translations.
mkdir -p "$stage/translations"
for ts in translations/quillamor_*.ts; do
    language=${ts#translations/quillamor_}
    language=${language%.ts}
    qm=/usr/share/qt6/translations/qtbase_$language.qm
    [ "$language" = en ] || cp "$qm" "$stage/translations/"
done
for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$stage/"
done
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# Qt looks for its plugins beside the program, not where it was built.
printf '[Paths]\nPrefix = .\n' >"$stage/qt.conf"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
sed 's/$/\r/' windows/readme.txt | sed "s/@VERSION@/$version/" >"$stage/README.txt"
(cd "$build/zip" && rm -f "../$name.zip" && zip -qr -X "../$name.zip" "$name")
echo "$PWD/$build/$name.zip"
