#!/usr/bin/env bash
# The printed documents of a large company against `otpusk records` on the same workbook, in the
# same run: `otpusk t7` and `otpusk notices` for the whole year, on one worksheet of 1,000, 10,000
# and 65,000 employees (bench/make_schedule_workbook.py --one-sheet --employees N, made when
# missing). Each command runs three times; the table gives the medians of the wall time (to the
# millisecond, process start included) and of the peak resident memory (/usr/bin/time -v), and
# both as multiples of those of `records`.
# Usage: bench/documents_vs_records.sh [BUILD_DIR] [SIZES...]   (OTPUSK_BENCH_TIMEOUT=seconds caps
# each run, 600 by default; a run cut short shows as "timeout")
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000 65000)
otpusk=$build/app/otpusk
limit=${OTPUSK_BENCH_TIMEOUT:-600}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian's time, scripts/install-deps.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: "SECONDS KILOBYTES"; "timeout" when it was cut short, "failed" when it failed.
run_once() {
  local log=$work/time.log rc=0 start end
  # /usr/bin/time counts wall time in hundredths: the clock is read around it instead.
  start=$(date +%s%N)
  timeout "$limit" /usr/bin/time -v -o "$log" "$@" >/dev/null 2>"$work/stderr" || rc=$?
  end=$(date +%s%N)
  if [ "$rc" -eq 124 ]; then echo timeout; return; fi
  if [ "$rc" -ne 0 ]; then echo "$* failed: $(head -c 300 "$work/stderr")" >&2; echo failed; return; fi
  awk -F': ' -v ns=$((end - start)) '/Maximum resident set size/ { kb = $2 } END { printf "%.3f %d\n", ns / 1e9, kb }' "$log"
}

# The medians of three runs of a command, time and memory each on its own: "SECONDS KILOBYTES".
median_of_three() {
  local runs=() r
  for _ in 1 2 3; do
    r=$(run_once "$@")
    case $r in timeout|failed) echo "$r"; return ;; esac
    runs+=("$r")
  done
  local t m
  t=$(printf '%s\n' "${runs[@]}" | awk '{ print $1 }' | sort -g | sed -n 2p)
  m=$(printf '%s\n' "${runs[@]}" | awk '{ print $2 }' | sort -g | sed -n 2p)
  echo "$t $m"
}

printf '%-9s %-8s %10s %8s %10s %8s\n' action size seconds "×time" "peak MB" "×memory"
for n in "${sizes[@]}"; do
  workbook=$top/bench/data/one_sheet_workbook_$n.xls
  [ -f "$workbook" ] || /usr/bin/python3 "$top/bench/make_schedule_workbook.py" --one-sheet --employees "$n" >/dev/null
  read -r rt rm < <(median_of_three "$otpusk" records "$workbook")
  awk -v n="$n" -v t="$rt" -v m="$rm" 'BEGIN { printf "%-9s %-8s %10.3f %8s %10.1f %8s\n", "records", n, t, 1, m / 1024, 1 }' 
  for action in t7 notices; do
    args=("$otpusk" t7 "$workbook" "$work/out.pdf" --force)
    [ "$action" = notices ] && args=("$otpusk" notices "$workbook" "$work/out.pdf" --from 01.01.2013 --to 31.12.2013 --force)
    result=$(median_of_three "${args[@]}")
    case $result in
      timeout) printf '%-9s %-8s %10s\n' "$action" "$n" "timeout (>${limit} s)"; continue ;;
      failed) printf '%-9s %-8s %10s\n' "$action" "$n" failed; continue ;;
    esac
    read -r t m <<<"$result"
    pages=$(pdfinfo "$work/out.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    awk -v a="$action" -v n="$n" -v t="$t" -v m="$m" -v rt="$rt" -v rm="$rm" -v p="${pages:-?}" \
      'BEGIN { printf "%-9s %-8s %10.3f %8.1f %10.1f %8.2f   %s pages\n", a, n, t, t / rt, m / 1024, m / rm, p }' 
  done
done
