#!/bin/sh
# The printer query against a real CUPS: a private cupsd with its own configuration folder,
# socket and port, a queue whose PPD states its A4 margins, reached through CUPS_SERVER. Checks
# the answer with no printer, with a queue that is not the default, and with it as the default.
# With "wine" the probe is a Windows program: Wine's spooler takes its printers from the same
# server; its device context measures in device pixels, so the margins may differ by one.
# Usage: CupsPrinterQueryTest.sh <probe> <ppd> [wine]
set -eu

probe=$1 ppd=$2 runner=${3:-}
dir=$(mktemp -d /tmp/tavrelo-cups.XXXXXX)
chmod 755 "$dir"
mkdir -p "$dir/etc/ppd" "$dir/spool" "$dir/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/home"
cupsd=
cleanup() {
  if [ -n "$cupsd" ]; then kill "$cupsd" 2>/dev/null || true; wait "$cupsd" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT

cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice Yes
CONF
cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
Listen 127.0.0.1:$((20000 + $$ % 20000))
LogLevel warn
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
/usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" &
cupsd=$!
i=0
until [ -S "$dir/cups.sock" ]; do
  i=$((i + 1))
  [ "$i" -le 100 ] || { echo "cupsd did not start"; cat "$dir/log/error_log"; exit 1; }
  sleep 0.1
done
# Only this server, and no user default from a real home's lpoptions.
export CUPS_SERVER="$dir/cups.sock" HOME="$dir/home"
unset LPDEST PRINTER

tolerance=0.001
[ -z "$runner" ] || tolerance=0.1
status=0
expect() {  # <what> <expected answer>
  answer=$($runner "$probe" | tr -d '\r')
  if echo "$answer $2" | awk -v t="$tolerance" '{
       n = NF / 2; if (n != int(n)) exit 1
       for (i = 1; i <= n; i++) {
         if (i == 1 || $i == "-") { if ($i != $(i + n)) exit 1 }
         else if ($i - $(i + n) > t || $(i + n) - $i > t) exit 1
       }
     }'; then
    echo "ok: $1: $answer"
  else
    echo "FAIL: $1: got '$answer', expected '$2'"
    status=1
  fi
}

expect "no printer" "none"
# A4 imageable area 12 18 577 828 of 595 x 842 points: 12, 14, 18 and 18 points.
lpadmin -p Tavrelo_Margins -v file:///dev/null -P "$ppd" -E 2>/dev/null
# Wine makes the first printer it finds the default.
[ -n "$runner" ] || expect "a queue that is not the default" "none"
lpadmin -d Tavrelo_Margins
expect "the default queue" "Tavrelo_Margins 4.23 4.94 6.35 6.35"
exit "$status"
