#!/usr/bin/env bash
# The domain core's tests under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), then
# every libFuzzer target of fuzz/CMakeLists.txt for FUZZ_SECONDS (60) on its seeds (build-fuzz/,
# clang). OTPUSK_JOBS caps the parallel jobs. A finding stops the script with the fuzzer's report;
# its input is left in build-fuzz/findings/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${OTPUSK_JOBS:-$(nproc)}
seconds=${FUZZ_SECONDS:-60}
core_tests=(records_tests calendar_tests check_tests sheets_tests import_tests documents_tests)

cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOTPUSK_SANITIZE=ON \
  -DOTPUSK_BUILD_BENCH=OFF >/dev/null
known=$(cmake --build "$top/build-asan" --target help)
built=()
for t in "${core_tests[@]}"; do
  if grep -q "^$t:" <<<"$known"; then built+=("$t"); fi
done
cmake --build "$top/build-asan" --parallel "$jobs" --target "${built[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
for t in "${built[@]}"; do
  exe=$(find "$top/build-asan/tests" -type f -name "$t" -perm -u+x | head -n 1)
  echo "== $t under ASan and UBSan"
  (cd "$(dirname "$exe")" && "$exe" --gtest_brief=1)
done

cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DOTPUSK_BUILD_FUZZ=ON -DOTPUSK_SANITIZE=ON \
  -DOTPUSK_BUILD_TESTS=OFF -DOTPUSK_BUILD_BENCH=OFF >/dev/null
list="$top/build-fuzz/fuzz/fuzz_targets.txt"
mapfile -t targets < <(cut -d' ' -f1 "$list")
cmake --build "$top/build-fuzz" --parallel "$jobs" --target "${targets[@]}"
mkdir -p "$top/build-fuzz/findings"
while read -r name seeds dict; do
  corpus=$(mktemp -d)
  echo "== $name for ${seconds} s on $(basename "$seeds")"
  "$top/build-fuzz/fuzz/$name" "$corpus" "$seeds" -dict="$dict" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$top/build-fuzz/findings/$name-" 2>&1 | grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==|SUMMARY)' || true
  rm -rf "$corpus"
  if ls "$top/build-fuzz/findings/$name-"* >/dev/null 2>&1; then
    echo "$name found a failing input:" "$top/build-fuzz/findings/$name-"*
    exit 1
  fi
done < "$list"
