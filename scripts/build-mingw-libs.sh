#!/bin/sh
# Builds the static libraries the mingw-w64 cross build links — libjpeg, zlib, minizip, expat and
# Zint — each from Debian's source package of the version the Linux build uses, into a prefix of its
# own under the deps folder (jpeg/, zlib/, minizip/, expat/, zint/); a library already built from
# that version is left alone. The sources come through a private apt configuration (its own deb-src list, state
# and cache), so /etc/apt is only read. Usage: scripts/build-mingw-libs.sh [deps folder]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
deps=${1:-"$root/build/windows-deps"}
work="$deps/work"
toolchain="$root/cmake/mingw-w64-wine.cmake"
cc=x86_64-w64-mingw32-gcc-posix

fail() {  # <log>
  cat "$1" >&2
  exit 1
}

# "source=version" of the source package a Linux development package was built from.
sourceOf() {
  dpkg-query -W -f='${source:Package}=${source:Version}' "$1" 2>/dev/null || echo "$2"
}

aptReady=no
prepareApt() {
  [ "$aptReady" = yes ] && return
  rm -rf "$work"
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts"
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
  aptPrivate apt-get update >"$work/apt-update.log" 2>&1 || fail "$work/apt-update.log"
  aptReady=yes
}

aptPrivate() {  # <apt-get or apt-cache> <arguments>...
  tool=$1
  shift
  $tool -q -o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts="$work/apt/parts" \
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" \
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User=root "$@"
}

