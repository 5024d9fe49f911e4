#!/usr/bin/python3
"""Reads every .xlsx fixture of a folder with `otpusk cells` and with openpyxl, an
independent reader, and checks that both see the same sheets and the same cells:
names and order of the sheets, and row, column, kind and value of every cell.

Usage: openpyxl_cross_check.py OTPUSK_BINARY FIXTURE_DIR
Exit status 0 when every file agrees, 1 with a diff of each disagreement otherwise.

Where our reader deliberately differs from openpyxl, the expectation is adjusted
below, each with its reason; everything else must match exactly (numbers bit for bit).
"""
import datetime
import re
import subprocess
import sys
import warnings
from pathlib import Path

import openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904, to_excel

DATE_BASE_1904 = 1462.0  # day number of 1904-01-01 in the 1900 system
# openpyxl hands dates on as datetime objects rounded to the microsecond; a day is
# 86,400,000,000 of them, so a date agrees when it is that close.
DATE_TOLERANCE = 1.5e-11


def is_date_format(fmt):
    # The program's date test looks for dd, mm or yy in the lower-cased format text, as
    # for Excel 97-2003 workbooks; openpyxl parses the format. They part on formats like
    # "d/m/y", which openpyxl calls a date and our reader delivers as a number.
    low = fmt.lower()
    return 'dd' in low or 'mm' in low or 'yy' in low


def unescape(text):
    # openpyxl leaves the "_xHHHH_" escapes of SpreadsheetML text as they are written;
    # our reader decodes them, as Excel does.
    return re.sub('_x([0-9A-Fa-f]{4})_', lambda m: chr(int(m.group(1), 16)), text)


def expected_workbook(path):
    with warnings.catch_warnings():
        warnings.simplefilter('ignore')
        values = openpyxl.load_workbook(path, data_only=True)
        formulas = openpyxl.load_workbook(path, data_only=False)
    date_base = DATE_BASE_1904 if values.epoch == CALENDAR_MAC_1904 else 0.0
    notes = []
    sheets = []
    for name in values.sheetnames:
        sh = values[name]
        cells = {}
        if hasattr(sh, 'iter_rows'):
            fsh = formulas[name]
            for row in sh.iter_rows():
                for cell in row:
                    if cell.value is None:
                        continue
                    formula = fsh[cell.coordinate].data_type == 'f'
                    got = expected_cell(cell, formula, values.epoch, date_base, notes, (name, cell.coordinate))
                    if got is not None:
                        cells[(cell.row - 1, cell.column - 1)] = got
        rows = 1 + max((r for r, _ in cells), default=-1)
        cols = 1 + max((c for _, c in cells), default=-1)
        sheets.append({'caption': name, 'rows': rows, 'cols': cols, 'cells': cells})
    return sheets, notes


def expected_cell(cell, formula, epoch, date_base, notes, where):
    value, kind, fmt = cell.value, cell.data_type, cell.number_format or 'General'
    if kind == 'e':
        return ('ictUnknown', value)
    if isinstance(value, bool):
        return ('ictBoolean', 'true' if value else 'false')
    if isinstance(value, str):
        # Our reader hands a bare line feed on as CR LF, the line break of the program's
        # grid and of the record lines.
        return ('ictString', re.sub('(?<!\r)\n', '\r\n', unescape(value)))
    if isinstance(value, (datetime.datetime, datetime.date, datetime.time, datetime.timedelta)):
        if isinstance(value, datetime.timedelta):
            number = value.total_seconds() / 86400.0
        else:
            number = to_excel(value, epoch)
        if fmt == 'General' and not isinstance(value, datetime.timedelta):
            # Only an ISO date cell (t="d") gives openpyxl a date without a date format;
            # it is a date whatever its format, and its day number is the 1900 system's.
            return ('ictDateTime', float(to_excel(value)))
        if not is_date_format(fmt):
            notes.append('%s!%s: format %r: openpyxl says date, the program\'s date test number' % (where + (fmt,)))
            return ('ictDecimal', float(number))
        return ('ictDateTime', float(number) + date_base)
    if isinstance(value, (int, float)):
        if is_date_format(fmt):
            notes.append('%s!%s: format %r: openpyxl says number, the program\'s date test date' % (where + (fmt,)))
            return ('ictDateTime', float(value) + date_base)
        if '%' in fmt and not formula:
            # Percent cells are delivered as the number shown; formula results are not.
            return ('ictDecimal', float(value) * 100)
        return ('ictDecimal', float(value))
    raise RuntimeError('unexpected openpyxl value %r at %r' % (value, where))


