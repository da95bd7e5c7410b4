#!/usr/bin/env bash
# Installs the Debian packages the program (run), the test suite (test) or the benchmarks (bench)
# need; does nothing when they are all there.
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libjpeg62-turbo-dev libcups2-dev libminizip-dev
       libexpat1-dev fonts-liberation2 libzint-dev)
office=(libreoffice-writer)
case "${1:-}" in
  run) wanted=("${build[@]}") ;;
  test) wanted=("${build[@]}" libgtest-dev xvfb xauth desktop-file-utils dpkg-dev file
                lintian appstream man-db g++-mingw-w64-x86-64 wine wine64 nasm nsis xdotool
                "${office[@]}" ghostscript cups-daemon cups-client imagemagick
                at-spi2-core dbus-daemon python3-pyatspi openbox weston qt6-wayland x11-utils
                libreoffice-calc zxing-cpp-tools) ;;
  bench) wanted=("${build[@]}" libbenchmark-dev xvfb xauth) ;;
  *) echo "usage: $0 run|test|bench" >&2; exit 2 ;;
esac
[ "$1" = run ] && wanted+=("${office[@]}")

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=900 update -qq
# The office suite's recommended packages would pull in a whole desktop.
apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
