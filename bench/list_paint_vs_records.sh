#!/usr/bin/env bash
# The window's actions on a large list against `otpusk records` on the same workbook, in one run:
# the start to a painted list, the year switch and "Расчёт", each until the list has painted
# again (and "Расчёт" until its report, which waits for the checks), as a ratio to the command's
# time (process start and output included). Medians of three.
# Make the workbook first with bench/make_schedule_workbook.py --one-sheet.
# Usage: bench/list_paint_vs_records.sh [BUILD_DIR] [WORKBOOK]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
workbook=${2:-$top/bench/data/one_sheet_workbook.xls}
if [ ! -f "$workbook" ]; then
  echo "no workbook at $workbook; make it with bench/make_schedule_workbook.py --one-sheet" >&2
  exit 1
fi
median() { sort -n | sed -n 2p; }
records=$(for _ in 1 2 3; do
  start=$(date +%s%N)
  "$build/app/otpusk" records "$workbook" >/dev/null
  echo $(( ($(date +%s%N) - start) / 1000000 ))
done | median)
echo "otpusk records: $records ms (median of 3)"

json=$(mktemp)
trap 'rm -f "$json"' EXIT
OTPUSK_LIST_WORKBOOK=$workbook "$build/bench/list_paint_bench" --benchmark_repetitions=3 \
  --benchmark_format=json --benchmark_out="$json" --benchmark_out_format=json >/dev/null 2>&1
python3 - "$json" "$records" <<'EOF'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
records = float(sys.argv[2])
goals = {"BM_LoadedListPainted": ("start to a painted list", 1.5),
         "BM_YearSwitchListPainted": ("year switch", 1.0),
         "BM_RecalculatedListPainted": ("Расчёт", 1.0),
         "BM_RecalculatedReported": ("Расчёт to its report (the checks included)", None)}
for run in runs:
    name = run.get("run_name", run["name"]).split("/")[0]
    if run.get("aggregate_name") != "median" or name not in goals:
        continue
    what, goal = goals[name]
    ms = run["real_time"]
    ratio = ms / records
    if goal is None:
        print(f"{what}: {ms:.0f} ms, {ratio:.2f}x records")
    else:
        print(f"{what}: {ms:.0f} ms, {ratio:.2f}x records (goal <= {goal}x){'' if ratio <= goal else '  MISSED'}")
EOF
