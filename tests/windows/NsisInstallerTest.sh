#!/usr/bin/env bash
# Builds the Windows installer from an already built tree with CPack's NSIS generator, installs it
# silently under Wine into a folder whose name has spaces, checks what it put there, and uninstalls.
# Runs in the prefix named by WINEPREFIX.
# Usage: NsisInstallerTest.sh <cpack> <build dir> <version> <source Shablons folder>
set -euo pipefail
cpack=$1 build=$2 version=$3 templates=$4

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
regValue() { wine reg query "$uninstallKey" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = $2 = ""; sub(/^ +/, ""); print }'; }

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
[ "$(regValue DisplayVersion)" = "$version" ] || fail "DisplayVersion is '$(regValue DisplayVersion)'"
[ "$(regValue UninstallString)" = "\"$winFolder\\Uninstall.exe\"" ] || fail "UninstallString is '$(regValue UninstallString)'"

# _?= runs the uninstaller in place, so that Wine returns when it is done; it leaves only itself.
run "$folder/Uninstall.exe" "/S _?=$winFolder" || fail "uninstaller exited with $?"
[ ! -e "$folder/Shablons" ] || fail "Shablons left behind: $(ls "$folder/Shablons" | tr '\n' ' ')"
[ ! -e "$startMenu" ] || fail "Start-menu folder left behind"
[ -z "$(regValue DisplayName)" ] || fail "uninstall entry left behind"

[ "$failures" -eq 0 ] || exit 1
echo "installer $(basename "$installer"): all checks passed"
