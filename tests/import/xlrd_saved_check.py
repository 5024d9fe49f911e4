#!/usr/bin/python3
"""Checks a schedule saved by `otpusk save` with an independent reader (xlrd).

For each workbook given: `otpusk save WORKBOOK OUT` loads and recalculates it and writes OUT;
`otpusk recalc WORKBOOK` prints the record lines the save started from. xlrd must then find in
OUT one worksheet per loaded worksheet under the same name, the headings in rows 1 to 4, and
from row 5 one row per employee line whose every value reads back, by the load's own rules,
as the line's fields.

usage: xlrd_saved_check.py OTPUSK WORKBOOK...
"""
import os
import re
import subprocess
import sys
import tempfile

try:
    import xlrd
except ImportError:
    print("python3-xlrd is not installed", file=sys.stderr)
    sys.exit(77)

from load_rules import record_safe, split_values

TITLES = ["№ п/п", "Должность", "Фамилия, имя, отчество", "Табельный номер",
          "Количество календарных дней", "Период отпуска", "", "", "", "Вид отпуска"]
PLAIN_WHOLE_NUMBER = re.compile(r"^(0|[1-9][0-9]{0,14})$")

failures = []


def fail(where, message):
    failures.append("%s: %s" % (where, message))


def cell_text(sheet, row, col, where):
    """The cell as the load turns it into text; numbers only for plain whole numbers."""
    if row >= sheet.nrows or col >= sheet.ncols:
        return ""
    cell = sheet.cell(row, col)
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return ""
    if cell.ctype == xlrd.XL_CELL_TEXT:
        if PLAIN_WHOLE_NUMBER.match(cell.value) and col in (0, 3, 4):
            fail(where, "column %d: the whole number %r is written as text" % (col + 1, cell.value))
        return cell.value
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        if cell.value != int(cell.value) or cell.value < 0:
            fail(where, "column %d: the number %r is not a plain whole number" % (col + 1, cell.value))
        return str(int(cell.value))
    fail(where, "column %d: a cell of type %d" % (col + 1, cell.ctype))
    return ""


def run(work, *args):
    # A temporary directory of its own, so the working copy is not shared with other tests.
    env = dict(os.environ, TMPDIR=work)
    return subprocess.run(args, check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env).stdout


def check(otpusk, workbook, work):
    saved = os.path.join(work, os.path.basename(workbook) + "_расчет.xls")
    run(work, otpusk, "save", workbook, saved)
    lines = run(work, otpusk, "recalc", workbook).decode("utf-8").splitlines()

    # The record list by worksheet, in order: header line, then its employee lines.
    sheets = []
    for line in lines:
        fields = line.split("~")
        if fields[1] == "0":
            sheets.append((fields[2], []))
        else:
            sheets[-1][1].append(fields)

    book = xlrd.open_workbook(saved)
    names = [record_safe(s.name) for s in book.sheets()]
    if names != [name for name, _ in sheets]:
        fail(workbook, "worksheets %r, expected %r" % (names, [name for name, _ in sheets]))
        return
    checked = 0
    for sheet, (name, employees) in zip(book.sheets(), sheets):
        where = "%s «%s»" % (os.path.basename(workbook), sheet.name)
        if sheet.cell_value(0, 0) != sheet.name:
            fail(where, "row 1 holds %r" % sheet.cell_value(0, 0))
        if sheet.cell_value(1, 0) != "График отпусков на 2013 год":
            fail(where, "row 2 holds %r" % sheet.cell_value(1, 0))
        if [sheet.cell_value(2, c) for c in range(10)] != TITLES:
            fail(where, "row 3 holds %r" % [sheet.cell_value(2, c) for c in range(10)])
        if [sheet.cell_value(3, c) for c in range(10)] != [float(c + 1) for c in range(10)]:
            fail(where, "row 4 holds %r" % [sheet.cell_value(3, c) for c in range(10)])
        if sheet.nrows != 4 + len(employees):
            fail(where, "%d rows for %d employees" % (sheet.nrows, len(employees)))
        for i, fields in enumerate(employees):
            row = 4 + i
            at = "%s row %d" % (where, row + 1)
            got = [cell_text(sheet, row, c, at) for c in range(4)]
            got += split_values(cell_text(sheet, row, 4, at), False)[1]
            got += split_values(cell_text(sheet, row, 5, at), True)[1]
            got += split_values(cell_text(sheet, row, 9, at), True)[1]
            expected = fields[3:7] + fields[8:23]
            if got != expected:
                fail(at, "read %r, the line holds %r" % (got, expected))
            for c in (6, 7, 8):
                if cell_text(sheet, row, c, at):
                    fail(at, "column %d is not empty" % (c + 1))
            checked += 1
    print("%s: %d worksheets, %d employees checked" % (os.path.basename(workbook), len(sheets), checked))


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    otpusk = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        for workbook in sys.argv[2:]:
            check(otpusk, workbook, work)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
