#!/usr/bin/python3
"""Reads every fixture of a folder with `otpusk cells` and with xlrd, an
independent reader, and checks that both see the same sheets and the same cells:
names and order of the sheets, and row, column, kind and value of every cell.

Usage: xlrd_cross_check.py OTPUSK_BINARY FIXTURE_DIR
Exit status 0 when every file agrees, 1 with a diff of each disagreement otherwise.

Where our reader deliberately differs from xlrd, the expectation is adjusted
below, each with its reason; everything else must match exactly (doubles bit for bit).
"""
import re
import struct
import subprocess
import sys
from pathlib import Path

import xlrd
from xlrd import compdoc
from xlrd.biffh import unpack_string, unpack_unicode

ERROR_TEXTS = {0x00: '#NULL!', 0x07: '#DIV/0!', 0x0F: '#VALUE!', 0x17: '#REF!',
               0x1D: '#NAME?', 0x24: '#NUM!', 0x2A: '#N/A'}
FORMULA_RECORDS = {0x0006, 0x0206, 0x0406}
BIFF2_INTEGER = 0x0002
BIFF2_NUMBER = 0x0003
DATE_BASE_1904 = 1462.0  # day number of 1904-01-01 in the 1900 system

# xlrd lists only worksheets; our reader lists every sheet substream (charts and
# macro sheets too, without cells). Record every BOUNDSHEET as xlrd meets it.
_boundsheets = []
_original_handle_boundsheet = xlrd.book.Book.handle_boundsheet


def _recording_handle_boundsheet(book, data):
    _original_handle_boundsheet(book, data)
    if book.biff_version == 45:
        _boundsheets.append((unpack_string(data, 0, book.encoding, lenlen=1), 0, -1))
        return
    offset, _visibility, kind = struct.unpack('<iBB', data[0:6])
    if book.biff_version < 80:
        name = unpack_string(data, 6, book.encoding, lenlen=1)
    else:
        name = unpack_unicode(data, 6, lenlen=1)
    _boundsheets.append((name, kind, offset))


xlrd.book.Book.handle_boundsheet = _recording_handle_boundsheet


def workbook_stream(data):
    """The BIFF record stream of a file: the Workbook (or Book) stream of a compound
    file, or the file itself when it is a bare stream."""
    if data[:8] != compdoc.SIGNATURE:
        return data
    doc = compdoc.CompDoc(data, logfile=open('/dev/null', 'w'))
    for name in ('Workbook', 'Book'):
        stream = doc.get_named_stream(name)
        if stream is not None:
            return stream
    raise RuntimeError('no workbook stream')


def cell_records(stream, sheet_offsets):
    """Which record number carried each cell: {(sheet position, row, col): number}.
    xlrd folds INTEGER into NUMBER and does not say which values are formula
    results; our reader treats those records differently, so the expectation needs
    to know. Sheet positions follow the BOUNDSHEET offsets (0 for a bare stream)."""
    by_offset = {off: i for i, off in enumerate(sheet_offsets)}
    records = {}
    pos, sheet = 0, 0
    while pos + 4 <= len(stream):
        number, length = struct.unpack_from('<HH', stream, pos)
        if (number & 0xFF) == 0x09 and pos in by_offset:
            sheet = by_offset[pos]
        data = stream[pos + 4:pos + 4 + length]
        if number in FORMULA_RECORDS or number in (BIFF2_INTEGER, BIFF2_NUMBER):
            if len(data) >= 4:
                row, col = struct.unpack_from('<HH', data, 0)
                records[(sheet, row, col)] = number
        pos += 4 + length
    return records


def is_date_format(fmt):
    # The program's date test looks for dd, mm or yy in the lower-cased format text;
    # xlrd parses the format. They part on formats like "d/m/y", which xlrd calls a
    # date and our reader delivers as a number.
    low = fmt.lower()
    return 'dd' in low or 'mm' in low or 'yy' in low


def expected_workbook(path):
    """What our reader must store for the file, derived from xlrd's reading."""
    data = Path(path).read_bytes()
    del _boundsheets[:]
    book = xlrd.open_workbook(file_contents=data, formatting_info=True,
                              logfile=open('/dev/null', 'w'))
    stream = workbook_stream(data)
    bare_sheets = book.biff_version < 50 and not _boundsheets
    date_base = DATE_BASE_1904 if book.datemode == 1 else 0.0
    notes = []

    if bare_sheets:
        # A bare BIFF2-4 stream names no sheet: xlrd calls it "Sheet 1", our store
        # gives its one sheet the default caption "Sheet1".
        listed = [('Sheet1', 0)]
        records = cell_records(stream, [])
    else:
        listed = [(name, kind) for name, kind, _ in _boundsheets]
        records = cell_records(stream, [off for _, _, off in _boundsheets])

    sheets = []
    worksheets = iter(book.sheets())
    for position, (name, kind) in enumerate(listed):
        cells = {}
        if kind == 0:
            sh = next(worksheets)
            assert sh.name == name or bare_sheets, (sh.name, name)
            for r in range(sh.nrows):
                for c in range(sh.ncols):
                    got = expected_cell(book, sh.cell(r, c), records.get((position, r, c)),
                                        date_base, notes, (name, r, c))
                    if got is not None:
                        cells[(r, c)] = got
        rows = 1 + max((r for r, _ in cells), default=-1)
        cols = 1 + max((c for _, c in cells), default=-1)
        sheets.append({'caption': name, 'rows': rows, 'cols': cols, 'cells': cells})
    return sheets, notes


