#!/usr/bin/env bash
# Black-box test of the print correction under Wine on the X display in DISPLAY: the list's
# context menu on row 6, the correction dialog typed into with xdotool, the correction kept in the
# prefix's own HKCU, and what the recording Word.Application server is handed: a generated
# document for a correction, the article's template again for none, and a test sheet; the window
# closed over the open dialog ends the program.
# Usage: PrintFitBlackBoxTest.sh <TavreloPrint.exe> <word_recorder_server.exe> <window_probe.exe>
#        <Shablons folder> [<folder for screenshots>]
program=$(realpath "$1") recorder=$(realpath "$2") probe=$(realpath "$3") templates=$(realpath "$4")
shots=${5:-}
source "$(dirname "$0")/WineHarness.sh"

caption='TavreloPrint '
store='HKCU\Software\TavreloPrint'
work=$(mktemp -d)
cleanup() {
  probe close "$caption" >/dev/null || true
  unregisterRecorder
  wine reg delete "$store" /f >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
wine reg delete "$store" /f >/dev/null 2>&1 || true

journal=$work/journal.log
registerRecorder "$journal"

folder=$work/Labels
mkdir -p "$folder"
cp -r "$templates" "$folder/Shablons"
(cd "$folder" && exec wine "$program" >/dev/null 2>&1) &
programPid=$!
shown=$(probe wait "$caption" 20) || { fail "no window titled '$caption'"; exit 1; }
originX=$(echo "$shown" | cut -d' ' -f5) originY=$(echo "$shown" | cut -d' ' -f6)

# The Documents.Add calls recorded so far, one path a line.
added() { grep -F 'Invoke Add' "$journal" 2>/dev/null | sed -n 's/.*args=\[VT_BSTR \(.*\)\] named=.*/\1/p'; }
waitForAdds() { for _ in $(seq 100); do [ "$(added | wc -l)" -ge "$1" ] && return 0; sleep 0.2; done; return 1; }
# Right-click on row 6, then the menu's item $1 (1 or 2) by Down and Return.
# With a name, the open menu is photographed into the screenshots' folder.
shot() { [ -z "$shots" ] || [ -z "${1:-}" ] || /usr/bin/import -window root "$shots/$1"; }
menuItem() {
  xdotool mousemove $((originX + 100)) $((originY + 216)) click 3
  sleep 0.8
  shot "${2:-}"
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
}
# The correction dialog: waits for it, types both values and presses Return.
correct() {
  local dialog
  dialog=$(xdotool search --sync --onlyvisible --name '^Поправка печати — ' | head -1)
  dialogTitle=$(xdotool getwindowname "$dialog")
  xdotool type --delay 50 -- "$1"
  xdotool key Tab
  xdotool type --delay 50 -- "$2"
  sleep 0.3
  shot "${3:-}"
  xdotool key Return
  sleep 0.5
  xdotool search --onlyvisible --name '^Поправка печати — ' >/dev/null && fail "Return left the dialog open"
  return 0
}
create() { xdotool mousemove $((originX + 383)) $((originY + 308)) click 1; sleep 0.5; }

# A value out of range keeps the dialog open with its error line; Escape then stores nothing.
menuItem 2 wine-context-menu.png
xdotool search --sync --onlyvisible --name "^Поправка печати — " >/dev/null
xdotool type --delay 50 -- "12"
xdotool key Return
sleep 0.5
xdotool search --onlyvisible --name '^Поправка печати — ' >/dev/null || fail "an out-of-range value closed the dialog"
shot wine-correction-error.png
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name '^Поправка печати — ' >/dev/null && fail "Escape left the dialog open"
wine reg query "$store" /s >/dev/null 2>&1 && fail "Escape stored: $(wine reg query "$store" /s 2>&1 | tr -d '\r')"

menuItem 2
correct "1,5" "-0,5" wine-correction-dialog.png
case "$dialogTitle" in
  "Поправка печати — любой принтер" | "Поправка печати — "?*) ;;
  *) fail "dialog title '$dialogTitle'" ;;
esac
wine reg query "$store" /s 2>/dev/null | grep -q '15 -5' || fail "stored: $(wine reg query "$store" /s 2>&1 | tr -d '\r')"
create
waitForAdds 1 || fail "create with a correction: nothing added"
document=$(added | sed -n 1p)
case "$document" in
  *'\Shablons\KT5106.dot') fail "a correction still handed the template: $document" ;;
esac
[ -f "$(winepath -u "$document")" ] || fail "the corrected document $document does not exist"
# KT5106's twelve 105 x 48 mm labels start at the left edge, 4.5 mm from the top; moved 1.5 mm
# right and 0.5 mm up they start 85 twips from the left and 227 from the top, the first column
# keeps its 105 mm (5953 twips) and the second is cut at the paper's edge (11906 - 85).
rtfValues() { grep -oE "\\\\$2-?[0-9]+" "$1" | sed "s/^\\\\$2//" | sort -un | tr '\n' ' '; }
for expected in 'margl 85 ' 'margt 227 ' 'cellx 5953 11821 '; do
  seen=$(rtfValues "$(winepath -u "$document")" "${expected%% *}")
  [ "${expected%% *} $seen" = "$expected" ] || fail "the corrected document's ${expected%% *}: $seen"
done

menuItem 2
correct "0" "0"
create
waitForAdds 2 || fail "create without a correction: nothing added"
[ "$(added | sed -n 2p)" = "$(winepath -w "$folder")\\Shablons\\KT5106.dot" ] ||
  fail "a zero correction handed $(added | sed -n 2p)"

menuItem 1
waitForAdds 3 || fail "the test sheet: nothing added"
sheet=$(added | sed -n 3p)
[ -f "$(winepath -u "$sheet")" ] || fail "the test sheet $sheet does not exist"
# Its outlines and marks are drawn shapes, which no template has.
grep -qF '{\shp{' "$(winepath -u "$sheet")" 2>/dev/null || fail "the test sheet $sheet has no outlines"

# The main window closed (WM_CLOSE, as the taskbar's «Закрыть окно» sends it) while the correction
# dialog is open: the dialog goes with it and the program ends.
menuItem 2
timeout 20 xdotool search --sync --onlyvisible --name '^Поправка печати — ' >/dev/null || fail "no correction dialog"
probe close "$caption" >/dev/null
probe gone "$caption" 10 || fail "the window did not close"
for _ in $(seq 200); do kill -0 "$programPid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$programPid" 2>/dev/null && fail "the program ran on after its window was closed over the dialog"
xdotool search --onlyvisible --name '^Поправка печати — ' >/dev/null && fail "the dialog stayed"
wait || fail "the program exited with $?"
[ "$failures" -eq 0 ] || exit 1
echo "print correction: all checks passed"
