#!/usr/bin/env bash
# The resources of the built program as Windows reads them back: its version (numbers and the
# strings Explorer shows, from the project's version), its manifest (DPI awareness, common
# controls 6, Windows 7 to 11, no elevation) and an icon image for every size Windows asks for.
# Usage: ProgramResourcesTest.sh <resource_reader.exe> <TavreloPrint.exe> <version> <company> <description>
set -euo pipefail
reader=$1 program=$2 version=$3 company=$4 description=$5
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

resources=$(wine "$reader" "$program" | tr -d '\r')
has() { grep -qxF -- "$1" <<<"$resources" || fail "no line '$1' in:"$'\n'"$resources"; }

has "version $version.0 $version.0"
has "translation 041904b0"
has "string CompanyName=$company"
has "string FileDescription=$description"
has "string FileVersion=$version.0"
has "string ProductName=TavreloPrint"
has "string ProductVersion=$version"
has "string LegalCopyright=© 2026 $company"
for size in 16 20 24 32 40 48 64 256; do
  grep -qE "^icon ${size}x$size (png|bmp)$" <<<"$resources" || fail "no ${size}x$size icon image"
done

manifest=$(sed -n '/^manifest$/,$p' <<<"$resources")
contains() { grep -qF -- "$1" <<<"$manifest" || fail "manifest lacks $2"; }
contains '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2' "per-monitor v2 awareness"
contains '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' "the older per-monitor awareness"
contains 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "common controls 6"
contains '<requestedExecutionLevel level="asInvoker"' "asInvoker"
for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
          1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
  contains "<supportedOS Id=\"{$os}\"/>" "supported OS $os"
done
xmllint --noout - <<<"$(sed 1d <<<"$manifest")" 2>/dev/null || fail "manifest is not well-formed XML"

[ "$failures" -eq 0 ] || exit 1
echo "program resources: all checks passed"
