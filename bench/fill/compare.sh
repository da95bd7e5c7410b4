#!/usr/bin/env bash
# Fills 21-up sheets (KT5110, 70 x 42,4 mm) from the same CSV list of 10,000 and 100,000 records
# twice — TavreloPrint's fill to its RTF document, and Debian's gLabels batch merge to PDF — and
# reports each one's time and peak memory, and their ratio. Usage: bench/fill/compare.sh [records...]
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-deps.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench --target fill_bench -j2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Elapsed seconds and peak resident kilobytes of a command, from GNU time.
measure() {  # <name> <command>...
  /usr/bin/time -f '%e %M' -o "$work/time" "${@:2}" >"$work/$1.out" 2>"$work/$1.err" ||
    { echo "$1 failed:" >&2; cat "$work/$1.err" >&2; exit 1; }
  cat "$work/time"
}

printf '%-9s %-24s %-24s %s\n' records 'TavreloPrint s / MB' 'gLabels s / MB' 'time ratio (gLabels / ours)'
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 100000)
for count in "${counts[@]}"; do
  list="$work/list.csv"
  {
    echo 'Name;Price'
    for ((i = 1; i <= count; i++)); do echo "Чай чёрный «Цейлон» № $i;$((i % 900 + 100)),50 руб."; done
  } >"$list"
  read -r ourSeconds ourKb < <(measure ours build/bench/bench/fill/fill_bench "$list" KT5110 $'{Name}\n{Price}' "$work/filled.rtf")
  sed "s|src=\"list.csv\"|src=\"$list\"|" bench/fill/kt5110.glabels >"$work/kt5110.glabels"
  read -r theirSeconds theirKb < <(measure glabels glabels-3-batch -o "$work/filled.pdf" "$work/kt5110.glabels")
  printf '%-9s %-24s %-24s %s\n' "$count" "$ourSeconds / $((ourKb / 1024))" "$theirSeconds / $((theirKb / 1024))" \
    "$(awk -v a="$theirSeconds" -v b="$ourSeconds" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')"
done
