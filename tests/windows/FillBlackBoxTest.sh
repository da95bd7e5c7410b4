#!/usr/bin/env bash
# Black-box test of filling the labels under Wine on the X display in DISPLAY, by the keyboard
# only: the list's menu by Shift+F10 on row 6 and its item found by caption, the fill dialog typed
# into with xdotool (a text with a field, the path of a Windows-1251 list with «;», the start label
# by arrow keys), its controls read by the MSAA client, Ctrl+Enter handing the recording
# Word.Application server one filled document per press, whose labels hold the records from the
# start label on; Esc writes and hands nothing; a QR code chosen by arrow keys from the column
# puts one picture on each filled label. At 96, 120 and 144 dots per inch, each in a program
# started anew with nothing remembered; with a folder for screenshots, the dialog with its list read
# is photographed there at each (wine-fill-dialog-<dpi>.png).
# Usage: FillBlackBoxTest.sh <TavreloPrint.exe> <word_recorder_server.exe> <window_probe.exe>
#        <accessible_tree_client.exe> <Shablons folder> [<folder for screenshots>]
program=$(realpath "$1") recorder=$(realpath "$2") probe=$(realpath "$3") client=$(realpath "$4")
templates=$(realpath "$5") shots=${6:-}
source "$(dirname "$0")/WineHarness.sh"
# The dialog's title and the texts typed are Cyrillic: Wine reads command lines in the locale's set.
export LC_ALL=C.UTF-8

caption='TavreloPrint '
title='Заполнение этикеток — KT5106 (105 x 48 мм, 12 шт. на листе)'
store='HKCU\Software\TavreloPrint'
work=$(mktemp -d)
dpi=96
cleanup() {
  probe close "$caption" >/dev/null || true
  unregisterRecorder
  wine reg delete "$store" /f >/dev/null 2>&1 || true
  rm -rf "$work"
  [ "$dpi" = 96 ] || setDensity 96
}
trap cleanup EXIT

journal=$work/journal.log
registerRecorder "$journal"
runTime=$(winepath -u "$(wine cmd /c echo '%LOCALAPPDATA%' | tr -d '\r')")/TavreloPrint
# The filled documents in the run-time folder, one a line.
filled() { find "$runTime" -maxdepth 1 -name 'KT5106-fill*' 2>/dev/null | sort; }

# A list as a Russian spreadsheet saves it: Windows-1251, «;» between fields, CR LF, no mark; a
# field quoted for its «;».
list=$work/список.csv
printf '%s\r\n' 'Название;Цена' 'Молоко;89,90' '"Хлеб; ржаной";45' 'Сыр «Ёлка»;320' | iconv -f UTF-8 -t CP1251 >"$list"
records=('Молоко' 'Хлеб; ржаной' 'Сыр «Ёлка»')

folder=$work/Labels
mkdir -p "$folder"
cp -r "$templates" "$folder/Shablons"

# The device pixel edge of a logical one at the density in $dpi, as the program maps it.
edge() { echo $(((2 * $1 * dpi + 96) / 192)); }
# The dialog, once its window shows what it was asked to.
shot() { [ -z "$shots" ] || /usr/bin/import -window "$dialog" "$shots/$1"; }
# The Documents.Add calls recorded so far, one path a line.
added() { grep -F 'Invoke Add' "$journal" 2>/dev/null | sed -n 's/.*args=\[VT_BSTR \(.*\)\] named=.*/\1/p'; }
addsAre() { [ "$(added | wc -l)" -eq "$1" ]; }
dialogShown() { dialog=$(xdotool search --onlyvisible --name '^Заполнение этикеток — ' | head -1) && [ -n "$dialog" ]; }
dialogGone() { ! xdotool search --onlyvisible --name '^Заполнение этикеток — ' >/dev/null; }
# The dialog's tree as a screen reader reads it, and the name of the control with the focus.
tree() { wine "$client" dialog 'Заполнение этикеток — ' 2>/dev/null | tr -d '\r'; }
# Each reads the whole tree: a reader that stops at its first match would end the client with a
# broken pipe, which pipefail takes for a failure.
focusedName() { tree | sed -n 's/^ *[a-z ]* "\([^"]*\)".*\[focused[],].*/\1/p' | awk 'NR == 1'; }
treeHas() { grep -qF -- "$1" <<<"$(tree)"; }

