#!/bin/sh
# Makes a fresh Wine prefix for the Windows tests and leaves its wineserver running, so that no
# test waits for the prefix to start; `WINEPREFIX=<prefix> wineserver -k` ends it.
# Usage: scripts/wine-prefix.sh <prefix>
set -eu
[ $# -eq 1 ] || { echo "usage: $0 <prefix>" >&2; exit 2; }
export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# Persistent until killed: between two tests the server would otherwise stop and start again.
wineserver -p
wine cmd /c exit 0 >/dev/null 2>&1 || { echo "wine-prefix.sh: the prefix $WINEPREFIX did not start" >&2; exit 1; }

reg() {
  wine reg add "$1" /v "$2" /d "$3" /f >/dev/null || { echo "wine-prefix.sh: cannot set $1\\$2" >&2; exit 1; }
}
# Without a window manager Wine draws no frame or title unless it manages the windows itself.
reg 'HKCU\Software\Wine\X11 Driver' Managed N
# A fresh prefix knows only the free fonts and would show a sans face for these; the metric-
# compatible Liberation faces have Cyrillic, as does the one the Linux build shows for MS Sans Serif.
reg 'HKCU\Software\Wine\Fonts\Replacements' 'Times New Roman' 'Liberation Serif'
reg 'HKCU\Software\Wine\Fonts\Replacements' 'Arial' 'Liberation Sans'
reg 'HKCU\Software\Wine\Fonts\Replacements' 'MS Sans Serif' 'Liberation Sans'
