#!/usr/bin/env bash
# Black-box test of the Windows program under Wine with a print server that accepts and never
# answers, which Wine's spooler takes its printers from (CUPS_SERVER): the window shows and
# answers the mouse and the keys while the printer helper waits on the server, the create button
# says that the printing system does not answer and makes no document, and no printer helper
# outlives the program. Prints when the window showed, for the record; asserts no duration.
# Usage: HungPrintServerBlackBoxTest.sh <TavreloPrint.exe> <word_recorder_server.exe> <window_probe.exe>
#        <Shablons folder>
program=$(realpath "$1") recorder=$(realpath "$2") probe=$(realpath "$3") templates=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/WineHarness.sh"
# Wine writes the box's Cyrillic text in the locale's character set.
export LC_ALL=C.UTF-8

caption='TavreloPrint ' title=Tavreloprint highlight='0 120 215'
helper=TavreloPrintPrinters.exe
work=$(mktemp -d)
server=
cleanup() {
  probe close "$caption" >/dev/null || true
  unregisterRecorder
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

python3 "$here/SilentPrintServer.py" "$work/address" "$work/requests" &
server=$!
waitFor "$patience" test -s "$work/address" || { fail "the silent print server did not start"; exit 1; }
journal=$work/journal.log
registerRecorder "$journal"
folder=$work/Labels
mkdir -p "$folder"
cp -r "$templates" "$folder/Shablons"

started=$SECONDS
(cd "$folder" && CUPS_SERVER=$(cat "$work/address") exec wine "$program" >/dev/null 2>&1) &
programPid=$!
shown=$(probe wait "$caption" "$patience") || { fail "no window titled '$caption' with a silent print server"; exit 1; }
echo "window shown $((SECONDS - started)) s after the start, with a print server that never answers"
originX=$(echo "$shown" | cut -d' ' -f5) originY=$(echo "$shown" | cut -d' ' -f6)
# Rows are 19 high; row 6's middle is at 216.
rowY() { echo $((216 + 19 * ($1 - 6))); }
restOn() {
  xdotool mousemove $((originX + $1 - 1)) $((originY + $2))
  xdotool mousemove $((originX + $1)) $((originY + $2))
}
requestsHeld() { [ "$(cat "$work/requests")" -ge 1 ]; }
helpers() { pgrep -fc "$helper" || true; }
helperRunning() { [ "$(helpers)" -ge 1 ]; }
noHelper() { [ "$(helpers)" = 0 ]; }

# Resting on a row asks for the printer: the preview shows, and the helper is held by the server.
# A rest that came before the list took input is made again.
xdotool mousemove 0 0
expectPixel 100 "$(rowY 6)" "255 255 255" "row 6 drawn"
previewOfRow6() {
  restOn 101 "$(rowY 6)"
  [ "$(probe pixel "$caption" 105 239 255 255 225 1)" = "255 255 225" ]
}
waitFor "$patience" previewOfRow6 || fail "no preview of row 6"
waitFor "$patience" helperRunning || fail "no printer helper was started"
waitFor "$patience" requestsHeld || fail "the print server was never asked"
# Meanwhile the list follows the mouse and the keys.
xdotool mousemove $((originX + 100)) $((originY + $(rowY 6))) click 1
xdotool mousemove 0 0
expectPixel 268 "$(rowY 6)" "$highlight" "row 6 clicked while the printer is asked"
for row in 7 8 9; do
  xdotool key Down
  expectPixel 268 "$(rowY $row)" "$highlight" "Down to row $row while the printer is asked"
done
restOn 101 "$(rowY 7)"
expectPixel 105 "$(($(rowY 7) + 23))" "255 255 225" "the preview of row 7 while the printer is asked"
xdotool mousemove 0 0

# The create cannot tell which printer's correction to use: it says so and makes no document.
xdotool mousemove $((originX + 383)) $((originY + 308)) click 1
dialog=$(probe dialog "$title" "$patience") || true
grep -qF 'Система печати не отвечает' <<<"$dialog" || fail "the create button's box says '$dialog'"
xdotool key Return
probe gone "$title" "$patience" || fail "Enter did not close the box"
[ "$(countOf '^Invoke Add' "$journal")" = 0 ] || fail "a document was made without knowing the printer"

probe close "$caption" >/dev/null
probe gone "$caption" "$patience" || fail "the window did not close"
wait "$programPid" || fail "the program exited with $?"
waitFor "$patience" noHelper || fail "$(helpers) printer helper(s) outlived the program"
[ "$failures" = 0 ] || exit 1
echo "ok: hung print server"
