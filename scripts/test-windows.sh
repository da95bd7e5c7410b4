#!/bin/sh
# Cross-builds the Windows program, its installer's contents and the test suite (the shared tests
# and the Windows ones) with mingw-w64, its libraries included, and runs them under Wine in a private,
# fresh prefix on a virtual display of its own; prints CTest's summary.
# Usage: scripts/test-windows.sh [build dir]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/windows"}

sh "$root/scripts/build-mingw-libs.sh"
# Release: the programs users get, and the installer test packs this tree without building another.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRELO_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-wine.cmake" >/dev/null
cmake --build "$build" -j2

export WINEPREFIX="$build/wineprefix"
# The black-box tests click at screen positions: no window manager, one screen of a known size.
displayNumber=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayNumber" >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -f "$displayNumber"' EXIT
for _ in $(seq 100); do [ -s "$displayNumber" ] && break; sleep 0.1; done
[ -s "$displayNumber" ] || { echo "test-windows.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$displayNumber")"
sh "$root/scripts/wine-prefix.sh" "$WINEPREFIX"
ctest --test-dir "$build" --output-on-failure
