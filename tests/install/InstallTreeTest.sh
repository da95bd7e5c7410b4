#!/usr/bin/env bash
# Installs the build into a staging directory under the /usr prefix, checks the installed tree, its
# desktop entry and the texts written at install time, and starts the installed program the way
# the entry says.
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
for size in 16 24 32 48 64 128 256; do
  icon=$stage/usr/share/icons/hicolor/${size}x$size/apps/tavreloprint.png
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon missing or not ${size}x$size: $icon"
done

# The texts written at install time name the installed data folder and the configured support
# address.
supportEmail=$(sed -n 's/^TAVRELO_SUPPORT_EMAIL:STRING=//p' "$build/CMakeCache.txt")
[ -n "$supportEmail" ] || fail "no TAVRELO_SUPPORT_EMAIL in the build's cache"
texts=$work/texts
mkdir "$texts"
for manual in man1 ru/man1; do
  page=$stage/usr/share/man/$manual/TavreloPrint.1.gz
  text=$texts/TavreloPrint.${manual%%/*}.1
  [ -f "$page" ] || { fail "manual page $manual missing"; continue; }
  gzip -dc "$page" >"$text"
  grep -qF /usr/share/tavreloprint/Shablons "$text" ||
    fail "manual page $manual does not name the installed templates"
done
doc=$stage/usr/share/doc/tavreloprint
cp "$doc/copyright" "$texts/" || fail "no copyright file"
gzip -dc "$doc/changelog.gz" >"$texts/changelog" || fail "no compressed changelog"
cp "$stage"/usr/share/metainfo/*.metainfo.xml "$texts/" || fail "no AppStream metadata"
for text in "$texts"/*; do
  grep -qF "$supportEmail" "$text" || fail "$(basename "$text") lacks the support address $supportEmail"
done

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
