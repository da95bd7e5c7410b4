#!/bin/sh
# Cross-builds the Windows parts (automation client, raster graphics) and their tests with mingw-w64,
# libjpeg included, and runs them under Wine in a private, fresh prefix; prints CTest's summary.
# Usage: scripts/test-windows.sh [build dir]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/windows"}

sh "$root/scripts/build-jpeg-mingw.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-wine.cmake" >/dev/null
cmake --build "$build" -j2

export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
# Creating the prefix and starting its services here keeps each test from waiting for them.
wine cmd /c exit 0 >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure
wineserver -k || true
