#!/bin/sh
# Builds a static libjpeg for the mingw-w64 cross build from Debian's own libjpeg-turbo source
# package and installs it into a prefix in the build tree; does nothing when it is already there.
# The source comes through a private apt configuration (its own deb-src list, state and cache), so
# /etc/apt is only read. Usage: scripts/build-jpeg-mingw.sh [prefix]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-"$root/build/windows-deps/jpeg"}
work="$prefix.work"

# The version of the Linux build's libjpeg, so that both decode with the same code.
version=$(dpkg-query -W -f='${Version}' libjpeg62-turbo-dev 2>/dev/null || true)
simd=OFF
command -v nasm >/dev/null && simd=ON
stamp="$prefix/built-from"
wanted="libjpeg-turbo ${version:-newest} SIMD=$simd"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then exit 0; fi
echo "Building libjpeg for mingw-w64: $wanted"
rm -rf "$prefix" "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/src"

# deb-src entries for the machine's Debian sources, in both of apt's formats.
sources="$work/apt/sources.list"
: >"$sources"
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list >>"$sources"
fi
for list in /etc/apt/sources.list.d/*.list; do
  [ -f "$list" ] && sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)$/deb-src \1/p' "$list" >>"$sources"
done
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] || continue
  # One stanza per paragraph; keep the Debian ones, as source stanzas.
  awk -v RS= -v ORS='\n\n' '/URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file" \
    >"$work/apt/parts/$(basename "$file")"
done

aptPrivate() {
  apt-get -q -o Dir::Etc::SourceList="$sources" -o Dir::Etc::SourceParts="$work/apt/parts" \
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" \
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User=root "$@"
}
aptPrivate update >"$work/apt-update.log" 2>&1 || { cat "$work/apt-update.log" >&2; exit 1; }
(cd "$work/src" && aptPrivate source "libjpeg-turbo${version:+=$version}" >../apt-source.log 2>&1) ||
  { cat "$work/apt-source.log" >&2; exit 1; }
source=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*')

# Only the library that the Linux build links too: libjpeg's 6.2 interface, no TurboJPEG.
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-wine.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=$simd -DREQUIRE_SIMD=$simd \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j2 >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
mkdir -p "$prefix/share/doc/libjpeg-turbo"
cp "$source/LICENSE.md" "$source/README.ijg" "$source/debian/copyright" "$prefix/share/doc/libjpeg-turbo/"
echo "$wanted" >"$stamp"
rm -rf "$work"
