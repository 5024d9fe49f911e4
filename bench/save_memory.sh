#!/usr/bin/env bash
# The peak memory of `otpusk save FILE OUT` (load, recalculation, the workbook laid out, read back
# and written) as a ratio to FILE's size, beside `otpusk records` on the same file; medians of
# three, from /usr/bin/time. The workbook is the 200,000 employees over 50 worksheets of
# bench/make_schedule_workbook.py --departments 50 --employees 200000 (made when missing).
# Usage: bench/save_memory.sh [BUILD_DIR] [WORKBOOK]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
workbook=${2:-$top/bench/data/schedule_workbook_200000_over_50.xls}
if [ ! -f "$workbook" ]; then
  /usr/bin/python3 "$top/bench/make_schedule_workbook.py" --departments 50 --employees 200000 "$workbook"
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
median() { sort -n | sed -n 2p; }
# Peak resident memory in KiB of one run of the command given.
peak() {
  /usr/bin/time -f '%M' -o "$out/time" "$@" >/dev/null
  cat "$out/time"
}
save=$(for _ in 1 2 3; do peak "$build/app/otpusk" save "$workbook" "$out/saved.xls"; rm -f "$out/saved.xls"; done | median)
records=$(for _ in 1 2 3; do peak "$build/app/otpusk" records "$workbook"; done | median)
size=$(stat -c %s "$workbook")
python3 - "$size" "$save" "$records" <<'EOF'
import sys
size, save, records = int(sys.argv[1]), int(sys.argv[2]) * 1024, int(sys.argv[3]) * 1024
mib = 1024 * 1024
print(f"file: {size / mib:.1f} MiB")
print(f"otpusk records peak: {records / mib:.0f} MiB, {records / size:.2f}x the file")
ratio = save / size
print(f"otpusk save peak: {save / mib:.0f} MiB, {ratio:.2f}x the file (goal <= 3x){'' if ratio <= 3 else '  MISSED'}")
EOF
