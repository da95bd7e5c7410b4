#!/usr/bin/env bash
# Black-box test of the Windows program under Wine on the X display in DISPLAY: started from a
# folder with the templates, driven with xdotool, read from the screen by window_probe, with
# Word.Application registered to a recording server and the web and mail addresses to a recording
# opener in the prefix named by WINEPREFIX. An installed program is started in its install folder.
# Usage: ProgramBlackBoxTest.sh <TavreloPrint.exe> <word_recorder_server.exe> <window_probe.exe>
#        <argument_recorder.exe> <Shablons folder> [<install folder>]
program=$(realpath "$1") recorder=$(realpath "$2") probe=$(realpath "$3") opener=$(realpath "$4")
templates=$(realpath "$5") installed=${6:-}
source "$(dirname "$0")/WineHarness.sh"

caption='TavreloPrint '
title=Tavreloprint
windowColour='3 80 160' panelColour='0 80 160' bandColour='252 237 34' highlight='0 120 215'
work=$(mktemp -d)
clientSize='476 409'
schemes=(https mailto)
cleanup() {
  probe close "$caption" >/dev/null || true
  # The prefix's own openers come back.
  for scheme in "${schemes[@]}"; do
    wine reg delete "HKLM\\Software\\Classes\\$scheme" /f >/dev/null 2>&1 || true
    [ -f "$work/$scheme.reg" ] && wine reg import "$(winepath -w "$work/$scheme.reg")" >/dev/null 2>&1 || true
  done
  unregisterRecorder
  rm -rf "$work"
  [ "$clientSize" = '476 409' ] || setDensity 96
}
trap cleanup EXIT

