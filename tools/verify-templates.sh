#!/bin/sh
# Checks the committed templates the way a user gets them: LibreOffice reads each Shablons/*.dot
# back, its cells are filled in a checkerboard, the page is rendered at high resolution and every
# cell edge is measured against the catalogue geometry. Also renders each template unchanged to
# count its pages and to check that nothing (no border) is printed. Prints a table; exits 1 when
# any template is off by more than 0.05 mm, has more than one page or prints anything.
# Usage: tools/verify-templates.sh <build-dir>   (after building tp_template_verifier)
set -eu

buildDir=${1:?usage: $0 <build-dir>}
repo=$(cd "$(dirname "$0")/.." && pwd)
verifier="$buildDir/tools/tp_template_verifier"
dpi=1200
work=$(mktemp -d /tmp/tavrelo-verify.XXXXXX)
trap 'rm -rf "$work"' EXIT

convert_all() {  # <format> <out-dir> <files>...
  format=$1 outDir=$2
  shift 2
  soffice --headless --norestore -env:UserInstallation="file://$work/profile" \
    --convert-to "$format" --outdir "$outDir" "$@" >>"$work/soffice.log" 2>&1 || true
}

convert_all fodt "$work/roundtrip" "$repo"/Shablons/*.dot
convert_all pdf "$work/plain" "$repo"/Shablons/*.dot
"$verifier" checkerboard "$work/roundtrip" "$work/checker"
convert_all pdf "$work/checkerpdf" "$work"/checker/*.fodt

render() {  # <pdf> <dpi> <output pattern>
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -dGraphicsAlphaBits=1 -r"$2" -o "$3" "$1"
}

echo "| Article | Grid | Worst edge error (mm) | Where | Pages | Blank | Result |"
echo "|---|---|---|---|---|---|---|"
status=0
for dot in "$repo"/Shablons/*.dot; do
  code=$(basename "$dot" .dot)
  if [ ! -s "$work/plain/$code.pdf" ] || [ ! -s "$work/checkerpdf/$code.pdf" ]; then
    echo "| $code | LibreOffice did not convert it | | | | | FAIL |"
    status=1
    continue
  fi
  mkdir -p "$work/render/$code"
  render "$work/checkerpdf/$code.pdf" "$dpi" "$work/render/$code/checker-%d.pgm"
  render "$work/plain/$code.pdf" 150 "$work/render/$code/plain-%d.pgm"
  "$verifier" measure "$code" "$dpi" "$work/render/$code/checker-1.pgm" "$work/render/$code"/plain-*.pgm ||
    status=1
  rm -rf "$work/render/$code"
done
exit "$status"
