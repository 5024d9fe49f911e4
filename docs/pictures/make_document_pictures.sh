#!/usr/bin/env bash
# Pictures of the printed documents of the sample workbook, which plans 2027: the first page of its
# T-7 and the first of its notices for February. Usage: make_document_pictures.sh [path/to/otpusk]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
otpusk=${1:-$top/build/app/otpusk}
sample=$top/examples/график_отпусков.xls
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$otpusk" t7 "$sample" "$work/t7.pdf" --year 2027 --force
"$otpusk" notices "$sample" "$work/notices.pdf" --year 2027 --from 01.02.2027 --to 28.02.2027 --force
pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$work/t7.pdf" "$here/t7_page"
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/notices.pdf" "$here/notice"
