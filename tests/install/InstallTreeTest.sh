#!/usr/bin/env bash
# Installs the build into a staging directory under the /usr prefix, checks the installed tree and
# its desktop entry, and starts the installed program the way the entry says.
# Usage: InstallTreeTest.sh <cmake> <build dir>
set -euo pipefail
cmake=$1 build=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; exit 1; }

[ -x "$stage/usr/bin/TavreloPrint" ] || fail "program not installed in bin/"
templates=$stage/usr/share/tavreloprint/Shablons
for number in $(seq 5101 5120); do
  [ -s "$templates/KT$number.dot" ] || fail "template KT$number.dot missing"
done
count=$(find "$templates" -type f | wc -l)
[ "$count" -eq 20 ] || fail "expected the twenty templates, found $count files"
icon=$stage/usr/share/icons/hicolor/256x256/apps/tavreloprint.png
file "$icon" | grep -q 'PNG image data, 256 x 256' || fail "icon missing or not a 256x256 PNG"

entry=$stage/usr/share/applications/tavreloprint.desktop
[ -f "$entry" ] || { fail "desktop entry missing"; exit 1; }
desktop-file-validate "$entry" || fail "desktop entry does not validate"
for line in 'Type=Application' 'Name=TavreloPrint' 'Icon=tavreloprint' 'Terminal=false' \
            'Categories=Office;' 'Exec=/usr/bin/TavreloPrint' 'Path=/usr/share/tavreloprint'; do
  grep -qxF "$line" "$entry" || fail "desktop entry lacks the line $line"
done
for key in 'Name\[ru\]' Comment 'Comment\[ru\]'; do
  grep -qE "^$key=.+" "$entry" || fail "desktop entry has no ${key//\\/}"
done

# Start it as a menu would: in the entry's working directory, running its command line.
exec=$(sed -n 's/^Exec=//p' "$entry")
path=$(sed -n 's/^Path=//p' "$entry")
case $exec in *%*) fail "Exec has argument placeholders: $exec" ;; esac
[ -f "$stage$path/Shablons/KT5106.dot" ] || fail "no templates under the entry's Path $path"
status=0
(cd "$stage$path" && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 timeout 3 "$stage$exec") ||
  status=$?
[ "$status" -eq 124 ] || fail "installed program did not keep running (exit status $status)"

[ "$failures" -eq 0 ] || exit 1
echo "installed tree, desktop entry and start-up: all checks passed"
