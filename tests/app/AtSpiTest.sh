#!/usr/bin/env bash
# Reads the running program's accessible tree from outside, as a screen reader on Linux does:
# a private D-Bus session with the AT-SPI registry, the program on a virtual X server, and
# AtSpiProbe.py checking names, roles, states and the focus while keys and clicks arrive.
# Usage: AtSpiTest.sh <program> [tree dump file]
set -uo pipefail
program=$(realpath "$1")
dump=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/Waiting.sh"

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ATSPI_TEST_SESSION:-}" ]; then
  exec env ATSPI_TEST_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
cleanup() {
  for process in ${app:-} ${bus:-} ${xvfb:-}; do kill "$process" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
displayNamed() { [ -s "$work/display" ]; }
waitFor "$patience" displayNamed || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
number=$(cat "$work/display")
export DISPLAY=":$number"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus=$!
mkdir -p "$work/run" "$work/no-office"
# No word processor on its PATH: the context menu's test sheet ends in the message dialog.
(cd "$work/run" && PATH="$work/no-office" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
   ASAN_OPTIONS=detect_leaks=0 exec "$program" >"$work/program.log" 2>&1) &
app=$!

/usr/bin/python3 "$here/AtSpiProbe.py" "$dump"
status=$?
[ $status -eq 0 ] || { echo "program output:"; cat "$work/program.log"; }
exit $status
