#!/usr/bin/env bash
# Builds the Windows installer from an already built tree with CPack's NSIS generator (which packs
# a release build of the program), installs it silently under Wine into a folder whose name has
# Cyrillic letters and spaces, checks what it put there and what Add or Remove Programs shows,
# runs the black-box test against the installed program started from its shortcut, checks that
# neither installer nor uninstaller goes on while the program runs, and that installing and
# uninstalling leaves no file, folder or registry key behind: the folders it made go once empty,
# the program's run-time documents go, the user's stored print correction stays.
# Runs in the prefix named by WINEPREFIX, on the display named by DISPLAY.
# Usage: NsisInstallerTest.sh <cpack> <build dir> <version> <source Shablons folder>
#        <ProgramBlackBoxTest.sh> <word_recorder_server.exe> <window_probe.exe> <argument_recorder.exe>
#        <resource_reader.exe> <company>
cpack=$1 build=$2 version=$3 templates=$4 blackBox=$5 recorder=$6 probe=$7 opener=$8 reader=$9
company=${10}
source "$(dirname "$0")/WineHarness.sh"
# Wine reads command lines and file names in the locale's character set.
export LC_ALL=C.UTF-8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" -G NSIS --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
installer=$work/TavreloPrint-$version-win64.exe
[ -f "$installer" ] || { fail "no installer named $(basename "$installer")"; ls "$work" >&2; exit 1; }
file -b "$installer" | grep -q '^PE32+ executable (GUI) x86-64' || fail "installer is $(file -b "$installer")"
installerResources=$(wine "$reader" "$installer" | tr -d '\r')
for line in "version $version.0 $version.0" "string ProductName=TavreloPrint" "string CompanyName=$company" \
            "string FileDescription=Установка TavreloPrint" "string ProductVersion=$version"; do
  grep -qxF "$line" <<<"$installerResources" || fail "installer's version resource lacks '$line'"
done

winFolder='C:\Program Files\Шаблоны Tavrelo'
folder=$(winepath -u "$winFolder")
programs="$(winepath -u "$(wine cmd /c echo '%APPDATA%' | tr -d '\r')")/Microsoft/Windows/Start Menu/Programs"
shortcut="$programs/TavreloPrint.lnk"
uninstallKey='Software\Microsoft\Windows\CurrentVersion\Uninstall\TavreloPrint'
here=$(cd "$(dirname "$0")" && pwd)
# regValue <name>: "<type> <data>", read from an export of the key: Wine's reg.exe prints letters
# outside ASCII as '?'. An export can come back empty while Wine's registry is still busy after
# the program's run: an empty answer is asked again before it counts.
regValue() {
  local value= export=$work/key.reg
  for _ in 1 2 3; do
    rm -f "$export"
    wine regedit /E "$(winepath -w "$export")" "HKEY_LOCAL_MACHINE\\$uninstallKey" >/dev/null 2>&1
    [ -s "$export" ] && value=$(python3 "$here/WindowsFileReader.py" value "$export" "$1")
    [ -n "$value" ] && break
    sleep 1
  done
  printf '%s' "$value"
}
# expectReg <name> <"type data">: reads the value once, for the check and for the message.
expectReg() {
  local value
  value=$(regValue "$1")
  [ "$value" = "$2" ] || fail "$1 is '$value'"
}

# /D and _?= take the rest of the command line, spaces included, unquoted and last; wine would
# quote them as one argument, cmd passes the line as it is.
# cmd answers 9009 (49 here) when it could not start the program: on a busy machine Wine once did
# so for an installer that was there, and the next install started it. A program that is there is
# started again, twice at most.
run() {
  local status attempt
  for attempt in 1 2 3; do
    status=0
    (cd "$(dirname "$1")" && wine cmd /c "$(basename "$1") $2") || status=$?
    [ "$status" -eq 49 ] && [ -f "$1" ] || return "$status"
    echo "cmd could not start $(basename "$1"), attempt $attempt" >&2
    sleep 1
  done
  return "$status"
}
# The uninstaller copies itself out of the folder and returns at once; the copy removes the folder
# and, last, the program's entry in Add or Remove Programs.
gone() { [ ! -e "$1" ]; }
unregistered() { [ -z "$(regValue DisplayName)" ]; }
uninstall() {
  run "$folder/Uninstall.exe" "/S" || fail "uninstaller exited with $?"
  waitFor "$patience" gone "$folder" || fail "the install folder is still there: $(find "$folder" | tr '\n' ' ')"
  waitFor "$patience" unregistered || fail "uninstall entry left behind"
}
# The prefix's files and registry keys, to compare before installing and after uninstalling.
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp' -prune -o -print | sort) >"$1.files"
  wine regedit /E "$(winepath -w "$1.reg")" >/dev/null 2>&1
  # Wine adds a key of its own for every display it meets.
  iconv -f UTF-16 -t UTF-8 "$1.reg" | tr -d '\r' | grep '^\[' | grep -vF 'CurrentControlSet\Control\Video\' |
    sort >"$1.keys"
}

