#!/usr/bin/env bash
# Idle CPU of the Windows program under Wine against the same backend's bare window with an empty
# 50 Hz timer, measured one after the other in one run on a virtual display, each with its
# wineserver, as percentages of one core. Builds both optimised in build/windows-bench.
# Usage: bench/idle_cpu_wine.sh [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
build=$root/build/windows-bench

bash "$root/scripts/install-deps.sh" test
sh "$root/scripts/build-mingw-libs.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRELO_TESTS=OFF -DTAVRELO_BENCH=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-wine.cmake" >/dev/null
cmake --build "$build" -j2 --target TavreloPrint bare_window

export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
displayNumber=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayNumber" >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -f "$displayNumber"' EXIT
while [ ! -s "$displayNumber" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$displayNumber")"
sh "$root/scripts/wine-prefix.sh" "$WINEPREFIX"

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The wineserver of this prefix: others may be running for other prefixes.
prefixServer() {
  local pid
  for pid in $(pgrep -x 'wineserver(64)?'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && { echo "$pid"; return; }
  done
  return 1
}
# Prints the program's and the wineserver's CPU over the measured seconds, in % of one core.
measure() {
  "$@" >/dev/null 2>&1 &
  local program=$! server
  sleep 4  # start-up and the first frames are not idle time
  server=$(prefixServer)
  local programBefore serverBefore programAfter serverAfter
  programBefore=$(ticks "$program") serverBefore=$(ticks "$server")
  sleep "$seconds"
  programAfter=$(ticks "$program") serverAfter=$(ticks "$server")
  kill "$program"
  wait "$program" 2>/dev/null || true
  awk -v p=$((programAfter - programBefore)) -v s=$((serverAfter - serverBefore)) -v hz="$(getconf CLK_TCK)" \
    -v t="$seconds" 'BEGIN { printf "%.2f %.2f\n", 100 * p / hz / t, 100 * s / hz / t }'
}

read -r bareProgram bareServer < <(cd "$root" && measure wine "$build/bench/windows/bare_window.exe")
read -r program server < <(cd "$root" && measure wine "$build/app/TavreloPrint.exe")
awk -v bp="$bareProgram" -v bs="$bareServer" -v p="$program" -v s="$server" -v t="$seconds" 'BEGIN {
  printf "idle CPU over %d s, %% of one core (program + wineserver):\n", t
  printf "  bare window, empty 50 Hz timer: %5.2f + %5.2f = %5.2f\n", bp, bs, bp + bs
  printf "  TavreloPrint:                   %5.2f + %5.2f = %5.2f\n", p, s, p + s
  printf "  ratio %.2f (target at most 1.5)\n", (p + s) / (bp + bs)
}'
