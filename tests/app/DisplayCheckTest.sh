#!/usr/bin/env bash
# Starts the program with displays it cannot use: each must end with status 2 and say what is
# wrong and how to start it, never abort. Usable displays (offscreen, a virtual X server) must
# pass the check: the program is then still running when timeout stops it.
# Usage: DisplayCheckTest.sh <program>
set -uo pipefail
program=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A display number no X server uses here.
number=61
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done

# expect_refusal <expected text> <environment assignments...>
expect_refusal() {
  local expected=$1
  shift
  local output status
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
             ASAN_OPTIONS=detect_leaks=0 timeout 20 "$program" 2>&1)
  status=$?
  [ "$status" -eq 2 ] || fail "$* gave exit status $status, not 2: $output"
  grep -qF -- "$expected" <<<"$output" || fail "$* did not say \"$expected\": $output"
  grep -qF -- "xvfb-run -a $program" <<<"$output" || fail "$* did not say how to start: $output"
}

expect_refusal "the X display \":$number\" named by DISPLAY cannot be opened" DISPLAY=":$number"
expect_refusal "DISPLAY is empty" DISPLAY=
expect_refusal "DISPLAY is not set. WAYLAND_DISPLAY alone is not enough" WAYLAND_DISPLAY=wayland-0
expect_refusal "the display platform \"bogus\" is not installed" QT_QPA_PLATFORM=bogus
expect_refusal "env -u QT_QPA_PLATFORM xvfb-run -a" QT_QPA_PLATFORM=bogus
expect_refusal "the X display \":$number\" named by DISPLAY cannot be opened" QT_QPA_PLATFORM=xcb DISPLAY=":$number"

# expect_start <command prefix...>: the program passes the check and keeps running.
expect_start() {
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE ASAN_OPTIONS=detect_leaks=0 \
    "$@" timeout 5 "$program" >/dev/null 2>&1 || status=$?
  [ "$status" -eq 124 ] || fail "$* did not keep the program running (exit status $status)"
}
expect_start QT_QPA_PLATFORM=offscreen
expect_start xvfb-run -a

[ "$failures" -eq 0 ] || exit 1
echo "display check: every unusable display refused with status 2, usable ones accepted"
