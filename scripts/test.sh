#!/usr/bin/env bash
# Installs the dependencies, builds otpusk with its tests (warnings are errors) and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" -DOTPUSK_WERROR=ON
cd "$top/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${OTPUSK_JOBS:-$(nproc)}" --timeout 300
