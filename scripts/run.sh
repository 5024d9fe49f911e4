#!/usr/bin/env bash
# Installs the dependencies, builds otpusk and starts it on the bundled sample workbook
# (or on the workbook named as the first argument).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
exec "$top/build/app/otpusk" "${1:-$top/examples/график_отпусков.xls}"
