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

# The screen's dots per inch, as the prefix's display settings give them; the prefix restarts.
setDensity() {
  wineReg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f
  wineserver -k
  wineserver -w
  # The server outlives the test: it must not hold the test's output open, or CTest waits on it.
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit 0 >/dev/null 2>&1
}

# Starts the program in the folder; sets originX/originY to its client area on the screen.
start() {
  (cd "$1" && exec wine "$program" >/dev/null 2>&1) &
  programPid=$!
  local shown
  shown=$(probe wait "$caption" 20) || { fail "no window titled '$caption'"; return 1; }
  [ "$(echo "$shown" | cut -d' ' -f2,3)" = "$clientSize" ] || fail "client area: $shown"
  originX=$(echo "$shown" | cut -d' ' -f5) originY=$(echo "$shown" | cut -d' ' -f6)
}
stop() {
  probe close "$caption" >/dev/null
  probe gone "$caption" 10 || fail "the window did not close"
  wait || fail "the program exited with $?"
}
click() { xdotool mousemove $((originX + $1)) $((originY + $2)) click 1; sleep 0.5; }
# The same at a logical point, whatever the density.
click_() { xdotool mousemove $(screenAt "$1" "$2") click 1; sleep 0.5; }
# Moves the pointer off the window, so that no hot-tracking colours what is read.
away() { xdotool mousemove 0 0; sleep 0.4; }
expectPixel() {
  local seen
  seen=$(probe pixel "$caption" "$1" "$2")
  [ "$seen" = "$3" ] || fail "$4: pixel ($1, $2) is '$seen', not '$3'"
}
# The recorder's journal must hold the exact path of the article's template.
expectTemplate() {
  local folder=$1 journal=$2 article=$3
  for _ in $(seq 50); do grep -q 'Invoke Add' "$journal" 2>/dev/null && break; sleep 0.2; done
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
# Waits up to 10 s for a shown window whose name matches; prints its id.
shownWindow() {
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
# Waits up to 10 s for a popup of the program no higher than $1 (the menu) or at least that high
# (the preview) with -$1; prints it as "x y w h".
waitPopup() {
  local rects
  for _ in $(seq 50); do
    rects=$(probe popup-rects "$caption" | awk -v limit="$1" '(limit > 0 && $4 <= limit) || (limit < 0 && $4 >= -limit)')
    [ -n "$rects" ] && { echo "$rects" | head -1; return 0; }
    sleep 0.2
  done
  return 1
}
# Waits up to 5 s for a client pixel's colour.
waitPixel() {
  for _ in $(seq 25); do
    [ "$(probe pixel "$caption" "$1" "$2")" = "$3" ] && return 0
    sleep 0.2
  done
  fail "$4: pixel ($1, $2) is '$(probe pixel "$caption" "$1" "$2")', not '$3'"
}

# Row 6 and the create button, with the mouse.
createFromRow6() {
  local journal=$work/journal-$RANDOM.log
  registerRecorder "$journal"
  click 100 216
  click 383 308
  expectTemplate "$1" "$journal" KT5106
  unregisterRecorder
}
# Row 6, then Down to row 7, Tab to the create button and Enter, with the keyboard.
createFromRow7ByKeys() {
  local journal=$work/journal-$RANDOM.log
  registerRecorder "$journal"
  click 100 216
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
headerInk=$(probe ink "$caption" 6 91 80 111 255 255 0) || fail "no header text"
expectPixel 10 20 "$bandColour" "band"
expectPixel 10 60 "$panelColour" "main panel"
expectPixel 10 405 "$windowColour" "window"
expectPixel 300 280 "244 244 240" "disabled create button's face"
expectPixel 100 216 "255 255 255" "row 6 before the click"
# Resting on row 6 shows its sheet preview beside the pointer; the click on it hides the preview.
xdotool mousemove $((originX + 100)) $((originY + 216)); sleep 0.1
xdotool mousemove $((originX + 101)) $((originY + 216)); sleep 1.5
expectPixel 105 239 "255 255 225" "sheet preview beside the pointer"
createFromRow6 "$folder"
away
expectPixel 105 239 "255 255 255" "row 7 once the preview is hidden"
expectPixel 268 216 "$highlight" "row 6 selected"
xdotool mousemove $((originX + 383)) $((originY + 330))
sleep 0.4
expectPixel 294 273 "0 0 128" "create button's hot-track frame"
reflection=$(probe reflection "$caption" 15 2 0xA05003) || fail "reflection: $reflection"

# Another window over the list's bottom and the button, the rows the reflection mirrors: a click
# on row 12 where the list shows is reflected as the uncovered window will show it.
reflectionRows="347 399"
probe cover $((originX + 150)) $((originY + 280)) 320 60 3000 &
cover=$!
sleep 1
click 60 330
away
covered=$(probe rows "$caption" $reflectionRows)
wait "$cover"
sleep 0.5
[ "$(probe rows "$caption" $reflectionRows)" = "$covered" ] || fail "the reflection changed when the cover went away"
reflection=$(probe reflection "$caption" 15 2 0xA05003) || fail "reflection after the cover: $reflection"
click 100 216

# The help page, its links, and back.
opened=$work/opened.txt
for scheme in "${schemes[@]}"; do
  wine reg export "HKLM\\Software\\Classes\\$scheme" "$(winepath -w "$work/$scheme.reg")" /y >/dev/null 2>&1 || true
  wineReg add "HKLM\\Software\\Classes\\$scheme" /v 'URL Protocol' /d '' /f
  wineReg add "HKLM\\Software\\Classes\\$scheme\\shell\\open\\command" /ve \
    /d "\"$(winepath -w "$opener")\" \"$(winepath -w "$opened")\" \"%1\"" /f
done
click 442 28
click 110 358
click 110 382
for _ in $(seq 25); do [ "$(wc -l <"$opened" 2>/dev/null || echo 0)" -ge 2 ] && break; sleep 0.2; done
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
xdotool key Escape
sleep 0.5
away
expectPixel 268 216 "$highlight" "row 6 after Esc on the help page"
tabs=Tab
for link in https://www.example.com/tavreloprint mailto:support@example.com; do
  lines=$(($(wc -l <"$opened") + 1))
  click 442 28
  away
  xdotool key $tabs Return
  for _ in $(seq 25); do [ "$(wc -l <"$opened")" -ge $lines ] && break; sleep 0.2; done
  [ "$(tr -d '\r\357\273\277' <"$opened" | tail -n 1)" = "$link" ] || fail "$tabs, Enter opened: $(tail -n 1 "$opened")"
  click 442 28
  tabs="$tabs Tab"
done
away
expectPixel 268 216 "$highlight" "row 6 after the help page's keys"
reflection=$(probe reflection "$caption" 15 2 0xA05003) || fail "reflection after the help page: $reflection"

# Without a word processor: the message dialog, which Enter closes.
click 383 308
dialog=$(probe dialog "$title") || true
[ "$dialog" = "Не могу запустить MS Word" ] || fail "no server: dialog says '$dialog'"
xdotool key Return
sleep 0.5
probe dialog "$title" 0 >/dev/null && fail "Enter did not close the dialog"

# A word processor that fails to make the document: the error box with the reason.
registerRecorder "$work/journal-failing.log" --fail-add
click 383 308
dialog=$(probe dialog "$title") || true
[ "$dialog" = "Файл шаблона не найден." ] || fail "failing Add: error box says '$dialog'"
xdotool key Return
sleep 0.5
probe dialog "$title" 0 >/dev/null && fail "Enter did not close the error box"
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
# the recorder made has been released.
countOf() {
  local n
  n=$(grep -c "$1" "$2" 2>/dev/null) || true
  echo "${n:-0}"
}
settled() {
  local created released
  for _ in $(seq 150); do
    created=$(countOf '^Create' "$1") released=$(countOf '^Release Application' "$1")
    [ "$created" -gt 0 ] && [ "$created" = "$released" ] && return 0
    sleep 0.2
  done
  return 1
}
# Server processes still running for a journal (its path is on their command line).
serversOf() { pgrep -fc "$(basename "$1")" || true; }
secondsSince() { awk -v from="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.2f", now - from }'; }
callRunning() { [ "$(countOf '^Release Application' "$1")" -lt "$(countOf '^Invoke Add' "$1")" ]; }

threePresses() {
  click 383 308
  click 383 308
  click 383 308
  callRunning "$1" || fail "three presses: the call ended before the presses were made"
}
hotTrackDuringCall() {
  click 383 308
  xdotool mousemove $((originX + 442)) $((originY + 28)); sleep 0.5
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
    for _ in $(seq 50); do [ "$(countOf '^Invoke Add' "$1")" -ge "$i" ] && settled "$1" && break; sleep 0.2; done
  done
}
# The preview over row 6 while Word works, the window minimised, the pointer moved onto the create
# button and the window restored: no preview stays, and the button takes the press.
previewAcrossMinimise() {
  click 383 308
  xdotool mousemove $((originX + 100)) $((originY + 216)); sleep 0.1
  xdotool mousemove $((originX + 101)) $((originY + 216)); sleep 1.5
  [ "$(probe popups "$caption")" = 1 ] || fail "preview: none over row 6 while Word works"
  probe minimise "$caption"
  sleep 0.5
  xdotool mousemove $((originX + 383)) $((originY + 308))
  probe restore "$caption"
  sleep 1.5
  [ "$(probe popups "$caption")" = 0 ] || fail "preview: still shown after a restore with the pointer off the list"
  settled "$1" || fail "preview: the first call did not end"
  click 383 308
}
# The preview over row 6 covers row 8: one quick move and click there selects row 8 on the first
# press, which hides the preview until the pointer moves again; create then makes KT5108.
clickThroughPreview() {
  xdotool mousemove $((originX + 100)) $((originY + 216)); sleep 0.1
  xdotool mousemove $((originX + 101)) $((originY + 216)); sleep 1.5
  expectPixel 90 254 "255 255 225" "preview over row 8"
  xdotool mousemove $((originX + 90)) $((originY + 254)) click 1
  sleep 1.5
  [ "$(probe popups "$caption")" = 0 ] || fail "click through the preview: the preview stayed after the press"
  away
  expectPixel 268 254 "$highlight" "row 8 selected through the preview"
  expectPixel 268 216 "255 255 255" "row 6 no longer selected"
  click 383 308
  expectTemplate "$folder" "$1" KT5108
}

if [ -z "$installed" ]; then
  folder=$work/Labels
  start "$folder"
  # case | milliseconds each Add takes | steps | Adds
  cases=(
    "three presses during a slow Add|15000|threePresses|1"
    "hot-tracking during a slow Add|15000|hotTrackDuringCall|1"
    "Space on the focused create button|0|spaceOnButton|1"
    "twenty creates|0|twentyCreates|20"
    "preview across a minimise and a restore|4000|previewAcrossMinimise|2"
    "click through the preview|0|clickThroughPreview|1"
  )
  for row in "${cases[@]}"; do
    IFS='|' read -r name delay steps adds <<<"$row"
    journal=$work/journal-$RANDOM.log
    registerRecorder "$journal" --add-delay "$delay"
    started=$(date +%s.%N)
    click 100 216
    "$steps" "$journal"
    # A press made last may reach the server a moment later.
    for _ in $(seq 50); do [ "$(countOf '^Invoke Add' "$journal")" -ge "$adds" ] && break; sleep 0.2; done
    settled "$journal" || fail "$name: the calls did not end"
    sleep 1
    [ "$(countOf '^Invoke Add' "$journal")" = "$adds" ] || fail "$name: $(countOf '^Invoke Add' "$journal") Adds, not $adds"
    [ "$(countOf '^Release Document$' "$journal")" = "$adds" ] || fail "$name: not every document was released"
    sleep 4
    [ "$(serversOf "$journal")" = 0 ] || fail "$name: $(serversOf "$journal") server processes left 5 s after the last call"
    echo "$name: $(countOf '^Invoke Add' "$journal") Adds, $(secondsSince "$started") s"
    unregisterRecorder
  done

  # Closing while Word works closes the window at once and ends the program.
  journal=$work/journal-close.log
  registerRecorder "$journal" --add-delay 8000
  click 100 216
  click 383 308
  sleep 1
  if took=$(probe close "$caption" 1); then
    echo "closing during a slow Add: the window went after $took ms"
  else
    fail "closing during a slow Add: the window was still there after a second"
  fi
  for _ in $(seq 50); do kill -0 "$programPid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$programPid" 2>/dev/null && fail "closing during a slow Add: the program still ran 5 s later"
  wait || fail "closing during a slow Add: the program exited with $?"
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
  reflection=$(probe reflection "$caption" 15 "$(edge 2)" 0xA05003) || fail "reflection at $dpi dpi: $reflection"
  scaledInk=$(probe ink "$caption" "$(edge 6)" "$(edge 91)" "$(edge 80)" "$(edge 111)" 255 255 0) ||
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
    # Two items, each as high as the other, inside a 3-pixel border.
    itemHeight=$((((mh * 96 + dpi / 2) / dpi - 6) / 2))
    top=$((my + $(edge $((3 + itemHeight))))) bottom=$((my + $(edge $((3 + 2 * itemHeight))) - 1))
    left=$((mx + $(edge 3))) right=$((mx + mw - $(edge 3) - 1))
    read -r x y <<<"$point"
    case $x in left) x=$((left + 1)) ;; right) x=$((right - 1)) ;; *) x=$(((left + right) / 2)) ;; esac
    case $y in top) y=$((top + 1)) ;; bottom) y=$((bottom - 1)) ;; *) y=$(((top + bottom) / 2)) ;; esac
    tried=$((tried + 1))
    xdotool mousemove "$x" "$y" click 1
    if dialog=$(shownWindow '^Поправка печати — '); then
      opened=$((opened + 1))
      xdotool key Escape
      for _ in $(seq 50); do xdotool search --onlyvisible --name '^Поправка печати — ' >/dev/null || break; sleep 0.2; done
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
  for _ in $(seq 50); do
    xdotool mousemove $(screenAt 100 460)
    pointerY=$(xdotool getmouselocation --shell | sed -n 's/^Y=//p')
    [ "$pointerY" -lt $((originY + $(edge 346))) ] && break
    sleep 0.1
  done
  xdotool mouseup 1 keyup shift
  [ "$pointerY" -ge $((originY + $(edge 321))) ] && [ "$pointerY" -lt $((originY + $(edge 346))) ] ||
    fail "$dpi dpi: the dragged pointer stopped at y $((pointerY - originY)); the last row is $(edge 321)-$(edge 340)"
  away
  xdotool key k t 5 1 0 1
  waitPixel "$(edge 268)" "$(edge 330)" "$highlight" "$dpi dpi: the dragged entry in the last row"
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
    sleep 0.1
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
  waitPixel "$(edge 100)" "$(edge 216)" "$panelColour" "$dpi dpi: the help page"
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
