#!/usr/bin/env bash
# Soak test of the Windows program under Wine on the X display in DISPLAY: its GDI objects and
# kernel handles stay flat over a thousand gestures on the list and a hundred presses of the
# create button, with Word.Application registered to a recording server that stays up and answers
# at once. The counts come from resource_probe and are printed; a count of 0 measured nothing and
# fails.
# Usage: ResourceSoakTest.sh <TavreloPrint.exe> <word_recorder_server.exe> <window_probe.exe>
#        <resource_probe.exe> <Shablons folder>
program=$(realpath "$1") recorder=$(realpath "$2") probe=$(realpath "$3") counter=$(realpath "$4")
templates=$(realpath "$5")
source "$(dirname "$0")/WineHarness.sh"

caption='TavreloPrint ' title=Tavreloprint highlight='0 120 215'
gestures=1000 presses=100
# Growth that still counts as flat: far below one object per press or per gesture.
allowance=10
work=$(mktemp -d)
journal=$work/journal.log
stopServer=$work/stop
cleanup() {
  probe close "$caption" >/dev/null || true
  touch "$stopServer"
  unregisterRecorder
  # The server looks for the stop file in the folder that is removed.
  waitFor "$patience" noServers "$journal" || echo "the recording server did not end" >&2
  rm -rf "$work"
}
trap cleanup EXIT

registerRecorder "$journal" --until "\"$(winepath -w "$stopServer")\""

folder=$work/Labels
mkdir -p "$folder"
cp -r "$templates" "$folder/Shablons"
(cd "$folder" && exec wine "$program" >/dev/null 2>&1) &
shown=$(probe wait "$caption" "$patience") || { echo "FAIL: no window titled '$caption'" >&2; exit 1; }
originX=$(echo "$shown" | cut -d' ' -f5) originY=$(echo "$shown" | cut -d' ' -f6)

# Row r (0-based) of the list and the create button, in screen coordinates.
rowX=$((originX + 100)) buttonX=$((originX + 383)) buttonY=$((originY + 308))
rowY() { echo $((originY + 121 + 19 * $1)); }

# Clicks on the rows in turn, at the pace of a quick hand; every hundredth rests on its row until
# the sheet preview shows.
gesture() {
  local from=$1 count=$2 steps=()
  for ((i = from; i < from + count; i++)); do
    steps+=(mousemove "$rowX" "$(rowY $((i % 12)))" click 1 sleep 0.005)
    if ((i % 100 == 99)); then
      xdotool "${steps[@]}" mousemove_relative 1 0
      steps=()
      probe popups "$caption" 1 "$patience" >/dev/null || fail "gesture $((i + 1)): no preview over the row it rests on"
    fi
  done
  ((${#steps[@]} == 0)) || xdotool "${steps[@]}"
}
# Presses of the create button on row 6, each once the call of the one before has ended.
press() {
  local made
  for ((i = 0; i < $1; i++)); do
    made=$(countOf '^Invoke Add' "$journal")
    xdotool mousemove "$rowX" "$(rowY 5)" click 1 mousemove "$buttonX" "$buttonY" click 1
    waitFor "$patience" addsAtLeast $((made + 1)) "$journal" || { fail "press $((i + 1)): the server made no document"; return; }
    waitFor "$patience" settled "$journal" || { fail "press $((i + 1)): the call did not end"; return; }
  done
}
# Prints "gdi <n> handles <m>" once no preview shows and no call runs.
measure() {
  xdotool mousemove 0 0
  probe popups "$caption" 0 "$patience" >/dev/null || fail "a preview stayed with the pointer off the window"
  [ "$(countOf '^Create' "$journal")" = 0 ] || waitFor "$patience" settled "$journal" || fail "a call did not end"
  wine "$counter" "$caption" 2>&1 | tr -d '\r'
}

# First uses (fonts, the back buffer, the automation channel) are not leaks.
gesture 0 24
press 2
base=$(measure)
started=$SECONDS
gesture 0 "$gestures"
afterGestures=$(measure)
echo "$gestures gestures took $((SECONDS - started)) s"
started=$SECONDS
press "$presses"
afterPresses=$(measure)
echo "$presses presses took $((SECONDS - started)) s"
echo "GDI objects and kernel handles: at start: $base; after $gestures gestures: $afterGestures;" \
  "after $presses presses: $afterPresses"

probe dialog "$title" 0 >/dev/null && fail "a box is open: $(probe dialog "$title" 0)"
expectPixel 100 216 "$highlight" "row 6 selected after the presses"
count() { echo "$1" | sed -n "s/.*$2 \([0-9]*\).*/\1/p"; }
for kind in gdi handles; do
  start=$(count "$base" $kind)
  [ -n "$start" ] && [ "$start" -gt 0 ] || { fail "no $kind count at start: '$base'"; continue; }
  for reading in "$afterGestures" "$afterPresses"; do
    now=$(count "$reading" $kind)
    [ -n "$now" ] && [ "$now" -le $((start + allowance)) ] || fail "$kind grew from $start to '${now:-nothing}'"
  done
done

probe close "$caption" >/dev/null
probe gone "$caption" "$patience" || fail "the window did not close"
wait || fail "the program exited with $?"
[ "$failures" -eq 0 ] || exit 1
echo "resources stayed flat"
