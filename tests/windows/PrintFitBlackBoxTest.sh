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
shown=$(probe wait "$caption" "$patience") || { fail "no window titled '$caption'"; exit 1; }
originX=$(echo "$shown" | cut -d' ' -f5) originY=$(echo "$shown" | cut -d' ' -f6)

# The Documents.Add calls recorded so far, one path a line.
added() { grep -F 'Invoke Add' "$journal" 2>/dev/null | sed -n 's/.*args=\[VT_BSTR \(.*\)\] named=.*/\1/p'; }
addsAtLeast() { [ "$(added | wc -l)" -ge "$1" ]; }
waitForAdds() { waitFor "$patience" addsAtLeast "$1"; }
# With a name, the open menu is photographed into the screenshots' folder.
shot() { [ -z "$shots" ] || [ -z "${1:-}" ] || /usr/bin/import -window root "$shots/$1"; }
# Right-click on row 6, then the menu's item captioned $1, found as a screen reader finds it, by
# Down and Return once the menu shows (its face where it opens, at the pointer).
correctionItem='Поправка печати…' testSheetItem='Пробный лист на обычной бумаге'
menuItem() {
  local place
  xdotool mousemove $((originX + 100)) $((originY + 216)) click 3
  expectPixel 104 220 "250 250 250" "the menu over row 6"
  shot "${2:-}"
  place=$(LC_ALL=C.UTF-8 probe menu-item "$caption" "$1" "$patience") || { fail "no menu item «$1»"; xdotool key Escape; return; }
  for _ in $(seq "$place"); do xdotool key Down; done
  xdotool key Return
}
dialogShown() { dialog=$(xdotool search --onlyvisible --name '^Поправка печати — ' | head -1) && [ -n "$dialog" ]; }
dialogGone() { ! xdotool search --onlyvisible --name '^Поправка печати — ' >/dev/null; }
# Waits for the correction dialog and sets dialogTitle.
waitForDialog() {
  waitFor "$patience" dialogShown || { fail "no correction dialog"; return 1; }
  dialogTitle=$(xdotool getwindowname "$dialog")
}
stored() { wine reg query "$store" /s 2>/dev/null | grep -q "$1"; }
# The correction dialog: waits for it, types both values and presses Return.
correct() {
  waitForDialog || return 0
  xdotool type --delay 50 -- "$1"
  xdotool key Tab
  xdotool type --delay 50 -- "$2"
  shot "${3:-}"
  xdotool key Return
  waitFor "$patience" dialogGone || fail "Return left the dialog open"
}
create() { xdotool mousemove $((originX + 383)) $((originY + 308)) click 1; }

# A value out of range keeps the dialog open with its error line; Escape then stores nothing.
menuItem "$correctionItem" wine-context-menu.png
waitForDialog
xdotool type --delay 50 -- "12"
xdotool key Return
# Wine reads the title from the command line in the locale's character set.
LC_ALL=C.UTF-8 probe ink "$dialogTitle" 0 0 1000 1000 192 0 0 "$patience" >/dev/null ||
  fail "an out-of-range value showed no error line"
dialogShown || fail "an out-of-range value closed the dialog"
shot wine-correction-error.png
xdotool key Escape
waitFor "$patience" dialogGone || fail "Escape left the dialog open"
wine reg query "$store" /s >/dev/null 2>&1 && fail "Escape stored: $(wine reg query "$store" /s 2>&1 | tr -d '\r')"

menuItem "$correctionItem"
correct "1,5" "-0,5" wine-correction-dialog.png
case "$dialogTitle" in
  "Поправка печати — любой принтер" | "Поправка печати — "?*) ;;
  *) fail "dialog title '$dialogTitle'" ;;
esac
waitFor "$patience" stored '15 -5' || fail "stored: $(wine reg query "$store" /s 2>&1 | tr -d '\r')"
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

menuItem "$correctionItem"
correct "0" "0"
waitFor "$patience" stored '0 0' || fail "stored: $(wine reg query "$store" /s 2>&1 | tr -d '\r')"
create
waitForAdds 2 || fail "create without a correction: nothing added"
[ "$(added | sed -n 2p)" = "$(winepath -w "$folder")\\Shablons\\KT5106.dot" ] ||
  fail "a zero correction handed $(added | sed -n 2p)"

menuItem "$testSheetItem"
waitForAdds 3 || fail "the test sheet: nothing added"
sheet=$(added | sed -n 3p)
[ -f "$(winepath -u "$sheet")" ] || fail "the test sheet $sheet does not exist"
# Its outlines and marks are drawn shapes, which no template has.
grep -qF '{\shp{' "$(winepath -u "$sheet")" 2>/dev/null || fail "the test sheet $sheet has no outlines"

# The main window closed (WM_CLOSE, as the taskbar's «Закрыть окно» sends it) while the correction
# dialog is open: the dialog goes with it and the program ends.
menuItem "$correctionItem"
waitForDialog
probe close "$caption" >/dev/null
probe gone "$caption" "$patience" || fail "the window did not close"
programEnded() { ! kill -0 "$programPid" 2>/dev/null; }
waitFor "$patience" programEnded || fail "the program ran on after its window was closed over the dialog"
dialogGone || fail "the dialog stayed"
wait || fail "the program exited with $?"
[ "$failures" -eq 0 ] || exit 1
echo "print correction: all checks passed"
