#!/bin/sh
# Regenerates Shablons/<code>.dot from the label catalogue: the generator writes one flat ODF
# document per article, and one LibreOffice run converts them all to Word 97 templates.
# Usage: tools/generate-templates.sh <build-dir>   (after building tp_template_generator)
set -eu

buildDir=${1:?usage: $0 <build-dir>}
repo=$(cd "$(dirname "$0")/.." && pwd)
generator="$buildDir/tools/tp_template_generator"
work=$(mktemp -d /tmp/tavrelo-templates.XXXXXX)
trap 'rm -rf "$work"' EXIT

"$generator" "$work/odf"
codes=$(cd "$work/odf" && ls ./*.fodt | sed 's|^\./||; s|\.fodt$||')

# A private profile keeps the run independent of (and from disturbing) a running LibreOffice.
soffice --headless --norestore -env:UserInstallation="file://$work/profile" \
  --convert-to 'dot:MS Word 97 Vorlage' --outdir "$work/dot" "$work"/odf/*.fodt >"$work/soffice.log" 2>&1 || true

# soffice exits 0 even when a conversion fails, so the output files are the evidence.
missing=0
for code in $codes; do
  if [ ! -s "$work/dot/$code.dot" ]; then
    echo "not converted: $code" >&2
    missing=1
  fi
done
if [ "$missing" -ne 0 ]; then
  cat "$work/soffice.log" >&2
  exit 1
fi

mkdir -p "$repo/Shablons"
for code in $codes; do
  cp "$work/dot/$code.dot" "$repo/Shablons/$code.dot"
done
echo "wrote $(echo "$codes" | wc -w) templates to $repo/Shablons"
