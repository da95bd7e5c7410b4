#!/usr/bin/env bash
# Starts the Windows program under Wine on the X display in DISPLAY and has the MSAA client read
# its tree and follow its focus from another process; the client closes the program.
# Usage: AccessibilityTest.sh <TavreloPrint.exe> <accessible_tree_client.exe> [tree dump file]
set -uo pipefail
program=$(realpath "$1") client=$(realpath "$2") dump=${3:-}
source "$(dirname "$0")/../support/Waiting.sh"
work=$(mktemp -d)
trap 'kill "$app" 2>/dev/null; rm -rf "$work"' EXIT

(cd "$work" && exec wine "$program" >/dev/null 2>&1) &
app=$!
output=$(wine "$client" 2>"$work/errors" | tr -d '\r')
status=$?
cat "$work/errors" >&2
[ -n "$dump" ] && printf '%s\n' "$output" >"$dump"
printf '%s\n' "$output"
# The client closed the window: the program ends by itself.
ended() { ! kill -0 "$app" 2>/dev/null; }
waitFor "$patience" ended || { echo "FAIL: the program still runs after its window was closed" >&2; status=1; }
exit $status
