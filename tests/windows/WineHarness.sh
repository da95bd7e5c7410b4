# What the scripts that drive the Windows program under Wine share: counted failures, waiting for
# a condition, the window probe, registry edits that say why they failed, the screen's density,
# and Word.Application pointed at the recording server and its journal read. Sourced by a bash script that has set
# $probe (window_probe.exe) and $recorder (word_recorder_server.exe).
set -Eeuo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/Waiting.sh"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# A step that stops the script under set -e names itself and its callers: Wine's own tools fail
# without a word. Told once, by the script's own shell, not again by each subshell on the way.
stoppedBy() {
  local status=$1 command=$2 line=$3 at i
  [ "$BASHPID" = "$$" ] || return 0
  at="line $line"
  for ((i = 1; i < ${#FUNCNAME[@]} - 1; i++)); do at="$at in ${FUNCNAME[i]}, called from line ${BASH_LINENO[i]}"; done
  echo "FAIL: '$command' (exit $status) stopped the script at $at" >&2
}
trap 'stoppedBy $? "$BASH_COMMAND" $LINENO' ERR

probe() { wine "$probe" "$@" 2>/dev/null | tr -d '\r'; }
# expectPixel <x> <y> <colour> <what>: the client pixel of the window titled $caption shows the
# colour, at once or once it is painted.
expectPixel() {
  local seen
  seen=$(probe pixel "$caption" "$1" "$2" $3 "$patience") || fail "$4: pixel ($1, $2) is '$seen', not '$3'"
}

# Wine's reg prints its errors on its standard output: they are kept and shown. An edit that fails
# is tried twice more before it stops the script.
wineReg() {
  local said attempt
  for attempt in 1 2 3; do
    said=$(wine reg "$@" 2>&1) && return 0
    echo "reg $1 $2, attempt $attempt: $(echo "$said" | tr -d '\r')" >&2
    sleep 0.5
  done
  return 1
}

# The screen's dots per inch, as the prefix's display settings give them; the prefix restarts.
setDensity() {
  wineReg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f
  wineserver -k
  wineserver -w
  # The server outlives the test: it must not hold the test's output open, or CTest waits on it.
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit 0 >/dev/null 2>&1
}

wordClassId='{6A1E5C2B-3F4D-4E8A-9B7C-1D2E3F4A5B6E}'
# registerRecorder <journal> [recording server arguments]
registerRecorder() {
  local journal=$1
  shift
  wineReg add 'HKLM\Software\Classes\Word.Application\CLSID' /ve /d "$wordClassId" /f
  wineReg add "HKLM\\Software\\Classes\\CLSID\\$wordClassId\\LocalServer32" /ve \
    /d "\"$(winepath -w "$recorder")\" \"$(winepath -w "$journal")\" $*" /f
}
# What a recording server's journal holds: the lines that match, 0 for none or no journal.
countOf() {
  local n
  n=$(grep -c "$1" "$2" 2>/dev/null) || true
  echo "${n:-0}"
}
# Every application object made has been released: the calls ended.
settled() {
  local created
  created=$(countOf '^Create' "$1")
  [ "$created" -gt 0 ] && [ "$created" = "$(countOf '^Release Application' "$1")" ]
}
# A document asked for whose application object is still held.
callRunning() { [ "$(countOf '^Release Application' "$1")" -lt "$(countOf '^Invoke Add' "$1")" ]; }
addsAtLeast() { [ "$(countOf '^Invoke Add' "$2")" -ge "$1" ]; }
# Server processes running for a journal: its folder and name are on their command line.
serversOf() { pgrep -fc "$(basename "$(dirname "$1")").$(basename "$1")" || true; }
noServers() { [ "$(serversOf "$1")" = 0 ]; }
# Quiet and never failing: cleanups call it whether or not a server was registered.
unregisterRecorder() {
  wine reg delete 'HKLM\Software\Classes\Word.Application' /f >/dev/null 2>&1 || true
  wine reg delete "HKLM\\Software\\Classes\\CLSID\\$wordClassId" /f >/dev/null 2>&1 || true
}
