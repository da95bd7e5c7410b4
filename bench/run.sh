#!/usr/bin/env bash
# Builds the benchmarks optimised (preset "bench") and runs them; extra arguments go to the
# benchmark binary, e.g. --benchmark_filter=Blend.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target mirror_bench -j2
exec build/bench/bench/mirror_bench --benchmark_min_time=0.5 "$@"
