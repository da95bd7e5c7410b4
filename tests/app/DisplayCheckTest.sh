#!/usr/bin/env bash
# Starts the program with displays it cannot use: each must end with status 2 and say what is
# wrong with every display it tried and how to start it, never abort. Usable displays (offscreen,
# a virtual X server, a bare Wayland compositor with no X11) must pass the check: the program is
# then still running when timeout stops it.
# Usage: DisplayCheckTest.sh <program>
set -uo pipefail
program=$1
source "$(dirname "$0")/../support/Waiting.sh"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# A private runtime folder, so that no compositor of this machine answers for wayland-0.
runtime=$(mktemp -d)
chmod 700 "$runtime"
compositor=
trap '[ -n "$compositor" ] && kill $compositor 2>/dev/null; rm -rf "$runtime"' EXIT

# A display number no X server uses here.
number=61
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done

# expect_refusal <expected text> <environment assignments...>
expect_refusal() {
  local expected=$1
  shift
  local output status
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$runtime" "$@" \
             ASAN_OPTIONS=detect_leaks=0 timeout 20 "$program" 2>&1)
  status=$?
  [ "$status" -eq 2 ] || fail "$* gave exit status $status, not 2: $output"
  grep -qF -- "$expected" <<<"$output" || fail "$* did not say \"$expected\": $output"
  grep -qF -- "xvfb-run -a $program" <<<"$output" || fail "$* did not say how to start: $output"
}

expect_refusal "the X display \":$number\" named by DISPLAY cannot be opened" DISPLAY=":$number"
expect_refusal "DISPLAY is empty" DISPLAY=
expect_refusal "no Wayland compositor answers at \"$runtime/wayland-0\" (WAYLAND_DISPLAY is not set)" DISPLAY=":$number"
expect_refusal "DISPLAY is not set" WAYLAND_DISPLAY=tp-none
expect_refusal "no Wayland compositor answers at \"$runtime/tp-none\"." WAYLAND_DISPLAY=tp-none
expect_refusal "XDG_RUNTIME_DIR, where its socket is, is not set" XDG_RUNTIME_DIR=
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

# A bare compositor: WAYLAND_DISPLAY and nothing else, no X11 and no session type.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=tp-check --idle-time=0 \
  >"$runtime/weston.log" 2>&1 &
compositor=$!
listening() { [ -S "$runtime/tp-check" ]; }
if waitFor "$patience" listening; then
  expect_start XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tp-check
else
  fail "weston did not start: $(cat "$runtime/weston.log")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "display check: every unusable display refused with status 2, usable ones (Wayland alone too) accepted"
