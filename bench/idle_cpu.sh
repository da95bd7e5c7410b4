#!/usr/bin/env bash
# Measures the CPU time the program takes while it sits idle on its main page under a virtual
# display, as a percentage of one core. Usage: bench/idle_cpu.sh <program> [seconds]
set -euo pipefail

if [ "${1:-}" = --on-display ]; then
  program=$2 seconds=$3
  "$program" &
  pid=$!
  sleep 3  # start-up and the first frames are not idle time
  ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "idle CPU over %d s: %.2f%% of one core (%d ticks of 1/%d s)\n", s, 100 * t / hz / s, t, hz }'
  exit 0
fi

program=$(realpath "${1:?usage: $0 <program> [seconds]}")
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --on-display "$program" "${2:-10}"
