#!/bin/sh
# Makes the program's icon sizes from the artwork, resources/tavreloprint.png (256 x 256): the
# sizes up from 40 px are scaled from it; 16, 20, 24 and 32 px are drawn on the pixel grid from
# the same shapes (the rounded square, the yellow band, the white two-by-two grid and, where it
# fits, the letters), since scaled down they would blur. Writes resources/tavreloprint-<size>.png.
# Usage: tools/make-icons.sh   (needs ImageMagick's convert)
set -eu
resources=$(cd "$(dirname "$0")/../resources" && pwd)
artwork="$resources/tavreloprint.png"
convert=/usr/bin/convert
blue='#0350A0'
yellow='#FCED22'

for size in 40 48 64 128; do
  "$convert" "$artwork" -filter Lanczos -resize "${size}x$size" -strip "PNG32:$resources/tavreloprint-$size.png"
done

# draw <size> <margin> <radius> <band top> <band rows> <frame left> <frame top> <frame line>
#      <cell width> <cell height> <divider> [letters as ImageMagick draw primitives]
# The frame is a white grid of two by two blue cells; every value is in whole pixels.
draw() {
  size=$1 margin=$2 radius=$3 bandTop=$4 bandRows=$5 left=$6 top=$7 line=$8 cellWidth=$9
  shift 9
  cellHeight=$1 divider=$2 letters=${3:-}
  last=$((size - margin - 1))
  right=$((left + 2 * line + 2 * cellWidth + divider - 1))
  bottom=$((top + 2 * line + 2 * cellHeight + divider - 1))
  cellLeft=$((left + line)) cellTop=$((top + line))
  secondLeft=$((cellLeft + cellWidth + divider)) secondTop=$((cellTop + cellHeight + divider))
  "$convert" -size "${size}x$size" xc:none +antialias \
    -fill "$blue" -draw "roundrectangle $margin,$margin $last,$last $radius,$radius" \
    -fill "$yellow" -draw "rectangle $margin,$bandTop $last,$((bandTop + bandRows - 1))" \
    -fill white -draw "rectangle $left,$top $right,$bottom" \
    -fill "$blue" \
    -draw "rectangle $cellLeft,$cellTop $((cellLeft + cellWidth - 1)),$((cellTop + cellHeight - 1))" \
    -draw "rectangle $secondLeft,$cellTop $((secondLeft + cellWidth - 1)),$((cellTop + cellHeight - 1))" \
    -draw "rectangle $cellLeft,$secondTop $((cellLeft + cellWidth - 1)),$((secondTop + cellHeight - 1))" \
    -draw "rectangle $secondLeft,$secondTop $((secondLeft + cellWidth - 1)),$((secondTop + cellHeight - 1))" \
    ${letters:+-draw "$letters"} \
    -strip "PNG32:$resources/tavreloprint-$size.png"
}

#    size margin radius band rows frame:left top line cellW cellH divider
draw 16  0      2      2    4    2          7   1    4     2     2
draw 20  0      2      3    5    4          9   1    4     3     2
# "T" and "P" in a 3 x 4 pixel face.
draw 24  0      3      3    6    4          10  1    6     4     2 \
  "rectangle 8,4 10,4 rectangle 9,5 9,7 rectangle 14,4 15,4 rectangle 14,5 14,7 point 16,5 point 15,6"
# "T" and "P" in a 5 x 5 pixel face.
draw 32  1      4      5    7    6          14  2    7     5     2 \
  "rectangle 11,6 15,6 rectangle 13,7 13,10 rectangle 17,6 19,6 rectangle 17,7 17,10 rectangle 20,7 20,7 rectangle 18,8 19,8"

