#!/usr/bin/env bash
# Installs the dependencies, checks that the sources follow .clang-format, builds otpusk with its
# tests (warnings are errors), runs every test, and then, once they pass, scripts/sanitize.sh: the
# core's tests under the sanitizers and each fuzz target for FUZZ_SECONDS (60) on its seeds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
# The tree follows .clang-format before anything is built.
"$top/scripts/check-format.sh"
"$top/scripts/build.sh" -DOTPUSK_WERROR=ON
cd "$top/build"
# store: the tests run beside a PostgreSQL of their own, stopped and removed when they end.
QT_QPA_PLATFORM=offscreen "$top/scripts/test-postgres.sh" \
  ctest --output-on-failure --parallel "${OTPUSK_JOBS:-$(nproc)}" --timeout 300
"$top/scripts/sanitize.sh"
