#!/usr/bin/env bash
# Builds the benchmarks and the program optimised (preset "bench"), runs the benchmarks, then
# measures the idle program against a bare window under a virtual display. Extra arguments go to the
# benchmark binary, e.g. --benchmark_filter=Blend.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench --target mirror_bench TavreloPrint bare_window -j2
build/bench/bench/mirror_bench --benchmark_min_time=0.5 "$@"
bench/idle_cpu.sh build/bench/app/TavreloPrint build/bench/bench/bare_window 20