# Starts the program in the folder; sets originX/originY to its client area on the screen.
start() {
  (cd "$1" && exec wine "$program" >/dev/null 2>&1) &
  programPid=$!
  local shown
  shown=$(probe wait "$caption" "$patience") || { fail "no window titled '$caption'"; return 1; }
  [ "$(echo "$shown" | cut -d' ' -f2,3)" = "$clientSize" ] || fail "client area: $shown"
  originX=$(echo "$shown" | cut -d' ' -f5) originY=$(echo "$shown" | cut -d' ' -f6)
}
stop() {
  probe close "$caption" >/dev/null
  probe gone "$caption" "$patience" || fail "the window did not close"
  wait || fail "the program exited with $?"
}
# Input is not waited on: what it does is, by the check that follows it.
click() { xdotool mousemove $((originX + $1)) $((originY + $2)) click 1; }
# The same at a logical point, whatever the density.
click_() { xdotool mousemove $(screenAt "$1" "$2") click 1; }
# Moves the pointer off the window, so that no hot-tracking colours what is read.
away() { xdotool mousemove 0 0; }
# Rests the pointer on a client point, moved there even when it is already there.
restOn() {
  xdotool mousemove $((originX + $1 - 1)) $((originY + $2))
  xdotool mousemove $((originX + $1)) $((originY + $2))
}
helpShown() { expectPixel 100 216 "$panelColour" "${1:-help page} where the list was"; }
# The recorder's journal must hold the exact path of the article's template, once the call ended.
expectTemplate() {
  local folder=$1 journal=$2 article=$3
  waitFor "$patience" settled "$journal" || fail "from '$folder': the call did not end"
  local expected
  expected="VT_BSTR $(winepath -w "$folder")\\Shablons\\$article.dot"
  grep -F 'Invoke Add' "$journal" | grep -qF "args=[$expected]" ||
    fail "from '$folder': Documents.Add got: $(grep -F 'Invoke Add' "$journal" 2>/dev/null || echo nothing)"
  grep -q '^Invoke Visible .*args=\[VT_BOOL -1\]' "$journal" || fail "Visible was not set to true"
}
# The device pixel edge of a logical one at the density in $dpi (96 unless set), as the program
# maps it, and a logical point of the client area on the screen.
dpi=96
edge() { echo $(((2 * $1 * dpi + 96) / 192)); }
screenAt() { echo "$((originX + $(edge "$1"))) $((originY + $(edge "$2")))"; }
# The help page's lines (their tops; 13 high) in white and yellow: the right end of each one's ink.
helpTops='88 104 136 152 168 184 200 216 232 248 264 280 296 312 328 352 376'
helpInkRights() {
  local top colour box rights=''
  for top in $helpTops; do
    for colour in '255 255 255' '255 255 0'; do
      box=$(probe inkbox "$caption" 0 "$(edge "$top")" 10000 "$(edge $((top + 13)))" $colour) || box='- - -'
      rights="$rights $(echo "$box" | cut -d' ' -f3)"
    done
  done
  echo "$rights"
}
# Waits for a shown window whose name matches; prints its id.
windowNamed() { found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$found" ]; }
shownWindow() { waitFor "$patience" windowNamed "$1" && echo "$found"; }
noWindowNamed() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# Waits for a popup of the program no higher than $1 (the menu) or at least that high (the
# preview) with -$1; prints it as "x y w h".
popupSized() {
  found=$(probe popup-rects "$caption" | awk -v limit="$1" '(limit > 0 && $4 <= limit) || (limit < 0 && $4 >= -limit)' |
    head -1) && [ -n "$found" ]
}
waitPopup() { waitFor "$patience" popupSized "$1" && echo "$found"; }

# Row 6 and the create button, with the mouse.
createFromRow6() {
  local journal=$work/journal-$RANDOM.log
  registerRecorder "$journal"
  click 100 216
  expectPixel 268 216 "$highlight" "row 6 clicked"
  click 383 308
  expectTemplate "$1" "$journal" KT5106
  unregisterRecorder
}
# Row 6, then Down to row 7, Tab to the create button and Enter, with the keyboard.
createFromRow7ByKeys() {
  local journal=$work/journal-$RANDOM.log
  registerRecorder "$journal"
  click 100 216
  expectPixel 268 216 "$highlight" "row 6 clicked"
  xdotool key Down
  xdotool key Tab
  xdotool key Return
  expectTemplate "$1" "$journal" KT5107
  unregisterRecorder
}

if [ -n "$installed" ]; then
  folder=$installed
  start "$folder"
else
  folder=$work/Labels
  mkdir -p "$folder"
  cp -r "$templates" "$folder/Shablons"
  start "$folder"
fi
away
# "Артикул" in the column header, between its frame lines.
headerInk=$(probe ink "$caption" 6 91 80 111 255 255 0 "$patience") || fail "no header text"
expectPixel 10 20 "$bandColour" "band"
expectPixel 10 60 "$panelColour" "main panel"
expectPixel 10 405 "$windowColour" "window"
expectPixel 300 280 "244 244 240" "disabled create button's face"
expectPixel 100 216 "255 255 255" "row 6 before the click"
# Resting on row 6 shows its sheet preview beside the pointer; the click on it hides the preview.
restOn 101 216
expectPixel 105 239 "255 255 225" "sheet preview beside the pointer"
createFromRow6 "$folder"
away
expectPixel 105 239 "255 255 255" "row 7 once the preview is hidden"
expectPixel 268 216 "$highlight" "row 6 selected"
xdotool mousemove $((originX + 383)) $((originY + 330))
expectPixel 294 273 "0 0 128" "create button's hot-track frame"
reflection=$(probe reflection "$caption" 15 2 0xA05003 "$patience") || fail "reflection: $reflection"

# Another window over the list's bottom and the button, the rows the reflection mirrors: a click
# on row 12 where the list shows is reflected as the uncovered window shows it.
reflectionRows="347 399"
reflected() {
  reflection=$(probe reflection "$caption" 15 2 0xA05003 "$patience") || fail "reflection with $1: $reflection"
}
click 60 330
away
expectPixel 268 330 "$highlight" "row 12 selected"
reflected "row 12 selected"
uncovered=$(probe rows "$caption" $reflectionRows)
click 100 216
away
expectPixel 268 216 "$highlight" "row 6 selected again"
reflected "row 6 selected again"
probe cover $((originX + 150)) $((originY + 280)) 320 60 "$(winepath -w "$work/uncover")" &
cover=$!
probe wait 'window probe cover' "$patience" >/dev/null || fail "the cover did not show"
click 60 330
away
probe rows "$caption" $reflectionRows "$uncovered" "$patience" >/dev/null ||
  fail "under the cover, row 12 selected is reflected otherwise than uncovered"
touch "$work/uncover"
wait "$cover"
reflected "the cover gone"
probe rows "$caption" $reflectionRows "$uncovered" "$patience" >/dev/null ||
  fail "the reflection changed when the cover went away"
click 100 216
expectPixel 268 216 "$highlight" "row 6 before the help page"

# The help page, its links, and back.
opened=$work/opened.txt
for scheme in "${schemes[@]}"; do
  wine reg export "HKLM\\Software\\Classes\\$scheme" "$(winepath -w "$work/$scheme.reg")" /y >/dev/null 2>&1 || true
  wineReg add "HKLM\\Software\\Classes\\$scheme" /v 'URL Protocol' /d '' /f
  wineReg add "HKLM\\Software\\Classes\\$scheme\\shell\\open\\command" /ve \
    /d "\"$(winepath -w "$opener")\" \"$(winepath -w "$opened")\" \"%1\"" /f
done
# Each address is opened before the next link is clicked: the two openers race otherwise.
openedAtLeast() { [ "$(wc -l 2>/dev/null <"$opened" || echo 0)" -ge "$1" ]; }
click 442 28
helpShown
click 110 358
waitFor "$patience" openedAtLeast 1 || fail "the first link opened nothing"
click 110 382
waitFor "$patience" openedAtLeast 2 || fail "the second link opened nothing"
[ "$(tr -d '\r\357\273\277' <"$opened" 2>/dev/null | tr '\n' ' ')" = "https://www.example.com/tavreloprint mailto:support@example.com " ] ||
  fail "the links opened: $(cat "$opened" 2>/dev/null || echo nothing)"
away
expectPixel 100 216 "$panelColour" "help page where the list was"
expectPixel 10 405 "$panelColour" "help page at the bottom"
helpRights96=$(helpInkRights)
click 442 28
away
expectPixel 268 216 "$highlight" "row 6 after the help page"
# The same from the keyboard: Esc leaves the help page; Tab goes from «Назад» to each link in
# turn and Enter opens it. Each round starts with a click on «Справка»: an opened address takes
# the X focus from Wine's windows.
click 442 28
away
helpShown
xdotool key Escape
expectPixel 268 216 "$highlight" "row 6 after Esc on the help page"
tabs=Tab
for link in https://www.example.com/tavreloprint mailto:support@example.com; do
  lines=$(($(wc -l <"$opened") + 1))
  click 442 28
  away
  helpShown "help page before $tabs"
  xdotool key $tabs Return
  waitFor "$patience" openedAtLeast $lines || fail "$tabs, Enter opened nothing"
  [ "$(tr -d '\r\357\273\277' <"$opened" | tail -n 1)" = "$link" ] || fail "$tabs, Enter opened: $(tail -n 1 "$opened")"
  click 442 28
  expectPixel 268 216 "$highlight" "row 6 after $tabs, Enter on the help page"
  tabs="$tabs Tab"
done
away
expectPixel 268 216 "$highlight" "row 6 after the help page's keys"
reflection=$(probe reflection "$caption" 15 2 0xA05003 "$patience") || fail "reflection after the help page: $reflection"

# Without a word processor: the message dialog, which Enter closes.
click 383 308
dialog=$(probe dialog "$title" "$patience") || true
[ "$dialog" = "Не могу запустить MS Word" ] || fail "no server: dialog says '$dialog'"
xdotool key Return
probe gone "$title" "$patience" || fail "Enter did not close the dialog"

# A word processor that fails to make the document: the error box with the reason.
registerRecorder "$work/journal-failing.log" --fail-add
click 383 308
dialog=$(probe dialog "$title" "$patience") || true
[ "$dialog" = "Файл шаблона не найден." ] || fail "failing Add: error box says '$dialog'"
xdotool key Return
probe gone "$title" "$patience" || fail "Enter did not close the error box"
unregisterRecorder
stop

# A folder with a Cyrillic name and spaces.
folder="$work/Мои шаблоны этикеток"
mkdir -p "$folder"
cp -r "$templates" "$folder/Shablons"
start "$folder"
createFromRow7ByKeys "$folder"
stop

# A slow word processor and many creates, with the program in the build tree (an installed one is
# the same program). Every case starts from row 6 clicked and ends when every application object
# the recorder made has been released and its server has ended.
secondsSince() { awk -v from="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.2f", now - from }'; }
# Once the window shows «Справка»'s hot-track frame it has taken all the input sent before.
inputTaken() {
  xdotool mousemove $((originX + 442)) $((originY + 28))
  expectPixel 414 16 "240 155 20" "«Справка»'s hot-track frame after $1"
  away
  expectPixel 414 16 "0 60 116" "«Справка»'s frame after the pointer left"
}

threePresses() {
  click 383 308
  waitFor "$patience" callRunning "$1" || fail "three presses: the first started no call"
  # Apart, so that they are two presses and not one double click.
  click 383 300
  click 390 308
  inputTaken "the presses"
  callRunning "$1" || fail "three presses: the call ended before the presses were taken"
}
hotTrackDuringCall() {
  click 383 308
  waitFor "$patience" callRunning "$1" || fail "hot-tracking: no call started"
  xdotool mousemove $((originX + 442)) $((originY + 28))
  expectPixel 414 16 "240 155 20" "«Справка»'s hot-track frame while Word works"
  callRunning "$1" || fail "hot-tracking: the call ended before the frame was looked at"
  away
  expectPixel 414 16 "0 60 116" "«Справка»'s frame after the pointer left"
}
spaceOnButton() {
  xdotool key Tab
  xdotool key space
}
twentyCreates() {
  for i in $(seq 20); do
    click 383 308
    waitFor "$patience" addsAtLeast "$i" "$1" || { fail "twenty creates: press $i made no document"; return; }
    waitFor "$patience" settled "$1" || { fail "twenty creates: call $i did not end"; return; }
  done
}
# The preview over row 6 while Word works, the window minimised, the pointer moved onto the create
# button and the window restored: no preview stays, and the button takes the press.
previewAcrossMinimise() {
  click 383 308
  waitFor "$patience" callRunning "$1" || fail "preview: no call started"
  restOn 101 216
  probe popups "$caption" 1 "$patience" >/dev/null || fail "preview: none over row 6 while Word works"
  probe minimise "$caption" "$patience" || fail "preview: the window was not minimised"
  xdotool mousemove $((originX + 383)) $((originY + 308))
  probe restore "$caption" "$patience" || fail "preview: the window was not restored"
  probe popups "$caption" 0 "$patience" >/dev/null || fail "preview: still shown after a restore with the pointer off the list"
  waitFor "$patience" settled "$1" || fail "preview: the first call did not end"
  click 383 308
}
# The preview over row 6 covers row 8 (found from its window, whatever part of the picture lies
# there): one quick move and click there selects row 8 on the first press, which hides the preview until the pointer moves again; create then makes KT5108.
# A word processor that is still starting turns the first calls away as busy: they are made again,
# the document comes, and no error box is shown.
pressWhileBusyAtFirst() {
  click 383 308
  settled "$1" || return 0
  [ "$(countOf '^Rejected ' "$1")" = 3 ] || fail "busy at first: $(countOf '^Rejected ' "$1") calls turned away, not 3"
  probe dialog "$title" 0 >/dev/null && fail "busy at first: an error box: $(probe dialog "$title" 0)"
  return 0
}
clickThroughPreview() {
  restOn 101 216
  local preview px py pw ph
  preview=$(waitPopup -150) || { fail "click through the preview: no preview over row 6"; return; }
  read -r px py pw ph <<<"$preview"
  [ "$px" -le $((originX + 90)) ] && [ $((px + pw)) -gt $((originX + 90)) ] &&
    [ "$py" -le $((originY + 254)) ] && [ $((py + ph)) -gt $((originY + 254)) ] ||
    fail "click through the preview: the preview at $preview does not cover row 8"
  xdotool mousemove $((originX + 90)) $((originY + 254)) click 1
  probe popups "$caption" 0 "$patience" >/dev/null || fail "click through the preview: the preview stayed after the press"
  away
  expectPixel 268 254 "$highlight" "row 8 selected through the preview"
  expectPixel 268 216 "255 255 255" "row 6 no longer selected"
  click 383 308
  expectTemplate "$folder" "$1" KT5108
}

if [ -z "$installed" ]; then
  folder=$work/Labels
  start "$folder"
  # case | milliseconds each Add takes | steps | Adds | more server switches
  cases=(
    "three presses during a slow Add|15000|threePresses|1"
    "hot-tracking during a slow Add|15000|hotTrackDuringCall|1"
    "Space on the focused create button|0|spaceOnButton|1"
    "twenty creates|0|twentyCreates|20"
    "preview across a minimise and a restore|4000|previewAcrossMinimise|2"
    "click through the preview|0|clickThroughPreview|1"
    "the first calls turned away as busy|0|pressWhileBusyAtFirst|1|--reject-first 3"
  )
  for row in "${cases[@]}"; do
    IFS='|' read -r name delay steps adds switches <<<"$row"
    journal=$work/journal-$RANDOM.log
    # shellcheck disable=SC2086 # the switches are words
    registerRecorder "$journal" --add-delay "$delay" $switches
    started=$(date +%s.%N)
    click 100 216
    expectPixel 268 216 "$highlight" "$name: row 6 clicked"
    "$steps" "$journal"
    # A press made last may reach the server a moment later; an Add too many would come before
    # the last server ends.
    waitFor "$patience" addsAtLeast "$adds" "$journal" || fail "$name: fewer than $adds Adds"
    waitFor "$patience" settled "$journal" || fail "$name: the calls did not end"
    waitFor "$patience" noServers "$journal" || fail "$name: $(serversOf "$journal") server processes left after the last call"
    [ "$(countOf '^Invoke Add' "$journal")" = "$adds" ] || fail "$name: $(countOf '^Invoke Add' "$journal") Adds, not $adds"
    [ "$(countOf '^Release Document$' "$journal")" = "$adds" ] || fail "$name: not every document was released"
    echo "$name: $(countOf '^Invoke Add' "$journal") Adds, $(secondsSince "$started") s"
    unregisterRecorder
  done

  # Closing while Word works closes the window at once; the program waits for the call, lets go
  # of Word's objects and then ends.
  journal=$work/journal-close.log
  registerRecorder "$journal" --add-delay 8000
  click 100 216
  expectPixel 268 216 "$highlight" "closing during a slow Add: row 6 clicked"
  click 383 308
  waitFor "$patience" callRunning "$journal" || fail "closing during a slow Add: no call was running"
  if took=$(probe close "$caption" "$patience"); then
    echo "closing during a slow Add: the window went after $took ms"
    callRunning "$journal" || fail "closing during a slow Add: the window went only once the call had ended"
  else
    fail "closing during a slow Add: the window stayed"
  fi
  programEnded() { ! kill -0 "$programPid" 2>/dev/null; }
  waitFor "$patience" programEnded || fail "closing during a slow Add: the program ran on"
  wait || fail "closing during a slow Add: the program exited with $?"
  [ "$(countOf '^Release Application' "$journal")" = 1 ] ||
    fail "closing during a slow Add: Word's application object was not released: $(tail -3 "$journal")"
  unregisterRecorder
fi

# At 120 and 144 dots per inch everything is 1.25 and 1.5 times as large, drawn at that size and
# laid out as at 96; input, the pointer's confinement and screen placement in the same unit.
# Screenshots of the open menu and of the preview beside the create button go to $TAVRELO_SHOTS
# (a folder), when set.
shot() { [ -z "${TAVRELO_SHOTS:-}" ] || import -window root "$TAVRELO_SHOTS/dpi-$dpi-$1.png"; }

# The header's letters as at 96, and the reflection worked out on the scaled panel.
headerRow() {
  local scaledInk inkWidth inkHeight scaledWidth scaledHeight pair plain scaled off
  reflection=$(probe reflection "$caption" 15 "$(edge 2)" 0xA05003 "$patience") || fail "reflection at $dpi dpi: $reflection"
  scaledInk=$(probe ink "$caption" "$(edge 6)" "$(edge 91)" "$(edge 80)" "$(edge 111)" 255 255 0 "$patience") ||
    fail "no header text at $dpi dpi"
  read -r inkWidth inkHeight <<<"$headerInk"
  read -r scaledWidth scaledHeight <<<"$scaledInk"
  # Within 4 pixels and 6 %: glyphs hinted at another size are not exactly as much larger.
  for pair in "$inkWidth $scaledWidth" "$inkHeight $scaledHeight"; do
    read -r plain scaled <<<"$pair"
    off=$((100 * (96 * scaled - dpi * plain)))
    [ "${off#-}" -le $((96 * 400 + 6 * dpi * plain)) ] || fail "header text $headerInk at 96 dpi is $scaledInk at $dpi dpi"
  done
}

# A click anywhere on the menu's last item, its lower part included, opens its dialog.
menuRow() {
  local menu mx my mw mh itemHeight top bottom left right point opened=0 tried=0
  for point in 'left top' 'middle middle' 'right bottom' 'left bottom' 'right top'; do
    xdotool mousemove $(screenAt 100 216) click 3
    menu=$(waitPopup "$(edge 100)") || { fail "$dpi dpi: no menu"; return; }
    read -r mx my mw mh <<<"$menu"
    [ "$tried" = 0 ] && shot menu
    # Three items, each as high as the other, a 7-high separator under the first, inside a
    # 3-pixel border.
    itemHeight=$((((mh * 96 + dpi / 2) / dpi - 6 - 7) / 3))
    top=$((my + $(edge $((3 + 2 * itemHeight + 7))))) bottom=$((my + $(edge $((3 + 3 * itemHeight + 7))) - 1))
    left=$((mx + $(edge 3))) right=$((mx + mw - $(edge 3) - 1))
    read -r x y <<<"$point"
    case $x in left) x=$((left + 1)) ;; right) x=$((right - 1)) ;; *) x=$(((left + right) / 2)) ;; esac
    case $y in top) y=$((top + 1)) ;; bottom) y=$((bottom - 1)) ;; *) y=$(((top + bottom) / 2)) ;; esac
    tried=$((tried + 1))
    xdotool mousemove "$x" "$y" click 1
    if dialog=$(shownWindow '^Поправка печати — '); then
      opened=$((opened + 1))
      xdotool key Escape
      waitFor "$patience" noWindowNamed '^Поправка печати — ' || fail "$dpi dpi: Escape left the dialog open"
    else
      fail "$dpi dpi: a click at ($((x - mx)), $((y - my))) of the menu's last item (rows $((top - my))-$((bottom - my))) opened nothing"
      xdotool key Escape
    fi
  done
  echo "$dpi dpi: menu's last item: $opened of $tried clicks opened «Поправка печати»"
}

