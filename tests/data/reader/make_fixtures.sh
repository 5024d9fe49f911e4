#!/bin/sh
# Rebuilds the real-writer fixtures of the reader tests in this folder.
# Needs LibreOffice (soffice), Gnumeric (ssconvert), python3-xlwt and node with npm;
# CI reads the committed .xls files and needs none of them.
#   lo_*.xls        LibreOffice Calc, BIFF8, from flat ODF sources (make_sources.py)
#   gnumeric_*.xls  Gnumeric's ssconvert, BIFF8 and BIFF7, from Gnumeric XML sources
#   xlwt_*.xls      python3-xlwt, BIFF8 (make_xlwt.py)
#   sheetjs_*.xls   SheetJS: bare BIFF2/3/4 streams, BIFF5 and BIFF8 (make_sheetjs.js)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$here/make_sources.py" "$work/src"

# A private profile keeps the conversion away from any running LibreOffice.
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to xls \
  --outdir "$here" "$work"/src/lo_*.fods

ssconvert -T Gnumeric_Excel:excel_biff8 "$work/src/gnumeric_biff8.gnumeric" "$here/gnumeric_biff8.xls"
ssconvert -T Gnumeric_Excel:excel_biff7 "$work/src/gnumeric_biff7.gnumeric" "$here/gnumeric_biff7.xls"

/usr/bin/python3 "$here/make_xlwt.py" "$here"

(cd "$work" && npm install --silent --no-audit --no-fund xlsx@0.18.5 >/dev/null)
NODE_PATH="$work/node_modules" node "$here/make_sheetjs.js" "$here"

ls -l "$here"/*.xls
