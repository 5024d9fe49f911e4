#!/usr/bin/env bash
# Configures and builds otpusk into build/ (Release with debug info); OTPUSK_JOBS caps the jobs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$top/build" --parallel "${OTPUSK_JOBS:-$(nproc)}"
