#!/usr/bin/env bash
# Builds the Debian package from an already built tree and checks its control fields, its file
# list and the desktop entry it carries.
# Usage: DebianPackageTest.sh <cpack> <build dir> <version>
set -euo pipefail
cpack=$1 build=$2 version=$3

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
depends=$(field Depends)
[[ $depends == *libqt6widgets6* ]] || fail "Depends not computed from the binary: '$depends'"
recommends=$(field Recommends)
for wanted in libreoffice-writer fonts-liberation2; do
  [[ $recommends == *"$wanted"* ]] || fail "Recommends lacks $wanted: '$recommends'"
done

contents=$(dpkg-deb -c "$package" | awk '{ print $NF }')
expected=(./usr/bin/TavreloPrint ./usr/share/applications/tavreloprint.desktop
          ./usr/share/icons/hicolor/256x256/apps/tavreloprint.png)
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

[ "$failures" -eq 0 ] || exit 1
echo "package $(basename "$package"): all checks passed"
