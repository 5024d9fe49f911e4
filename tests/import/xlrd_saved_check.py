#!/usr/bin/python3
"""Checks workbooks saved by `otpusk save` with an independent reader (xlrd).

For each workbook given, `otpusk save WORKBOOK OUT` loads and recalculates it and writes OUT; a
workbook that the recalculation refuses (not a schedule: a reader fixture) is saved as loaded by
SAVE_AS_LOADED instead.
xlrd must then find in OUT the sheets of WORKBOOK under the same names in the same order, and
every cell outside the schedule's own columns (5, 6 and 10 of the employee rows, from row 5 on in
every sheet but the one the load skips) with the same value, type, number format and bold flag;
the same column widths and merged ranges. Loading OUT and recalculating it must give the same
record lines as recalculating WORKBOOK, and saving OUT again must give the same file. Workbooks
older than BIFF5 name no sheet, so their names are not compared.

usage: xlrd_saved_check.py OTPUSK SAVE_AS_LOADED WORKBOOK...
"""
import os
import subprocess
import sys
import tempfile

try:
    import xlrd
except ImportError:
    print("python3-xlrd is not installed", file=sys.stderr)
    sys.exit(77)

SKIPPED_SHEET = "Тальвиса"
SCHEDULE_COLUMNS = (4, 5, 9)
FIRST_EMPLOYEE_ROW = 4

failures = []


def fail(where, message):
    failures.append("%s: %s" % (where, message))


def run(work, *args):
    # A temporary directory of its own, so the working copy is not shared with other tests.
    env = dict(os.environ, TMPDIR=work)
    return subprocess.run(args, check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env).stdout


def open_book(path):
    try:
        return xlrd.open_workbook(path, formatting_info=True)
    except NotImplementedError:  # xlrd has no formatting for some old versions
        return xlrd.open_workbook(path)


def cell_look(book, sheet, row, col):
    """(type, value, number format, bold) of a cell, or None where there is none."""
    if row >= sheet.nrows or col >= sheet.ncols:
        return None
    cell = sheet.cell(row, col)
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return None
    number_format, bold = None, None
    if book.formatting_info and cell.xf_index is not None and cell.xf_index < len(book.xf_list):
        xf = book.xf_list[cell.xf_index]
        fmt = book.format_map.get(xf.format_key)
        number_format = fmt.format_str if fmt else None
        if number_format == "General":
            number_format = None
        if xf.font_index < len(book.font_list):
            bold = bool(book.font_list[xf.font_index].bold)
    return (cell.ctype, cell.value, number_format, bold)


def recalculates(work, otpusk, workbook):
    env = dict(os.environ, TMPDIR=work)
    return subprocess.run([otpusk, "recalc", workbook], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, env=env).returncode == 0


def check(otpusk, as_loaded, workbook, work):
    name = os.path.basename(workbook)
    saved = os.path.join(work, name + "_saved.xls")
    again = os.path.join(work, name + "_again.xls")
    schedule = recalculates(work, otpusk, workbook)
    save = [otpusk, "save"] if schedule else [as_loaded]
    run(work, *save, workbook, saved)

    source, result = open_book(workbook), open_book(saved)
    names = [s.name for s in source.sheets()]
    if source.biff_version < 50:
        names = [s.name for s in result.sheets()][:len(names)]
    if [s.name for s in result.sheets()] != names:
        fail(name, "sheets %r, expected %r" % ([s.name for s in result.sheets()], names))
        return
    # xlrd knows no fonts of the versions before BIFF5.
    compare_formats = source.formatting_info and result.formatting_info and source.biff_version >= 50
    for a, b in zip(source.sheets(), result.sheets()):
        where = "%s, sheet %s" % (name, a.name)
        employees = a.name != SKIPPED_SHEET
        for row in range(max(a.nrows, b.nrows)):
            for col in range(max(a.ncols, b.ncols)):
                if employees and row >= FIRST_EMPLOYEE_ROW and col in SCHEDULE_COLUMNS:
                    continue
                was, now = cell_look(source, a, row, col), cell_look(result, b, row, col)
                if not compare_formats:
                    was, now = was and was[:2], now and now[:2]
                if was != now:
                    fail(where, "row %d, column %d: %r, expected %r" % (row + 1, col + 1, now, was))
        if compare_formats:
            widths = lambda s: {c: i.width for c, i in s.colinfo_map.items()}
            if widths(a) != widths(b):
                fail(where, "column widths %r, expected %r" % (widths(b), widths(a)))
            if sorted(a.merged_cells) != sorted(b.merged_cells):
                fail(where, "merged ranges %r, expected %r" % (b.merged_cells, a.merged_cells))

    if schedule and run(work, otpusk, "recalc", saved) != run(work, otpusk, "recalc", workbook):
        fail(name, "the saved workbook recalculates to other record lines than the source")
    if not schedule and run(work, otpusk, "records", saved) != run(work, otpusk, "records", workbook):
        fail(name, "the saved workbook loads to other record lines than the source")
    run(work, *save, saved, again)
    with open(saved, "rb") as first, open(again, "rb") as second:
        if first.read() != second.read():
            fail(name, "saving the saved workbook again gives another file")


def main():
    otpusk, as_loaded, workbooks = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as work:
        for workbook in workbooks:
            try:
                check(otpusk, as_loaded, workbook, work)
            except subprocess.CalledProcessError as error:
                fail(os.path.basename(workbook), "%s failed: %s" % (
                    " ".join(error.cmd[:2]), error.stderr.decode("utf-8", "replace").strip()))
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
