#!/usr/bin/env bash
# The store's speed as the user meets it, beside the workbook's (best of three runs of each
# command, process start and output included): `otpusk import` of the workbook against
# `otpusk records` of it (goal: at most twice as long), `otpusk records` of the stored schedule
# against that of the workbook (at most one and a half times), on SQLite and on a PostgreSQL of its
# own; then store_bench, which also times a card's save. Make the workbook first with
# bench/make_schedule_workbook.py --one-sheet.
# Usage: bench/store_vs_workbook.sh [BUILD_DIR] [WORKBOOK]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
workbook=${2:-$top/bench/data/one_sheet_workbook.xls}
if [ -z "${OTPUSK_TEST_POSTGRES:-}" ]; then
  exec "$top/scripts/test-postgres.sh" "$0" "$build" "$workbook"
fi
otpusk=$build/app/otpusk
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

best() {  # best of three, in ms, of a command; the setup (a fresh store) is not timed
  local setup=$1; shift
  local least=
  for _ in 1 2 3; do
    eval "$setup"
    local start; start=$(date +%s%N)
    "$@" >/dev/null
    local ms=$(( ($(date +%s%N) - start) / 1000000 ))
    if [ -z "$least" ] || [ "$ms" -lt "$least" ]; then least=$ms; fi
  done
  echo "$least"
}

query=${OTPUSK_TEST_POSTGRES#*\?}
# A database of its own for each import on the test server.
create_database() {
  python3 - "$OTPUSK_TEST_POSTGRES" "$1" <<'PY'
import subprocess, sys, urllib.parse
q = dict(urllib.parse.parse_qsl(urllib.parse.urlparse(sys.argv[1]).query))
subprocess.run(["psql", "-q", "-h", q["host"], "-p", q["port"], "-U", q["user"], "-d", "postgres",
                "-c", f"CREATE DATABASE {sys.argv[2]}"], check=True)
PY
}
records=$(best : "$otpusk" records "$workbook")
echo "otpusk records WORKBOOK:            $records ms"
sqlite="sqlite:$folder/bench.db#Бенчмарк"
import=$(best 'rm -f "$folder"/bench.db*' "$otpusk" import "$workbook" "$sqlite")
echo "otpusk import WORKBOOK sqlite:...:   $import ms ($(awk "BEGIN {printf \"%.2f\", $import / $records}") x records)"
open=$(best : "$otpusk" records "$sqlite")
echo "otpusk records sqlite:...:           $open ms ($(awk "BEGIN {printf \"%.2f\", $open / $records}") x records)"
import_pg=
for i in 1 2 3; do
  database=otpusk_bench_$$_$i
  create_database "$database"
  start=$(date +%s%N)
  "$otpusk" import "$workbook" "postgresql:///$database?$query#Бенчмарк"
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  if [ -z "$import_pg" ] || [ "$ms" -lt "$import_pg" ]; then import_pg=$ms; fi
done
echo "otpusk import WORKBOOK postgresql:: $import_pg ms ($(awk "BEGIN {printf \"%.2f\", $import_pg / $records}") x records)"
open_pg=$(best : "$otpusk" records "postgresql:///$database?$query#Бенчмарк")
echo "otpusk records postgresql:...:      $open_pg ms ($(awk "BEGIN {printf \"%.2f\", $open_pg / $records}") x records)"
OTPUSK_STORE_WORKBOOK=$workbook "$build/bench/store_bench" --benchmark_format=console
