#!/usr/bin/env bash
# Measures the CPU time the program takes while it sits idle on its main page under a virtual
# display, side by side with a bare window of the same widget set that runs an empty 50 Hz timer,
# as percentages of one core and their ratio. Usage: bench/idle_cpu.sh <program> <bare window> [seconds]
set -euo pipefail

if [ "${1:-}" = --on-display ]; then
  program=$2 bare=$3 seconds=$4
  "$program" & programPid=$!
  "$bare" & barePid=$!
  sleep 3  # start-up and the first frames are not idle time
  ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
  programBefore=$(ticks $programPid) bareBefore=$(ticks $barePid)
  sleep "$seconds"
  programAfter=$(ticks $programPid) bareAfter=$(ticks $barePid)
  kill $programPid $barePid
  wait $programPid $barePid 2>/dev/null || true
  awk -v p=$((programAfter - programBefore)) -v b=$((bareAfter - bareBefore)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN {
       printf "idle CPU over %d s: program %.2f%%, bare window %.2f%% of one core", s, 100 * p / hz / s, 100 * b / hz / s
       if (b > 0) printf ", ratio %.2f", p / b
       printf "\n"
     }'
  exit 0
fi

program=$(realpath "${1:?usage: $0 <program> <bare window> [seconds]}")
bare=$(realpath "${2:?usage: $0 <program> <bare window> [seconds]}")
# A random first display number keeps runs beside other virtual displays from colliding.
exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" bash "$0" --on-display "$program" "$bare" "${3:-10}"
