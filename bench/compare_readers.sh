#!/bin/bash
# Times our reader against peer readers on the benchmark workbook, in one run, and
# prints medians of three runs (each reader run once before, untimed) and the
# ratios. Run by hand:
#   bench/compare_readers.sh [BUILD_DIR]     (default build-fixtures)
# Ours is measured twice: "read", one read into the cell store (read_bench with a
# single iteration), the same work the peers do; and "cells", `otpusk cells FILE`,
# which also prints all 1.77 million cells as text.
# Peers: python3-xlrd (Debian), FreeXL (Debian libfreexl-dev, through
# bench/peers/freexl_read.c) and, when node finds the npm package "xlsx" (set
# NODE_PATH), SheetJS. Time and peak memory are those of the whole process, from
# /usr/bin/time.
#
#   bench/compare_readers.sh --xlsx [BUILD_DIR]
# does the same on the 65,536-employee schedule as an Excel 2007 workbook (made by
# make_schedule_workbook.py --xlsx), beside python3-openpyxl in its read-only mode and
# SheetJS.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
xlsx=0
if [ "${1:-}" = "--xlsx" ]; then xlsx=1; shift; fi
build=${1:-$root/build-fixtures}
otpusk=$build/app/otpusk
read_bench=$build/bench/read_bench
runs=3
if [ $xlsx = 1 ]; then
  file=$here/data/schedule_workbook.xlsx
  [ -f "$file" ] || /usr/bin/python3 "$here/make_schedule_workbook.py" --xlsx "$file"
else
  file=$here/data/bench_workbook.xls
  [ -f "$file" ] || /usr/bin/python3 "$here/make_bench_workbook.py" "$file"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ $xlsx = 1 ] || cc -O2 -o "$work/freexl_read" "$here/peers/freexl_read.c" -lfreexl

cat > "$work/xlrd_read.py" <<'PY'
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
cells = sum(1 for sh in book.sheets() for r in range(sh.nrows)
            for t in sh.row_types(r) if t not in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK))
print(cells, 'cells')
PY
cat > "$work/openpyxl_read.py" <<'PY'
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1], read_only=True)
cells = sum(1 for sh in book.worksheets for row in sh.iter_rows(values_only=True)
            for v in row if v is not None)
print(cells, 'cells')
PY
cat > "$work/sheetjs_read.js" <<'JS'
const XLSX = require('xlsx');
const wb = XLSX.readFile(process.argv[2], { dense: true });
let cells = 0;
for (const name of wb.SheetNames) for (const row of wb.Sheets[name]) if (row) cells += row.filter(c => c).length;
console.log(cells, 'cells');
JS

# median of the "seconds kilobytes" lines of /usr/bin/time, for one reader. One
# untimed run first: a fraction-of-a-second reader run on an idle machine is timed
# while the processor is still waking up (up to half as fast again).
measure() {
  local label=$1; shift
  local times=() mems=()
  "$@" > /dev/null 2> "$work/stderr"
  for _ in $(seq $runs); do
    /usr/bin/time -f "%e %M" -o "$work/t" "$@" > /dev/null 2> "$work/stderr"
    read -r t m < "$work/t"
    times+=("$t"); mems+=("$m")
  done
  local t m
  t=$(printf '%s\n' "${times[@]}" | sort -g | sed -n "$(( (runs + 1) / 2 ))p")
  m=$(printf '%s\n' "${mems[@]}" | sort -g | sed -n "$(( (runs + 1) / 2 ))p")
  echo "$label $t $m" >> "$work/results"
}

size=$(stat -c %s "$file")
echo "file: $file ($(awk -v s="$size" 'BEGIN { printf "%.1f MB", s / 1e6 }')), medians of $runs runs"
OTPUSK_BENCH_WORKBOOK=$file measure ours-read "$read_bench" --benchmark_min_time=0
measure ours-cells "$otpusk" cells "$file"
if [ $xlsx = 1 ]; then
  measure openpyxl /usr/bin/python3 "$work/openpyxl_read.py" "$file"
else
  measure xlrd /usr/bin/python3 "$work/xlrd_read.py" "$file"
  measure freexl "$work/freexl_read" "$file"
fi
if node -e 'require("xlsx")' 2>/dev/null; then
  measure sheetjs node --max-old-space-size=4096 "$work/sheetjs_read.js" "$file"
fi

awk -v size="$size" '
  { name[NR] = $1; t[NR] = $2; m[NR] = $3 }
  END {
    printf "%-10s %9s %9s %10s %14s %14s\n", "reader", "seconds", "MB/s", "peak MiB", "time / read", "memory / read"
    for (i = 1; i <= NR; i++)
      printf "%-10s %9.2f %9.1f %10.1f %14.1f %14.2f\n", name[i], t[i], size / 1e6 / (t[i] > 0 ? t[i] : 0.01),
             m[i] / 1024, t[i] / (t[1] > 0 ? t[1] : 0.01), m[i] / m[1]
  }' "$work/results"
