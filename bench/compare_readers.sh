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
# make_schedule_workbook.py --xlsx), beside our read of its .xls twin, python3-openpyxl
# in its read-only mode and SheetJS.
#
#   bench/compare_readers.sh --goals [BUILD_DIR]
# measures the reader's three goals, each beside its peer in this one run: `otpusk cells`
# on the benchmark workbook at most 0.10 of xlrd's time; the .xlsx schedule read in at most
# twice the time of its .xls twin; and the peak memory of `otpusk records` on the
# 65,000-employee one-sheet schedule (make_schedule_workbook.py --one-sheet) beside xlrd's
# on the same file, with our read alone (read_bench) beside it, which is the reader's share.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
mode=xls
case "${1:-}" in
  --xlsx) mode=xlsx; shift ;;
  --goals) mode=goals; shift ;;
esac
build=${1:-$root/build-fixtures}
otpusk=$build/app/otpusk
read_bench=$build/bench/read_bench
runs=3
bench_file=$here/data/bench_workbook.xls
schedule_xls=$here/data/schedule_workbook.xls
schedule_xlsx=$here/data/schedule_workbook.xlsx
one_sheet=$here/data/one_sheet_workbook.xls
ensure() { [ -f "$1" ] || /usr/bin/python3 "$here/$2" "${@:3}" "$1" > /dev/null; }
case $mode in
  xls) ensure "$bench_file" make_bench_workbook.py ;;
  xlsx) ensure "$schedule_xlsx" make_schedule_workbook.py --xlsx; ensure "$schedule_xls" make_schedule_workbook.py ;;
  goals) ensure "$bench_file" make_bench_workbook.py
         ensure "$schedule_xlsx" make_schedule_workbook.py --xlsx; ensure "$schedule_xls" make_schedule_workbook.py
         ensure "$one_sheet" make_schedule_workbook.py --one-sheet ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ $mode = xlsx ] || cc -O2 -o "$work/freexl_read" "$here/peers/freexl_read.c" -lfreexl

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

# The table of one file's readers, ratios to the first line.
table() {
  local size
  size=$(stat -c %s "$1")
  echo "file: $1 ($(awk -v s="$size" 'BEGIN { printf "%.1f MB", s / 1e6 }')), medians of $runs runs"
  awk -v size="$size" '
    { name[NR] = $1; t[NR] = $2; m[NR] = $3 }
    END {
      printf "%-12s %9s %9s %10s %14s %14s\n", "reader", "seconds", "MB/s", "peak MiB", "time / first", "memory / first"
      for (i = 1; i <= NR; i++)
        printf "%-12s %9.2f %9.1f %10.1f %14.2f %14.2f\n", name[i], t[i], size / 1e6 / (t[i] > 0 ? t[i] : 0.01),
               m[i] / 1024, t[i] / (t[1] > 0 ? t[1] : 0.01), m[i] / m[1]
    }' "$work/results"
  rm -f "$work/results"
}

# The field of a reader's line in the last table's results: 2 seconds, 3 kilobytes.
field() { awk -v n="$1" -v f="$2" '$1 == n { print $f }' "$work/all"; }

# One read of a file into the cell store: read_bench's first benchmark on it, once.
read_one=("$read_bench" --benchmark_filter=BM_ReadWorkbook --benchmark_min_time=0)
sheetjs() { node -e 'require("xlsx")' 2>/dev/null; }

case $mode in
  xls)
    OTPUSK_BENCH_WORKBOOK=$bench_file measure ours-read "${read_one[@]}"
    measure ours-cells "$otpusk" cells "$bench_file"
    measure xlrd /usr/bin/python3 "$work/xlrd_read.py" "$bench_file"
    measure freexl "$work/freexl_read" "$bench_file"
    if sheetjs; then measure sheetjs node --max-old-space-size=4096 "$work/sheetjs_read.js" "$bench_file"; fi
    table "$bench_file"
    ;;
  xlsx)
    OTPUSK_BENCH_WORKBOOK=$schedule_xlsx measure ours-read "${read_one[@]}"
    OTPUSK_BENCH_WORKBOOK=$schedule_xls measure ours-xls-twin "${read_one[@]}"
    measure ours-cells "$otpusk" cells "$schedule_xlsx"
    measure openpyxl /usr/bin/python3 "$work/openpyxl_read.py" "$schedule_xlsx"
    if sheetjs; then measure sheetjs node --max-old-space-size=4096 "$work/sheetjs_read.js" "$schedule_xlsx"; fi
    table "$schedule_xlsx"
    ;;
  goals)
    : > "$work/all"
    measure ours-cells "$otpusk" cells "$bench_file"
    measure xlrd /usr/bin/python3 "$work/xlrd_read.py" "$bench_file"
    cat "$work/results" >> "$work/all"; table "$bench_file"; echo
    OTPUSK_BENCH_WORKBOOK=$schedule_xlsx measure ours-xlsx "${read_one[@]}"
    OTPUSK_BENCH_WORKBOOK=$schedule_xls measure ours-xls "${read_one[@]}"
    cat "$work/results" >> "$work/all"; table "$schedule_xlsx"; echo
    measure ours-records "$otpusk" records "$one_sheet"
    OTPUSK_BENCH_WORKBOOK=$one_sheet measure ours-read-alone "${read_one[@]}"
    measure xlrd-one-sheet /usr/bin/python3 "$work/xlrd_read.py" "$one_sheet"
    cat "$work/results" >> "$work/all"; table "$one_sheet"; echo
    awk -v c="$(field ours-cells 2)" -v x="$(field xlrd 2)" -v a="$(field ours-xlsx 2)" -v b="$(field ours-xls 2)" \
        -v r="$(field ours-records 3)" -v o="$(field ours-read-alone 3)" -v p="$(field xlrd-one-sheet 3)" 'BEGIN {
      printf "%-46s %8s %8s\n", "goal", "now", "wanted"
      printf "%-46s %8.3f %8s\n", "otpusk cells / xlrd, time", c / x, "<= 0.10"
      printf "%-46s %8.2f %8s\n", ".xlsx read / .xls read of the schedule, time", a / b, "<= 2"
      printf "%-46s %8.2f %8s\n", "otpusk records / xlrd, peak memory", r / p, "<= 1"
      printf "%-46s %8.2f %8s\n", "  the read alone (the reader'"'"'s share) / xlrd", o / p, "<= 1"
    }'
    ;;
esac