def expected_cell(book, cell, record, date_base, notes, where):
    ctype, value = cell.ctype, cell.value
    formula = record in FORMULA_RECORDS
    if ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return None  # blank cells are not stored
    if ctype == xlrd.XL_CELL_TEXT:
        # Our reader hands a bare line feed on as CR LF, the line break of the
        # program's grid and of the record lines; a CR LF already there stays as it is.
        return ('ictString', re.sub('(?<!\r)\n', '\r\n', value))
    if ctype == xlrd.XL_CELL_BOOLEAN:
        return ('ictBoolean', 'true' if value else 'false')
    if ctype == xlrd.XL_CELL_ERROR:
        return ('ictUnknown', ERROR_TEXTS.get(value, 'Unknown error code %d' % value))
    if ctype not in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_DATE):
        raise RuntimeError('unexpected xlrd cell type %r at %r' % (ctype, where))

    if record == BIFF2_INTEGER:
        return ('ictInteger', int(value))
    if record == BIFF2_NUMBER:
        return ('ictDecimal', float(value))  # BIFF2 numbers carry no format index
    fmt = book.format_map[book.xf_list[cell.xf_index].format_key].format_str \
        if book.xf_list else 'General'
    date = is_date_format(fmt)
    if date != (ctype == xlrd.XL_CELL_DATE):
        notes.append('%s!R%dC%d: format %r: xlrd says %s, the program\'s date test %s'
                     % (where + (fmt, 'date' if ctype == xlrd.XL_CELL_DATE else 'number',
                                 'date' if date else 'number')))
    if date:
        # Our dates are day numbers in the 1900 system whatever the file's date system.
        return ('ictDateTime', float(value) + date_base)
    if '%' in fmt and not formula:
        # Percent cells are delivered as the number shown; formula results are not.
        return ('ictDecimal', float(value) * 100)
    return ('ictDecimal', float(value))


def unescape(text):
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
            sheets.append({'caption': unescape(parts[2]), 'rows': int(parts[3]),
                           'cols': int(parts[4]), 'cells': {}})
        elif parts[0] == 'cell':
            kind, raw = parts[3], parts[4]
            if kind in ('ictDecimal', 'ictDateTime'):
                value = float(raw)
            elif kind == 'ictInteger':
                value = int(raw)
            else:
                value = unescape(raw)
            sheets[-1]['cells'][(int(parts[1]), int(parts[2]))] = (kind, value)
        else:
            raise RuntimeError('unexpected line %r' % line)
    return sheets


def show(value):
    text = repr(value)
    return text if len(text) <= 80 else text[:60] + '...(%d chars)' % len(value)


def compare(expected, ours):
    diffs = []
    if [s['caption'] for s in expected] != [s['caption'] for s in ours]:
        diffs.append('sheets: xlrd %r, ours %r' % ([s['caption'] for s in expected],
                                                  [s['caption'] for s in ours]))
    for exp, got in zip(expected, ours):
        name = exp['caption']
        if (exp['rows'], exp['cols']) != (got['rows'], got['cols']):
            diffs.append('%s: size xlrd %dx%d, ours %dx%d'
                         % (name, exp['rows'], exp['cols'], got['rows'], got['cols']))
        for key in sorted(set(exp['cells']) | set(got['cells'])):
            e, g = exp['cells'].get(key), got['cells'].get(key)
            if e != g:
                diffs.append('%s!R%dC%d: xlrd %s, ours %s' % (name, key[0], key[1],
                                                              show(e), show(g)))
    return diffs


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    binary, folder = sys.argv[1], Path(sys.argv[2])
    files = sorted(folder.glob('*.xls'))
    if not files:
        print('no fixtures in %s' % folder, file=sys.stderr)
        return 1
    failed = 0
    for path in files:
        try:
            expected, notes = expected_workbook(path)
            diffs = compare(expected, our_workbook(binary, path))
        except Exception as error:  # a failure of either reader is a finding
            diffs, notes = ['%s' % error], []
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
    print('%d of %d files agree with xlrd' % (len(files) - failed, len(files)))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