# Row 6 chosen, then its menu by Shift+F10 and the fill item by Down and Return: the dialog of the
# chosen article opens with the focus in its text.
openDialog() {
  local place
  xdotool mousemove $((originX + $(edge 100))) $((originY + $(edge 216))) click 1
  expectPixel "$(edge 268)" "$(edge 216)" '0 120 215' "$dpi dpi: row 6 chosen"
  xdotool mousemove 0 0 key shift+F10
  place=$(probe menu-item "$caption" 'Заполнить этикетки…' "$patience") ||
    { fail "$dpi dpi: no item «Заполнить этикетки…» in the menu"; return 1; }
  [ "$place" = 1 ] || fail "$dpi dpi: «Заполнить этикетки…» is item $place of the menu, not the first"
  for _ in $(seq "$place"); do xdotool key Down; done
  xdotool key Return
  waitFor "$patience" dialogShown || { fail "$dpi dpi: no fill dialog"; return 1; }
  [ "$(xdotool getwindowname "$dialog")" = "$title" ] || fail "$dpi dpi: dialog title «$(xdotool getwindowname "$dialog")»"
  focusIn 'Текст на этикетке' || fail "$dpi dpi: the dialog opened with the focus on «$(focusedName)», not in its text"
}
focusIs() { [ "$(focusedName)" = "$1" ]; }
focusIn() { waitFor "$patience" focusIs "$1"; }
# Tab until the control named $1 has the focus, through the controls once at most.
tabTo() {
  local _
  for _ in $(seq 20); do
    focusIs "$1" && return 0
    xdotool key Tab
  done
  fail "$dpi dpi: Tab never reached «$1»"
  return 1
}