# Unpacks a source package (with Debian's patches) into $source. A point release may have left
# the archive once a newer one replaced it: then the first version of that source apt can fetch.
fetchSource() {  # <source=version>
  name=${1%%=*}
  prepareApt
  mkdir -p "$work/src/$name"
  for wanted in "$1" $(aptPrivate apt-cache showsrc "$name" 2>/dev/null | sed -n "s/^Version: /$name=/p"); do
    if (cd "$work/src/$name" && aptPrivate apt-get source "$wanted" >"$work/apt-source-$name.log" 2>&1); then
      [ "$wanted" = "$1" ] || echo "build-mingw-libs.sh: $1 is no longer in the archive; built $wanted" >&2
      source=$(find "$work/src/$name" -mindepth 1 -maxdepth 1 -type d)
      return
    fi
    rm -rf "$work/src/$name"/*
  done
  fail "$work/apt-source-$name.log"
}

# Whether <prefix> still lacks the build <wanted> describes; prepares a fresh prefix if so.
stale() {  # <prefix> <wanted>
  if [ -f "$1/built-from" ] && [ "$(cat "$1/built-from")" = "$2" ]; then return 1; fi
  echo "Building for mingw-w64: $2"
  rm -rf "$1"
  return 0
}

# Only the library the Linux build links too: libjpeg's 6.2 interface, no TurboJPEG.
jpeg=$(sourceOf libjpeg62-turbo-dev libjpeg-turbo)
simd=OFF
command -v nasm >/dev/null && simd=ON
prefix="$deps/jpeg"
if stale "$prefix" "$jpeg SIMD=$simd"; then
  fetchSource "$jpeg"
  cmake -S "$source" -B "$work/jpeg-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=$simd -DREQUIRE_SIMD=$simd \
    >"$work/jpeg-configure.log" 2>&1 || fail "$work/jpeg-configure.log"
  cmake --build "$work/jpeg-build" -j2 >"$work/jpeg-build.log" 2>&1 || fail "$work/jpeg-build.log"
  cmake --install "$work/jpeg-build" >/dev/null
  mkdir -p "$prefix/share/doc/libjpeg-turbo"
  cp "$source/LICENSE.md" "$source/README.ijg" "$source/debian/copyright" "$prefix/share/doc/libjpeg-turbo/"
  echo "$jpeg SIMD=$simd" >"$prefix/built-from"
fi

# Compiles a library's C files into the static <archive>: zlib's Debian tarball leaves out its
# win32 makefile, and minizip needs no more than its three files.
compileInto() {  # <archive> <include folder> <source files>...
  archive=$1 include=$2
  shift 2
  mkdir -p "$work/objects-$(basename "$archive")"
  for unit in "$@"; do
    $cc -O2 -I"$include" -c "$unit" -o "$work/objects-$(basename "$archive")/$(basename "$unit" .c).o" \
      >>"$work/compile.log" 2>&1 || fail "$work/compile.log"
  done
  x86_64-w64-mingw32-ar rcs "$archive" "$work/objects-$(basename "$archive")"/*.o
}

zlib=$(sourceOf zlib1g-dev zlib)
prefix="$deps/zlib"
if stale "$prefix" "$zlib"; then
  fetchSource "$zlib"
  mkdir -p "$prefix/include" "$prefix/lib" "$prefix/share/doc/zlib"
  compileInto "$prefix/lib/libz.a" "$source" $(for unit in adler32 compress crc32 deflate gzclose gzlib gzread \
    gzwrite infback inffast inflate inftrees trees uncompr zutil; do echo "$source/$unit.c"; done)
  cp "$source/zlib.h" "$source/zconf.h" "$prefix/include/"
  cp "$source/debian/copyright" "$prefix/share/doc/zlib/"
  echo "$zlib" >"$prefix/built-from"
fi

# minizip's reading and writing halves, on that zlib.
minizip=$(sourceOf libminizip-dev minizip)
prefix="$deps/minizip"
if stale "$prefix" "$minizip over $zlib"; then
  fetchSource "$minizip"
  mkdir -p "$prefix/include/minizip" "$prefix/lib" "$prefix/share/doc/minizip"
  compileInto "$prefix/lib/libminizip.a" "$deps/zlib/include" "$source/ioapi.c" "$source/unzip.c" "$source/zip.c"
  cp "$source/ioapi.h" "$source/unzip.h" "$source/zip.h" "$source/crypt.h" "$prefix/include/minizip/"
  cp "$source/debian/copyright" "$prefix/share/doc/minizip/"
  echo "$minizip over $zlib" >"$prefix/built-from"
fi

expat=$(sourceOf libexpat1-dev expat)
prefix="$deps/expat"
if stale "$prefix" "$expat"; then
  fetchSource "$expat"
  # The library lives in the package's expat/ folder in some versions, at its top in others.
  [ -f "$source/expat/CMakeLists.txt" ] && source="$source/expat"
  # Debian builds it with autotools, which define XML_DTD and XML_NS as 1, and its security patches
  # test for that value; CMake's template would define them empty.
  sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/; s/^#cmakedefine XML_NS$/#cmakedefine XML_NS 1/' \
    "$source/expat_config.h.cmake"
  cmake -S "$source" -B "$work/expat-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" -DEXPAT_SHARED_LIBS=OFF \
    -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF \
    -DEXPAT_BUILD_PKGCONFIG=OFF >"$work/expat-configure.log" 2>&1 || fail "$work/expat-configure.log"
  cmake --build "$work/expat-build" -j2 >"$work/expat-build.log" 2>&1 || fail "$work/expat-build.log"
  cmake --install "$work/expat-build" >/dev/null
  mkdir -p "$prefix/share/doc/expat"
  cp "$source/COPYING" "$prefix/share/doc/expat/"
  echo "$expat" >"$prefix/built-from"
fi

# Zint's library alone, without PNG output, its Qt widget or its command line.
zint=$(sourceOf libzint-dev zint)
prefix="$deps/zint"
if stale "$prefix" "$zint"; then
  fetchSource "$zint"
  cmake -S "$source" -B "$work/zint-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" -DZINT_SHARED=OFF -DZINT_STATIC=ON \
    -DZINT_USE_PNG=OFF -DZINT_USE_QT=OFF -DZINT_FRONTEND=OFF -DZINT_UNINSTALL=OFF \
    >"$work/zint-configure.log" 2>&1 || fail "$work/zint-configure.log"
  cmake --build "$work/zint-build" -j2 >"$work/zint-build.log" 2>&1 || fail "$work/zint-build.log"
  cmake --install "$work/zint-build" >/dev/null
  mkdir -p "$prefix/share/doc/zint"
  cp "$source/LICENSE" "$prefix/share/doc/zint/"
  echo "$zint" >"$prefix/built-from"
fi
rm -rf "$work"
