#!/bin/sh
# Makes the picture on the installer's first and last pages, resources/windows/wizard.bmp
# (164 x 314, the size the wizard shows it at): the program's artwork and the Tavrelo logo on the
# blue of the window, darkened.
# Usage: tools/make-wizard-picture.sh   (needs ImageMagick's convert)
set -eu
resources=$(cd "$(dirname "$0")/../resources" && pwd)
convert=/usr/bin/convert
# Darker than the window's blue, so that the artwork's own blue square stands out.
blue='#022E5C'

"$convert" -size 164x314 "xc:$blue" \
  \( "$resources/tavreloprint.png" -filter Lanczos -resize 112x112 \) -gravity north -geometry +0+48 -composite \
  \( "$resources/logo.jpg" -filter Lanczos -resize 148x \
     -bordercolor white -border 4 \) -gravity north -geometry +0+200 -composite \
  -alpha off -type TrueColor -strip "BMP3:$resources/windows/wizard.bmp"