run "$installer" "/S /D=$winFolder" || fail "installer exited with $?"
for template in "$templates"/*.dot; do
  cmp -s "$template" "$folder/Shablons/$(basename "$template")" || fail "not installed as shipped: $(basename "$template")"
done
[ "$(find "$folder/Shablons" -type f | wc -l)" -eq "$(find "$templates" -name '*.dot' | wc -l)" ] ||
  fail "Shablons holds: $(ls "$folder/Shablons" | tr '\n' ' ')"
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller in $winFolder"
program=$folder/TavreloPrint.exe
# The printers are asked by a helper beside the program, so it is shipped with it.
for executable in "$program" "$folder/TavreloPrintPrinters.exe"; do
  name=$(basename "$executable")
  file -b "$executable" | grep -q '^PE32+ executable (GUI) x86-64' || fail "$name is $(file -b "$executable")"
  # A release build, stripped: no debugging sections.
  ! x86_64-w64-mingw32-objdump -h "$executable" | grep -q '\.debug_' || fail "the installed $name carries debugging data"
done
[ -f "$folder/LICENSE.txt" ] || fail "no LICENSE.txt"
grep -qx 'This software is based in part on the work of the Independent JPEG Group.' <(tr -d '\r' <"$folder/JPEG-NOTICE.txt") ||
  fail "no libjpeg notice"
for licence in libjpeg-turbo zlib minizip expat zint; do
  [ -f "$folder/$licence-LICENSE.txt" ] || fail "no $licence licence"
done

expectReg DisplayName "REG_SZ TavreloPrint"
expectReg DisplayVersion "REG_SZ $version"
expectReg Publisher "REG_SZ $company"
expectReg UninstallString "REG_SZ \"$winFolder\\Uninstall.exe\""
expectReg InstallLocation "REG_SZ $winFolder"
expectReg DisplayIcon "REG_SZ $winFolder\\TavreloPrint.exe,0"
expectReg NoModify "REG_DWORD 0x1"
expectReg NoRepair "REG_DWORD 0x1"
read -r sizeType sizeValue <<<"$(regValue EstimatedSize)"
kilobytes=$(du -sk "$folder" | cut -f1)
[ "$sizeType" = REG_DWORD ] && [ $((sizeValue)) -gt $((kilobytes / 2)) ] && [ $((sizeValue)) -le "$kilobytes" ] ||
  fail "EstimatedSize is '$sizeType $sizeValue' for $kilobytes KB installed"

if [ -f "$shortcut" ]; then
  # The link's strings are UTF-16, each after its length: one is the working folder.
  python3 "$here/WindowsFileReader.py" link-string "$shortcut" "$winFolder" ||
    fail "the shortcut's working folder is not $winFolder"
  # Wine's own link reader keeps only the ANSI target, which this locale cannot spell: the
  # installed program is started in its folder, as the shortcut says.
  bash "$blackBox" "$program" "$recorder" "$probe" "$opener" "$templates" "$folder" ||
    fail "black-box test of the installed program"
else
  fail "no Start-menu shortcut to the program in $programs"
fi

# While the program runs, a silent installer or uninstaller gives up and leaves it as it is.
(cd "$folder" && exec wine "$program" >/dev/null 2>&1) &
if probe wait 'TavreloPrint ' "$patience" >/dev/null; then
  status=0
  run "$installer" "/S /D=$winFolder" || status=$?
  [ "$status" -eq 2 ] || fail "the installer went on while the program ran (exit $status)"
  status=0
  run "$folder/Uninstall.exe" "/S _?=$winFolder" || status=$?
  [ "$status" -eq 2 ] || fail "the uninstaller went on while the program ran (exit $status)"
  [ -f "$program" ] && [ -f "$shortcut" ] || fail "the program or its shortcut went while it ran"
  probe close 'TavreloPrint ' >/dev/null || fail "the program did not close"
else
  fail "the installed program did not start"
fi
wait
uninstall
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is left behind"

# Install and uninstall again on a prefix as it was, into a folder whose parent the installer
# makes, with what the program leaves for the user: the run-time documents and a stored print
# correction. Everything installed goes with the program, the documents too, and the parent when
# nothing else is in it; the correction is the user's and stays.
madeParent='C:\Мои программы'
winFolder="$madeParent\TavreloPrint"
folder=$(winepath -u "$winFolder")
parent=$(winepath -u "$madeParent")
documents="$(winepath -u "$(wine cmd /c echo '%LOCALAPPDATA%' | tr -d '\r')")/TavreloPrint"
correctionKey='HKCU\Software\TavreloPrint\Print correction'
# case | a file of the user's beside the install folder
cases=(
  "the parent left empty|"
  "the parent holding the user's file|Заметки.txt"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name userFile <<<"$row"
  snapshot "$work/before"
  [ ! -e "$parent" ] || fail "$name: $madeParent is there before installing"
  run "$installer" "/S /D=$winFolder" || fail "$name: installer exited with $?"
  [ -f "$folder/TavreloPrint.exe" ] || fail "$name: nothing installed in $winFolder"
  mkdir -p "$documents"
  echo '{\rtf1}' >"$documents/KT5106-15-5.rtf"
  wineReg add "$correctionKey" /v 'Test Printer' /d '15 -5' /f
  [ -z "$userFile" ] || echo "мои записи" >"$parent/$userFile"
  uninstall
  if [ -z "$userFile" ]; then
    gone "$parent" || fail "$name: $madeParent is left: $(find "$parent" | tr '\n' ' ')"
  else
    [ -f "$parent/$userFile" ] || fail "$name: the user's $userFile went"
  fi
  gone "$documents" || fail "$name: the run-time documents are left: $(find "$documents" | tr '\n' ' ')"
  wine reg query "$correctionKey" /v 'Test Printer' 2>/dev/null | grep -q '15 -5' ||
    fail "$name: the stored correction went"
  wine reg delete 'HKCU\Software\TavreloPrint' /f >/dev/null 2>&1 || true
  rm -rf "$parent"
  snapshot "$work/after"
  leftFiles=$(comm -13 "$work/before.files" "$work/after.files")
  [ -z "$leftFiles" ] || fail "$name: files or folders left behind: $leftFiles"
  leftKeys=$(comm -13 "$work/before.keys" "$work/after.keys")
  [ -z "$leftKeys" ] || fail "$name: registry keys left behind: $leftKeys"
done

[ "$failures" -eq 0 ] || exit 1
echo "installer $(basename "$installer"): all checks passed"
