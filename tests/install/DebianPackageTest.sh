#!/usr/bin/env bash
# Builds the Debian package from an already built tree and checks its control fields, its file
# list, the desktop entry it carries, what Debian's package checker, the AppStream validator and
# the manual page formatter say of it, and its copyright file and release notes.
# Usage: DebianPackageTest.sh <cpack> <build dir> <version> <source dir>
set -euo pipefail
cpack=$1 build=$2 version=$3 source=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
package=$work/tavreloprint_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { fail "no package named $(basename "$package")"; ls "$work" >&2; exit 1; }

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = tavreloprint ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', expected $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Section)" ] || fail "no Section"
[ -n "$(field Description)" ] || fail "no Description"
long=$(field Description | awk 'length > 80')
[ -z "$long" ] || fail "Description lines over 80 columns: $long"
depends=$(field Depends)
[[ $depends == *libqt6widgets6* ]] || fail "Depends not computed from the binary: '$depends'"
recommends=$(field Recommends)
for wanted in libreoffice-writer fonts-liberation2; do
  [[ $recommends == *"$wanted"* ]] || fail "Recommends lacks $wanted: '$recommends'"
done

contents=$(dpkg-deb -c "$package" | awk '{ print $NF }')
expected=(./usr/bin/TavreloPrint ./usr/share/applications/tavreloprint.desktop
          ./usr/share/metainfo/com.example.tavreloprint.metainfo.xml
          ./usr/share/man/man1/TavreloPrint.1.gz ./usr/share/man/ru/man1/TavreloPrint.1.gz
          ./usr/share/doc/tavreloprint/copyright ./usr/share/doc/tavreloprint/changelog.gz)
for size in 16 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x$size/apps/tavreloprint.png")
done
for number in $(seq 5101 5120); do
  expected+=("./usr/share/tavreloprint/Shablons/KT$number.dot")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done

# The entry is written for the package's own prefix.
dpkg-deb -x "$package" "$work/root"
entry=$work/root/usr/share/applications/tavreloprint.desktop
desktop-file-validate "$entry" || fail "packaged desktop entry does not validate"
grep -qxF 'Path=/usr/share/tavreloprint' "$entry" || fail "packaged entry: $(grep '^Path=' "$entry")"
grep -qxF 'Exec=/usr/bin/TavreloPrint' "$entry" || fail "packaged entry: $(grep '^Exec=' "$entry")"

# Debian's own checker, run as a packager would: no error and no warning (and no overrides).
lintian --fail-on error,warning "$package" >"$work/lintian.log" 2>&1 ||
  { fail "lintian:"; grep -v 'root privileges' "$work/lintian.log" >&2; }

# Software centres: the metadata validates, and so does its link to the desktop entry.
metainfo=$work/root/usr/share/metainfo/com.example.tavreloprint.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { fail "appstreamcli validate:"; cat "$work/appstream.log" >&2; }
appstreamcli validate-tree --no-net "$work/root" >"$work/appstream-tree.log" 2>&1 ||
  { fail "appstreamcli validate-tree:"; cat "$work/appstream-tree.log" >&2; }

# Both manual pages render without a formatter warning and say what the program reads; the sed
# takes out the overstrike that marks bold and underlined letters.
supportUrl=$(sed -n 's/^TAVRELO_SUPPORT_URL:STRING=//p' "$build/CMakeCache.txt")
for manual in man1 ru/man1; do
  page=$work/root/usr/share/man/$manual/TavreloPrint.1.gz
  rendered=$work/TavreloPrint.${manual%%/*}.txt
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>"$work/man.log" |
    LC_ALL=C.UTF-8 sed 's/.\x08//g' >"$rendered" || fail "man $manual failed"
  [ ! -s "$work/man.log" ] || { fail "man $manual warns:"; cat "$work/man.log" >&2; }
  for wanted in Shablons DISPLAY PATH soffice xvfb "$supportUrl"; do
    grep -qF "$wanted" "$rendered" || fail "manual page $manual does not mention $wanted"
  done
done

# Release notes belong to this version.
doc=$work/root/usr/share/doc/tavreloprint
noted=$(gzip -dc "$doc/changelog.gz" | sed -n '1s/^tavreloprint (\([^)]*\)).*/\1/p')
[ "$noted" = "$version" ] || fail "changelog's latest entry is '$noted', not $version"
released=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$released" = "$version" ] || fail "metadata's latest release is '$released', not $version"

# The copyright file is machine-readable, covers the sources, the templates and the artwork, and
# quotes the licence exactly as LICENSE words it.
copyright=$doc/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright file does not declare the machine-readable format"
for files in '*' 'Shablons/*' 'resources/*'; do
  grep -qxF "Files: $files" "$copyright" || fail "copyright file has no paragraph for $files"
done
# The stand-alone licence paragraph's text lines, unindented, " ." back to an empty line; a line
# of only a space (which would end the paragraph for some readers) stays and so differs.
awk '/^$/ { inLicence = 0 } inLicence && /^ / { print } prev == "" && /^License: Expat$/ { inLicence = 1 }
     { prev = $0 }' "$copyright" | sed 's/^ \.$//; t; s/^ \([^ ]\)/\1/' >"$work/quoted"
sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE" >"$work/licence"
diff -u "$work/licence" "$work/quoted" >&2 || fail "copyright file's licence text differs from LICENSE"

[ "$failures" -eq 0 ] || exit 1
echo "package $(basename "$package"): all checks passed"
