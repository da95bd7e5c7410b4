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

export WINEPREFIX="$build/wineprefix"
trap 'wineserver -k 2>/dev/null || true' EXIT
sh "$root/scripts/wine-prefix.sh" "$WINEPREFIX"
ctest --test-dir "$build" --output-on-failure