def unescape_dump(text):
    out, i = [], 0
    while i < len(text):
        ch = text[i]
        if ch == '\\' and i + 1 < len(text):
            out.append({'\\': '\\', 't': '\t', 'n': '\n', 'r': '\r'}.get(text[i + 1], '?'))
            i += 2
        else:
            out.append(ch)
            i += 1
    return ''.join(out)


def our_workbook(binary, path):
    run = subprocess.run([binary, 'cells', str(path)], capture_output=True)
    if run.returncode != 0:
        raise RuntimeError('otpusk cells failed (%d): %s'
                           % (run.returncode, run.stderr.decode('utf-8', 'replace').strip()))
    sheets = []
    for line in run.stdout.decode('utf-8').split('\n'):
        if not line:
            continue
        parts = line.split('\t')
        if parts[0] == 'sheet':
            sheets.append({'caption': unescape_dump(parts[2]), 'rows': int(parts[3]),
                           'cols': int(parts[4]), 'cells': {}})
        elif parts[0] == 'cell':
            kind, raw = parts[3], parts[4]
            value = float(raw) if kind in ('ictDecimal', 'ictDateTime') else unescape_dump(raw)
            sheets[-1]['cells'][(int(parts[1]), int(parts[2]))] = (kind, value)
        else:
            raise RuntimeError('unexpected line %r' % line)
    return sheets


def same(e, g):
    if e == g:
        return True
    return (e is not None and g is not None and e[0] == g[0] == 'ictDateTime'
            and abs(e[1] - g[1]) <= DATE_TOLERANCE * max(1.0, abs(e[1])))


def show(value):
    text = repr(value)
    return text if len(text) <= 80 else text[:60] + '...(%d chars)' % len(text)


def compare(expected, ours):
    diffs = []
    if [s['caption'] for s in expected] != [s['caption'] for s in ours]:
        diffs.append('sheets: openpyxl %r, ours %r' % ([s['caption'] for s in expected],
                                                      [s['caption'] for s in ours]))
    for exp, got in zip(expected, ours):
        name = exp['caption']
        if (exp['rows'], exp['cols']) != (got['rows'], got['cols']):
            diffs.append('%s: size openpyxl %dx%d, ours %dx%d'
                         % (name, exp['rows'], exp['cols'], got['rows'], got['cols']))
        for key in sorted(set(exp['cells']) | set(got['cells'])):
            e, g = exp['cells'].get(key), got['cells'].get(key)
            if not same(e, g):
                diffs.append('%s!R%dC%d: openpyxl %s, ours %s' % (name, key[0], key[1], show(e), show(g)))
    return diffs


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    binary, folder = sys.argv[1], Path(sys.argv[2])
    files = sorted(folder.glob('*.xlsx'))
    if not files:
        print('no fixtures in %s' % folder, file=sys.stderr)
        return 1
    failed = 0
    for path in files:
        try:
            expected, notes = expected_workbook(path)
            diffs = compare(expected, our_workbook(binary, path))
        except Exception as error:  # a failure of either reader is a finding
            diffs, notes = ['%s: %s' % (type(error).__name__, error)], []
        cells = sum(len(s['cells']) for s in expected) if not diffs else 0
        if diffs:
            failed += 1
            print('FAIL %s' % path.name)
            for d in diffs[:40]:
                print('  ' + d)
            if len(diffs) > 40:
                print('  ... %d more' % (len(diffs) - 40))
        else:
            print('ok   %s (%d sheets, %d cells)' % (path.name, len(expected), cells))
        for note in notes:
            print('  note: ' + note)
    print('%d of %d files agree with openpyxl' % (len(files) - failed, len(files)))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
