#!/bin/sh
# Checks filled sheets the way LibreOffice reads them: for every article, with a print correction
# and without, what each label holds (empty before the start label, each record's copies in order,
# across sheets), the cells' edges on every page (cells filled in a checkerboard, text removed,
# measured against the moved grid) and one page per sheet; for a few articles, that text in the
# size «авто» picks is not cut, while the same text in 28 pt is.
# Prints four tables; exits 1 when anything is off by more than 0.05 mm, a label holds the wrong
# text, a sheet takes other than one page or «авто» text is cut.
# With "codes": sheets with each code (KT5106 and the smallest label, both places, with a
# correction and without) instead: each page rasterised at 300 dpi and every label's cell read by
# ZXing on its own (the code it must carry, no other), the cells' edges measured as above.
# Usage: tools/verify-filled-sheets.sh <build-dir> [codes]   (after building the tools)
set -eu

buildDir=$(cd "${1:?usage: $0 <build-dir> [codes]}" && pwd)
mode=${2:-}
tools=$(cd "$(dirname "$0")" && pwd)
verifier="$buildDir/tools/tp_template_verifier"
dpi=1200
work=$(mktemp -d /tmp/tavrelo-filled.XXXXXX)
trap 'rm -rf "$work"' EXIT

convert_all() {  # <format> <out-dir> <files>...
  format=$1 outDir=$2
  shift 2
  soffice --headless --norestore -env:UserInstallation="file://$work/profile" \
    --convert-to "$format" --outdir "$outDir" "$@" >>"$work/soffice.log" 2>&1 || true
}

# The grid as LibreOffice read it, without the text, whose ink would cross the measuring lines, and
# without a code's table nested in a cell (it holds no table of its own).
without_text() {  # <fodt> <out>
  perl -0pe 's{(<text:p\b[^>]*?)(?:/>|>.*?</text:p>)}{$1/>}gs;
            s{(<table:table-cell\b[^>]*>)\s*<table:table\b.*?</table:table>}{$1}gs' "$1" >"$2"
}

if [ "$mode" = codes ]; then
  scanDpi=300
  "$buildDir/tools/tp_filled_sheets" "$work/rtf" codes >"$work/manifest"
  convert_all pdf "$work/plain" "$work"/rtf/*.rtf
  convert_all fodt "$work/roundtrip" "$work"/rtf/*.rtf
  mkdir -p "$work/pages" "$work/empty" "$work/checker"
  status=0
  while read -r file code right down symbology place; do
    name=${file%.rtf}
    # Anti-aliased, as a scanner sees the edges between its pixels.
    gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -dGraphicsAlphaBits=4 -dTextAlphaBits=4 -r"$scanDpi" \
      -o "$work/pages/$name-%d.pgm" "$work/plain/$name.pdf" || status=1
    without_text "$work/roundtrip/$name.fodt" "$work/empty/$name.fodt"
    "$verifier" checkerboard-file "$work/empty/$name.fodt" "$work/checker/$name.fodt" || status=1
  done <"$work/manifest"
  convert_all pdf "$work/checkerpdf" "$work"/checker/*.fodt
  ZXING_READER=$(command -v ZXingReader) python3 "$tools/check-filled-sheets.py" codes "$work/manifest" \
    "$work/rtf" "$work/pages" "$scanDpi" || status=1

  echo
  echo "| Document | Article | Correction (1/10 mm right, down) | Sheets | Pages | Worst edge error (mm) | Where | Result |"
  echo "|---|---|---|---|---|---|---|---|"
  while read -r file code right down symbology place; do
    name=${file%.rtf}
    mkdir -p "$work/render/$name"
    gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -dGraphicsAlphaBits=1 -r"$dpi" \
      -o "$work/render/$name/page-%d.pgm" "$work/checkerpdf/$name.pdf" || status=1
    set -- "$work/render/$name"/page-*.pgm
    row=$("$verifier" measure-sheets "$code" "$right" "$down" "$dpi" 1 "$@") || status=1
    echo "| $name $row"
    rm -rf "$work/render/$name"
  done <"$work/manifest"
  exit "$status"
fi

"$buildDir/tools/tp_filled_sheets" "$work/rtf" >"$work/manifest"

convert_all fodt "$work/roundtrip" "$work"/rtf/*-filled*.rtf
convert_all pdf "$work/plain" "$work"/rtf/*.rtf
mkdir -p "$work/empty"
for fodt in "$work"/roundtrip/*.fodt; do
  without_text "$fodt" "$work/empty/$(basename "$fodt")"
done
"$verifier" checkerboard "$work/empty" "$work/checker" -filled
"$verifier" checkerboard "$work/empty" "$work/checker" -filled-plain
convert_all pdf "$work/checkerpdf" "$work"/checker/*.fodt

pages() {  # <pdf>
  gs -q -dNODISPLAY -dNOSAFER -c "($1) (r) file runpdfbegin pdfpagecount = quit" 2>/dev/null || echo 0
}

status=0
python3 "$tools/check-filled-sheets.py" content "$work/manifest" "$work/roundtrip" || status=1

echo
echo "| Document | Sheets | Pages | Result |"
echo "|---|---|---|---|"
while read -r file code perSheet right down start records copies halfPoints sheets; do
  count=$(pages "$work/plain/${file%.rtf}.pdf")
  result=ok
  [ "$count" = "$sheets" ] || { result=FAIL; status=1; }
  echo "| $file | $sheets | $count | $result |"
done <"$work/manifest"

echo
echo "| Article | Correction (1/10 mm right, down) | Sheets | Pages | Worst edge error (mm) | Where | Result |"
echo "|---|---|---|---|---|---|---|"
grep -e '-filled' "$work/manifest" | while read -r file code perSheet right down start records copies halfPoints sheets; do
  name=${file%.rtf}
  if [ ! -s "$work/checkerpdf/$name.pdf" ]; then
    echo "| $code | $right $down | $sheets | LibreOffice did not convert it | | | FAIL |"
    echo fail >>"$work/failed"
    continue
  fi
  mkdir -p "$work/render/$name"
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -dGraphicsAlphaBits=1 -r"$dpi" \
    -o "$work/render/$name/page-%d.pgm" "$work/checkerpdf/$name.pdf"
  # In page order, page-10 after page-9.
  set -- $(ls "$work/render/$name" | sort -t- -k2 -n | sed "s|^|$work/render/$name/|")
  "$verifier" measure-sheets "$code" "$right" "$down" "$dpi" "$sheets" "$@" || echo fail >>"$work/failed"
  rm -rf "$work/render/$name"
done
[ ! -e "$work/failed" ] || status=1

echo
mkdir -p "$work/text"
for pdf in "$work"/plain/fit-*.pdf; do
  name=$(basename "$pdf" .pdf)
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -o "$work/text/$name-%d.txt" "$pdf"
done
python3 "$tools/check-filled-sheets.py" fit "$work/manifest" "$work/text" "$work/rtf" || status=1
exit "$status"
