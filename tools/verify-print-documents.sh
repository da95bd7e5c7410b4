#!/bin/sh
# Checks the documents the program writes at run time the way LibreOffice reads them: every
# article's template moved by a print correction (cells filled in a checkerboard, edges measured
# against the moved grid, one page, nothing printed; a line typed into every cell, starting 2 mm
# into it) and its test sheet (outlines, crosses and measuring marks where they belong, one page).
# Prints three tables; exits 1 when anything is off by more than 0.05 mm, typed text starts
# elsewhere or the sheet takes more than one page.
# Usage: tools/verify-print-documents.sh <build-dir> [<keep-dir>]   (after building the tools)
#   <keep-dir> receives the test sheets rendered as PNG at 100 dpi.
set -eu

buildDir=$(cd "${1:?usage: $0 <build-dir> [<keep-dir>]}" && pwd)
keep=${2:-}
verifier="$buildDir/tools/tp_template_verifier"
dpi=1200
work=$(mktemp -d /tmp/tavrelo-printdocs.XXXXXX)
trap 'rm -rf "$work"' EXIT

"$buildDir/tools/tp_print_documents" "$work/rtf" >"$work/corrections"

convert_all() {  # <format> <out-dir> <files>...
  format=$1 outDir=$2
  shift 2
  soffice --headless --norestore -env:UserInstallation="file://$work/profile" \
    --convert-to "$format" --outdir "$outDir" "$@" >>"$work/soffice.log" 2>&1 || true
}

convert_all fodt "$work/roundtrip" "$work"/rtf/*-corrected.rtf
convert_all pdf "$work/plain" "$work"/rtf/*.rtf
"$verifier" checkerboard "$work/roundtrip" "$work/checker" -corrected
convert_all pdf "$work/checkerpdf" "$work"/checker/*.fodt
"$verifier" type-in "$work/roundtrip" "$work/typed" -corrected
convert_all pdf "$work/typedpdf" "$work"/typed/*.fodt

render() {  # <pdf> <dpi> <output pattern>
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -dGraphicsAlphaBits=1 -r"$2" -o "$3" "$1"
}

status=0
echo "| Article | Correction (1/10 mm right, down) | Grid | Worst edge error (mm) | Where | Pages | Blank | Result |"
echo "|---|---|---|---|---|---|---|---|"
while read -r code right down; do
  name=$code-corrected
  if [ ! -s "$work/plain/$name.pdf" ] || [ ! -s "$work/checkerpdf/$name.pdf" ]; then
    echo "| $code | $right $down | LibreOffice did not convert it | | | | | FAIL |"
    status=1
    continue
  fi
  mkdir -p "$work/render/$name"
  render "$work/checkerpdf/$name.pdf" "$dpi" "$work/render/$name/checker-%d.pgm"
  render "$work/plain/$name.pdf" 150 "$work/render/$name/plain-%d.pgm"
  "$verifier" measure-corrected "$code" "$right" "$down" "$dpi" "$work/render/$name/checker-1.pgm" \
    "$work/render/$name"/plain-*.pgm || status=1
  rm -rf "$work/render/$name"
done <"$work/corrections"

echo
echo "| Article | Correction (1/10 mm right, down) | Cells | Typed text starts (mm from the cell's left edge) | Result |"
echo "|---|---|---|---|---|"
while read -r code right down; do
  name=$code-corrected
  if [ ! -s "$work/typedpdf/$name.pdf" ]; then
    echo "| $code | $right $down | LibreOffice did not convert it | | FAIL |"
    status=1
    continue
  fi
  mkdir -p "$work/render/$name"
  render "$work/typedpdf/$name.pdf" 600 "$work/render/$name/typed-%d.pgm"
  "$verifier" measure-typed "$code" "$right" "$down" 600 "$work/render/$name/typed-1.pgm" || status=1
  rm -rf "$work/render/$name"
done <"$work/corrections"

echo
echo "| Article | Outline crossings | Crosses | Worst error (mm) | Where | Pages | Result |"
echo "|---|---|---|---|---|---|---|"
while read -r code right down; do
  name=$code-test
  if [ ! -s "$work/plain/$name.pdf" ]; then
    echo "| $code | LibreOffice did not convert it | | | | | FAIL |"
    status=1
    continue
  fi
  mkdir -p "$work/render/$name"
  render "$work/plain/$name.pdf" "$dpi" "$work/render/$name/page-%d.pgm"
  "$verifier" measure-test-sheet "$code" "$dpi" "$work/render/$name"/page-*.pgm || status=1
  if [ -n "$keep" ]; then
    mkdir -p "$keep"
    gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r100 -dFirstPage=1 -dLastPage=1 \
      -o "$keep/$name.png" "$work/plain/$name.pdf"
  fi
  rm -rf "$work/render/$name"
done <"$work/corrections"
exit "$status"
