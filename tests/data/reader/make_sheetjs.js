// Writes the sheetjs_*.xls fixtures with SheetJS (npm package "xlsx"): the bare
// BIFF2, BIFF3 and BIFF4 worksheet streams no other writer here makes, and BIFF5
// and BIFF8 workbooks for comparison.
// Usage: node make_sheetjs.js OUTDIR   (with NODE_PATH pointing at a node_modules
// folder that holds xlsx)
'use strict';
const path = require('path');
const XLSX = require('xlsx');

const out = process.argv[2];

function worksheet(latinOnly) {
  const rows = [
    ['Text', 'second', latinOnly ? 'plain' : 'Привет'],
    [1, 65535, 65536, -2, 3.75, 1e10],
    [true, false],
    ['two\nlines', '', 'tab\there'],
  ];
  const ws = XLSX.utils.aoa_to_sheet(rows);
  // A date (2013-01-01) and a percent, given as numbers with a number format.
  ws['A5'] = { t: 'n', v: 41275, z: 'dd.mm.yyyy' };
  ws['B5'] = { t: 'n', v: 0.5, z: '0%' };
  ws['C5'] = { t: 'n', v: 41275.5, z: 'm/d/yy h:mm' };
  ws['A6'] = { t: 'e', v: 0x07 };
  ws['B6'] = { t: 'e', v: 0x2A };
  ws['!ref'] = 'A1:F6';
  return ws;
}

const kinds = [
  ['biff2', 'sheetjs_biff2.xls', true],
  ['biff3', 'sheetjs_biff3.xls', true],
  ['biff4', 'sheetjs_biff4.xls', true],
  ['biff5', 'sheetjs_biff5.xls', true],
  ['biff8', 'sheetjs_biff8.xls', false],
];
for (const [bookType, name, latinOnly] of kinds) {
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, worksheet(latinOnly), 'Sheet1');
  if (bookType === 'biff5' || bookType === 'biff8') {
    XLSX.utils.book_append_sheet(wb, XLSX.utils.aoa_to_sheet([['second sheet', 2]]), 'Second');
  }
  XLSX.writeFile(wb, path.join(out, name), { bookType });
}
