#!/usr/bin/env bash
# Builds the Windows installer from an already built tree with CPack's NSIS generator, installs it
# silently under Wine into a folder whose name has spaces, checks what it put there, runs the
# black-box test against the installed program started from its shortcut, and uninstalls.
# Runs in the prefix named by WINEPREFIX, on the display named by DISPLAY.
# Usage: NsisInstallerTest.sh <cpack> <build dir> <version> <source Shablons folder>
#        <ProgramBlackBoxTest.sh> <word_recorder_server.exe> <window_probe.exe> <argument_recorder.exe>
set -euo pipefail
cpack=$1 build=$2 version=$3 templates=$4 blackBox=$5 recorder=$6 probe=$7 opener=$8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$cpack" -G NSIS --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
installer=$work/TavreloPrint-$version-win64.exe
[ -f "$installer" ] || { fail "no installer named $(basename "$installer")"; ls "$work" >&2; exit 1; }
file -b "$installer" | grep -q '^PE32+ executable (GUI) x86-64' || fail "installer is $(file -b "$installer")"

winFolder='C:\Tavrelo Test\Label Templates'
folder=$(winepath -u "$winFolder")
startMenu="$(winepath -u 'C:\ProgramData')/Microsoft/Windows/Start Menu/Programs/TavreloPrint"
uninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TavreloPrint'
# A query can come back empty while Wine's registry is still busy after the program's run: an
# empty answer is asked again before it counts.
regValue() {
  local value=
  for _ in 1 2 3; do
    value=$(wine reg query "$uninstallKey" /v "$1" 2>/dev/null | tr -d '\r' |
      awk -v name="$1" '$1 == name { $1 = $2 = ""; sub(/^ +/, ""); print }')
    [ -n "$value" ] && break
    sleep 1
  done
  printf '%s' "$value"
}

# /D and _?= take the rest of the command line, spaces included, unquoted and last; wine would
# quote them as one argument, cmd passes the line as it is. The program is started from its own
# folder, whose name may have spaces too.
run() { (cd "$(dirname "$1")" && wine cmd /c "$(basename "$1") $2"); }
run "$installer" "/S /D=$winFolder" || fail "installer exited with $?"
for template in "$templates"/*.dot; do
  cmp -s "$template" "$folder/Shablons/$(basename "$template")" || fail "not installed as shipped: $(basename "$template")"
done
[ "$(find "$folder/Shablons" -type f | wc -l)" -eq "$(find "$templates" -name '*.dot' | wc -l)" ] ||
  fail "Shablons holds: $(ls "$folder/Shablons" | tr '\n' ' ')"
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller in $winFolder"
[ -f "$startMenu/Uninstall.lnk" ] || fail "no Start-menu folder with the uninstaller"
cmp -s "$build/app/TavreloPrint.exe" "$folder/TavreloPrint.exe" || fail "TavreloPrint.exe not installed as built"
[ -f "$folder/LICENSE.txt" ] || fail "no LICENSE.txt"
grep -qx 'This software is based in part on the work of the Independent JPEG Group.' <(tr -d '\r' <"$folder/JPEG-NOTICE.txt") ||
  fail "no libjpeg notice"
[ -f "$folder/libjpeg-turbo-LICENSE.txt" ] || fail "no libjpeg-turbo licence"
shortcut="$startMenu/TavreloPrint.lnk"
if [ -f "$shortcut" ]; then
  # The link's strings are UTF-16, each after its length; the working folder is the one that
  # ends with the install folder (the program's own path is stored in ANSI).
  strings -el "$shortcut" | awk -v want="$winFolder" 'substr($0, length($0) - length(want) + 1) == want { found = 1 }
    END { exit !found }' || fail "the shortcut's working folder is not $winFolder"
  bash "$blackBox" "$folder/TavreloPrint.exe" "$recorder" "$probe" "$opener" "$templates" "$folder" "$shortcut" ||
    fail "black-box test of the installed program"
else
  fail "no Start-menu shortcut to the program"
fi
displayVersion=$(regValue DisplayVersion)
[ "$displayVersion" = "$version" ] || fail "DisplayVersion is '$displayVersion'"
uninstallString=$(regValue UninstallString)
[ "$uninstallString" = "\"$winFolder\\Uninstall.exe\"" ] || fail "UninstallString is '$uninstallString'"

# _?= runs the uninstaller in place, so that Wine returns when it is done; it leaves only itself.
run "$folder/Uninstall.exe" "/S _?=$winFolder" || fail "uninstaller exited with $?"
[ ! -e "$folder/Shablons" ] || fail "Shablons left behind: $(ls "$folder/Shablons" | tr '\n' ' ')"
[ ! -e "$folder/TavreloPrint.exe" ] || fail "TavreloPrint.exe left behind"
[ ! -e "$startMenu" ] || fail "Start-menu folder left behind"
[ -z "$(regValue DisplayName)" ] || fail "uninstall entry left behind"

[ "$failures" -eq 0 ] || exit 1
echo "installer $(basename "$installer"): all checks passed"