# xdotool types a letter that no key has by mapping a spare key to it for the moment; Wine must
# have read the mapping before the next letter comes.
typeText() { xdotool type --delay 150 -- "$1"; }
# The value the control named $1 reads, empty when it has none.
valueOf() {
  local named
  named=$(tree)
  awk -v start="\"$1\" value \"" 'index($0, start) {
    value = substr($0, index($0, start) + length(start)); sub(/".*/, "", value); print value; exit }' <<<"$named"
}
valueIs() { [ "$(valueOf "$1")" = "$2" ]; }
# Types $2 into the control named $1, which has the focus, until it reads so. On a loaded machine
# Wine can miss a letter whose key was mapped for the moment: the field is then emptied and typed
# again, three times at most.
typeInto() {
  local name=$1 text=$2 _
  for _ in 1 2 3; do
    typeText "$text"
    waitFor 15 valueIs "$name" "$text" && return 0
    echo "$dpi dpi: «$name» read «$(valueOf "$name")» after typing; typed again" >&2
    xdotool key ctrl+End
    xdotool key --delay 20 --repeat $((${#text} + 10)) BackSpace
    waitFor "$patience" valueIs "$name" ''
  done
  fail "$dpi dpi: «$name» reads «$(valueOf "$name")», not «$text»"
}

# The text of each label of the document at $1, sheet by sheet, row by row, one a line: the RTF's
# table cells with their escapes read, a picture as «[код]», the parts of a label's inner table
# apart as its lines are.
labelTexts() {
  python3 - "$1" <<'EOF'
import re, sys
rtf = open(sys.argv[1], encoding='latin-1').read()
body = rtf[rtf.index('\\trowd'):] if '\\trowd' in rtf else ''
body = re.sub(r'\{\\pict\\wmetafile8[^{}]*\}', '[код]', body)
body = re.sub(r'\{\\\*\\nesttableprops[^{}]*\}|\{\\nonesttables\\par\}', '', body)
body = re.sub(r'\\nestcell(?![a-z])\s*', r'\\par ', body)
for cell in re.split(r'\\cell(?![a-z])', body)[:-1]:
    cell = cell[cell.rfind('\\cellx'):] if '\\cellx' in cell else cell
    text = re.sub(r"\\'([0-9a-f]{2})", lambda m: bytes([int(m.group(1), 16)]).decode('cp1251'), cell)
    text = re.sub(r'\\u(-?\d+)\??', lambda m: chr(int(m.group(1)) % 65536), text)
    text = re.sub(r'\\par(?![a-z])', '\n', text)
    text = re.sub(r'\\([{}\\])', lambda m: '\x00' + m.group(1), text)
    text = re.sub(r'\\[a-z]+-?\d* ?|[{}]', '', text).replace('\x00', '')
    print(' | '.join(line.strip() for line in text.strip().split('\n')))
EOF
}

# The program started with nothing remembered, two fills and an Esc at the density in $dpi.
fillAt() {
  local filledBefore shown document second expected seen named control
  wine reg delete "$store" /f >/dev/null 2>&1 || true
  : >"$journal"
  filledBefore=$(filled | wc -l)
  (cd "$folder" && exec wine "$program" >/dev/null 2>&1) &
  shown=$(probe wait "$caption" "$patience") || { fail "$dpi dpi: no window titled '$caption'"; return 1; }
  originX=$(echo "$shown" | cut -d' ' -f5) originY=$(echo "$shown" | cut -d' ' -f6)

  # The first fill: the text typed with a field, the list's path typed and read, the start label
  # moved from 1 by Right and Down to 4, Ctrl+Enter.
  openDialog
  typeInto 'Текст на этикетке' 'Товар: {Название}'
  xdotool key Tab
  tabTo 'Данные'
  typeInto 'Данные' "$(winepath -w "$list")"
  waitFor "$patience" treeHas '3 записи, 2 столбца; кодировка Windows-1251, разделитель «;»' ||
    fail "$dpi dpi: the list read as: $(tree | grep -F 'text "Данные"')"
  shot "wine-fill-dialog-$dpi.png"
  named=$(tree)
  for control in 'text "Текст на этикетке"' 'text "Данные"' 'push button "Выбрать…"' \
    'check button "Первая строка — названия столбцов" [checked' 'text "Копий каждой записи" value "1"' \
    'list "Начать с этикетки"' 'push button "Новый лист"' 'push button "Создать" [default' 'push button "Отмена"'; do
    grep -qF -- "$control" <<<"$named" || fail "$dpi dpi: the dialog has no $control"
  done
  tabTo 'Начать с этикетки'
  xdotool key Right Down
  waitFor "$patience" treeHas 'list "Начать с этикетки" value "Этикетка 4: ряд 2, колонка 2"' ||
    fail "$dpi dpi: Right and Down from label 1: $(tree | grep -F 'list "Начать с этикетки"')"
  treeHas 'static text "3 записи × 1 копия = 3 этикетки, 1 лист, с этикетки № 4"' ||
    fail "$dpi dpi: summary: $(tree | grep -F 'static text "3 записи')"
  xdotool key ctrl+Return
  waitFor "$patience" dialogGone || fail "$dpi dpi: Ctrl+Enter left the dialog open"
  waitFor "$patience" addsAre 1 || fail "$dpi dpi: Ctrl+Enter: $(added | wc -l) documents added, not 1"
  waitFor "$patience" settled "$journal" || fail "$dpi dpi: the call did not end"
  document=$(added | sed -n 1p)
  case "$document" in
    "$(winepath -w "$runTime")\\KT5106-fill"*.rtf) ;;
    *) fail "$dpi dpi: the filled document $document is not in the run-time folder" ;;
  esac
  expected=$(printf '\n\n\n'; printf 'Товар: %s\n' "${records[@]}"; printf '\n%.0s' {1..6})
  seen=$(labelTexts "$(winepath -u "$document")")
  [ "$seen" = "$expected" ] || fail "$dpi dpi: labels 1 to 12 of the filled sheet:$(printf '\n%s' "$seen") | end"

  # Esc, after a change, writes nothing and hands nothing: the next Ctrl+Enter is the one document
  # more, of the remembered text, file and start (the next free label, 7).
  openDialog
  typeText 'лишнее'
  xdotool key Escape
  waitFor "$patience" dialogGone || fail "$dpi dpi: Esc left the dialog open"
  openDialog
  waitFor "$patience" treeHas '3 записи, 2 столбца; кодировка Windows-1251, разделитель «;»' ||
    fail "$dpi dpi: the remembered list read as: $(tree | grep -F 'text "Данные"')"
  treeHas 'list "Начать с этикетки" value "Этикетка 7: ряд 4, колонка 1"' ||
    fail "$dpi dpi: the next free label: $(tree | grep -F 'list "Начать с этикетки"')"
  treeHas 'text "Текст на этикетке" value "Товар: {Название}"' ||
    fail "$dpi dpi: the remembered text: $(tree | grep -F 'text "Текст на этикетке"')"
  xdotool key ctrl+Return
  waitFor "$patience" dialogGone || fail "$dpi dpi: Ctrl+Enter left the dialog open"
  waitFor "$patience" addsAre 2 || fail "$dpi dpi: Esc then Ctrl+Enter: $(added | wc -l) documents added, not 2"
  waitFor "$patience" settled "$journal" || fail "$dpi dpi: the second call did not end"
  [ "$(filled | wc -l)" -eq $((filledBefore + 2)) ] || fail "$dpi dpi: filled documents written: $(filled)"
  second=$(added | sed -n 2p)
  [ "$second" != "$document" ] || fail "$dpi dpi: the second press handed the first document again"
  expected=$(printf '\n%.0s' {1..6}; printf 'Товар: %s\n' "${records[@]}"; printf '\n\n\n')
  seen=$(labelTexts "$(winepath -u "$second")")
  [ "$seen" = "$expected" ] || fail "$dpi dpi: labels 1 to 12 of the second sheet:$(printf '\n%s' "$seen") | end"

  # A QR code: «Штрихкод» moved by Down from «нет» to its fourth kind, for a square code, takes
  # the place left of the text; Down in «из столбца» chooses the list's first column. Each of the
  # three labels from the next free one (10) gets its own picture.
  openDialog
  tabTo 'Штрихкод'
  xdotool key Down Down Down
  waitFor "$patience" treeHas 'combo box "Штрихкод" value "QR-код"' ||
    fail "$dpi dpi: three Downs in «Штрихкод»: $(tree | grep -F '"Штрихкод"')"
  treeHas 'combo box "Место" value "слева от текста"' ||
    fail "$dpi dpi: the QR code's place: $(tree | grep -F '"Место"')"
  tabTo 'из столбца'
  xdotool key Down
  waitFor "$patience" treeHas 'combo box "из столбца" value "Название"' ||
    fail "$dpi dpi: Down in «из столбца»: $(tree | grep -F '"из столбца"')"
  xdotool key ctrl+Return
  waitFor "$patience" dialogGone || fail "$dpi dpi: Ctrl+Enter with a code left the dialog open"
  waitFor "$patience" addsAre 3 || fail "$dpi dpi: the fill with a code: $(added | wc -l) documents added, not 3"
  waitFor "$patience" settled "$journal" || fail "$dpi dpi: the call with a code did not end"
  expected=$(printf '\n%.0s' {1..9}; printf '[код] | Товар: %s\n' "${records[@]}")
  seen=$(labelTexts "$(winepath -u "$(added | sed -n 3p)")")
  [ "$seen" = "$expected" ] || fail "$dpi dpi: labels 1 to 12 of the sheet with codes:$(printf '\n%s' "$seen") | end"

  probe close "$caption" >/dev/null
  probe gone "$caption" "$patience" || fail "$dpi dpi: the window did not close"
  wait || fail "$dpi dpi: the program exited with $?"
}

for dpi in 96 120 144; do
  [ "$dpi" = 96 ] || setDensity "$dpi"
  fillAt || true
  echo "$dpi dpi: two fills, an Esc and a fill with codes done"
done
setDensity 96
dpi=96
[ "$failures" -eq 0 ] || exit 1
echo "fill: all checks passed"
