#!/usr/bin/env bash
# The window's time to a painted list against `otpusk records` on the same workbook (best of three
# runs of the command, process start and output included). Make the workbook first with
# bench/make_schedule_workbook.py --one-sheet.
# Usage: bench/list_paint_vs_records.sh [BUILD_DIR] [WORKBOOK]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
workbook=${2:-$top/bench/data/one_sheet_workbook.xls}
best=
for _ in 1 2 3; do
  start=$(date +%s%N)
  "$build/app/otpusk" records "$workbook" >/dev/null
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "otpusk records: $best ms"
OTPUSK_LIST_WORKBOOK=$workbook "$build/bench/list_paint_bench" --benchmark_format=console
