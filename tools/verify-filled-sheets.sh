#!/bin/sh
# Checks filled sheets the way LibreOffice reads them: for every article, with a print correction
# and without, what each label holds (empty before the start label, each record's copies in order,
# across sheets), the cells' edges on every page (cells filled in a checkerboard, text removed,
# measured against the moved grid) and one page per sheet; for a few articles, that text in the
# size «авто» picks is not cut, while the same text in 28 pt is.
# Prints four tables; exits 1 when anything is off by more than 0.05 mm, a label holds the wrong
# text, a sheet takes other than one page or «авто» text is cut.
# Usage: tools/verify-filled-sheets.sh <build-dir>   (after building the tools)
set -eu

buildDir=$(cd "${1:?usage: $0 <build-dir>}" && pwd)
tools=$(cd "$(dirname "$0")" && pwd)
verifier="$buildDir/tools/tp_template_verifier"
dpi=1200
work=$(mktemp -d /tmp/tavrelo-filled.XXXXXX)
trap 'rm -rf "$work"' EXIT

"$buildDir/tools/tp_filled_sheets" "$work/rtf" >"$work/manifest"

convert_all() {  # <format> <out-dir> <files>...
  format=$1 outDir=$2
  shift 2
  soffice --headless --norestore -env:UserInstallation="file://$work/profile" \
    --convert-to "$format" --outdir "$outDir" "$@" >>"$work/soffice.log" 2>&1 || true
}

convert_all fodt "$work/roundtrip" "$work"/rtf/*-filled*.rtf
convert_all pdf "$work/plain" "$work"/rtf/*.rtf
# The grid as LibreOffice read it, without the text, whose ink would cross the measuring lines.
mkdir -p "$work/empty"
for fodt in "$work"/roundtrip/*.fodt; do
  perl -0pe 's{(<text:p\b[^>]*?)(?:/>|>.*?</text:p>)}{$1/>}gs' "$fodt" >"$work/empty/$(basename "$fodt")"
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