# A Shift-drag of the first entry down past the list: the pointer is held in the list's last row
# shown, and the entry lands at the end of the list.
dragRow() {
  local pointerY
  click_ 100 216
  xdotool mousemove $(screenAt 100 121) keydown shift mousedown 1
  # Down past the list's bottom until the pointer is held inside it.
  heldInList() {
    xdotool mousemove $(screenAt 100 460)
    pointerY=$(xdotool getmouselocation --shell | sed -n 's/^Y=//p')
    [ "$pointerY" -lt $((originY + $(edge 346))) ]
  }
  waitFor "$patience" heldInList || true
  xdotool mouseup 1 keyup shift
  [ "$pointerY" -ge $((originY + $(edge 321))) ] && [ "$pointerY" -lt $((originY + $(edge 346))) ] ||
    fail "$dpi dpi: the dragged pointer stopped at y $((pointerY - originY)); the last row is $(edge 321)-$(edge 340)"
  away
  xdotool key k t 5 1 0 1
  expectPixel "$(edge 268)" "$(edge 330)" "$highlight" "$dpi dpi: the dragged entry in the last row"
  echo "$dpi dpi: Shift-drag: the pointer was held at y $((pointerY - originY)) (last row $(edge 321)-$(edge 340))"
}

# Resting on rows from the top to the bottom one shows the preview on the screen and off the create
# button, and the button takes the click that follows.
previewRow() {
  local row y preview px py pw ph bx by br bb journal screen
  screen=$(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
  read -r sw sh <<<"$screen"
  bx=$((originX + $(edge 293))) by=$((originY + $(edge 272))) br=$((originX + $(edge 473))) bb=$((originY + $(edge 345)))
  for row in 1 6 12; do
    y=$((121 + 19 * (row - 1)))
    journal=$work/journal-$RANDOM.log
    registerRecorder "$journal"
    click_ 100 "$y"
    xdotool mousemove $(screenAt 101 "$y")
    xdotool mousemove $(screenAt 102 "$y")
    preview=$(waitPopup "-$(edge 150)") || { fail "$dpi dpi: no preview over row $row"; unregisterRecorder; continue; }
    read -r px py pw ph <<<"$preview"
    [ "$row" = 12 ] && shot preview
    [ "$px" -ge 0 ] && [ "$py" -ge 0 ] && [ $((px + pw)) -le "$sw" ] && [ $((py + ph)) -le "$sh" ] ||
      fail "$dpi dpi: the preview of row $row at $preview leaves the $sw x $sh screen"
    [ $((px + pw)) -le "$bx" ] || [ "$px" -ge "$br" ] || [ $((py + ph)) -le "$by" ] || [ "$py" -ge "$bb" ] ||
      fail "$dpi dpi: the preview of row $row at $preview covers the create button at $bx $by $br $bb"
    xdotool mousemove $(screenAt 383 308) click 1
    expectTemplate "$work/Labels" "$journal" "$(printf 'KT51%02d' "$row")"
    unregisterRecorder
    echo "$dpi dpi: preview of row $row at $preview, create button at $bx $by $br $bb: Documents.Add received"
  done
}

# The help page's lines end inside their labels, laid out as at 96.
helpRow() {
  local rights i=0 plain scaled
  click_ 442 28
  away
  expectPixel "$(edge 100)" "$(edge 216)" "$panelColour" "$dpi dpi: the help page"
  rights=$(helpInkRights)
  read -r -a plainRights <<<"$helpRights96"
  for scaled in $rights; do
    plain=${plainRights[$i]}
    if [ "$plain" = - ] || [ "$scaled" = - ]; then
      [ "$plain" = "$scaled" ] || fail "$dpi dpi: help line $((i / 2 + 1)): ink $scaled, at 96 dpi $plain"
    elif [ "$scaled" -gt "$(edge $((plain + 2)))" ] || [ "$scaled" -gt "$(edge 474)" ]; then
      fail "$dpi dpi: help line $((i / 2 + 1)) reaches $scaled, its label ends at $(edge "$plain")"
    fi
    i=$((i + 1))
  done
  echo "$dpi dpi: help page: ink right ends $rights (label ends at 96 dpi:$helpRights96)"
  click_ 442 28
}

if [ -z "$installed" ]; then
  for dpi in 120 144; do
    setDensity "$dpi"
    clientSize="$(edge 476) $(edge 409)"
    start "$work/Labels"
    away
    expectPixel "$(edge 10)" "$(edge 20)" "$bandColour" "band at $dpi dpi"
    expectPixel "$(edge 10)" "$(edge 60)" "$panelColour" "main panel at $dpi dpi"
    headerRow
    menuRow
    previewRow
    dragRow
    helpRow
    stop
  done
  dpi=96
  setDensity 96
  clientSize='476 409'
fi

[ "$failures" -eq 0 ] || exit 1
echo "program $(basename "$program"): all checks passed"
