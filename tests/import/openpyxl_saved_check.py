#!/usr/bin/python3
"""Checks Excel 2007 workbooks saved by `otpusk save` with an independent reader (openpyxl).

For each .xlsx given, `otpusk save WORKBOOK OUT` loads and recalculates it and writes OUT; a
workbook that the recalculation refuses (not a schedule: a reader fixture) is saved as loaded by
SAVE_AS_LOADED instead. Then:
- OUT is a package of the same parts, each byte for byte the same except the worksheets whose
  employee rows changed;
- openpyxl finds in OUT the sheets of WORKBOOK under the same names in the same order, and every
  cell outside the schedule's own columns (5, 6 and 10 of the employee rows, from row 5 on in
  every sheet but the one the load skips) with the same value, type, number format and bold
  flag, the same column widths and merged ranges;
- loading OUT and recalculating it gives the same record lines as recalculating WORKBOOK, and
  saving OUT again gives the same file.

usage: openpyxl_saved_check.py OTPUSK SAVE_AS_LOADED WORKBOOK...
"""
import os
import re
import subprocess
import sys
import tempfile
import warnings
import zipfile

try:
    import openpyxl
except ImportError:
    print("python3-openpyxl is not installed", file=sys.stderr)
    sys.exit(77)

SKIPPED_SHEET = "Тальвиса"
SCHEDULE_COLUMNS = (5, 6, 10)  # from 1, as openpyxl counts
FIRST_EMPLOYEE_ROW = 5

failures = []


def fail(where, message):
    failures.append("%s: %s" % (where, message))


def run(work, *args):
    # A temporary directory of its own, so the working copy is not shared with other tests.
    env = dict(os.environ, TMPDIR=work)
    return subprocess.run(args, check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env).stdout


def recalculates(work, otpusk, workbook):
    env = dict(os.environ, TMPDIR=work)
    return subprocess.run([otpusk, "recalc", workbook], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, env=env).returncode == 0


def open_book(path):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        return openpyxl.load_workbook(path, data_only=True)


def cell_look(cell):
    if cell.value is None:
        return None
    return (cell.data_type, cell.value, cell.number_format, bool(cell.font and cell.font.b))


def worksheet_parts(path):
    """The worksheet parts of a package, by their relationship from the workbook."""
    with zipfile.ZipFile(path) as z:
        rels = z.read("xl/_rels/workbook.xml.rels").decode("utf-8")
    targets = re.findall(r'Target="([^"]*worksheets/[^"]*)"', rels)
    return {t[1:] if t.startswith("/") else "xl/" + t for t in targets}


def compare_parts(name, workbook, saved):
    with zipfile.ZipFile(workbook) as a, zipfile.ZipFile(saved) as b:
        if a.namelist() != b.namelist():
            fail(name, "parts %r, expected %r" % (b.namelist(), a.namelist()))
            return
        if b.testzip() is not None:
            fail(name, "a part's checksum is wrong: %s" % b.testzip())
        sheets = worksheet_parts(workbook)
        for part in a.namelist():
            if part not in sheets and a.read(part) != b.read(part):
                fail(name, "the part %s changed" % part)


def check(otpusk, as_loaded, workbook, work):
    name = os.path.basename(workbook)
    saved = os.path.join(work, name + "_saved.xlsx")
    again = os.path.join(work, name + "_again.xlsx")
    schedule = recalculates(work, otpusk, workbook)
    save = [otpusk, "save"] if schedule else [as_loaded]
    run(work, *save, workbook, saved)
    compare_parts(name, workbook, saved)

    source, result = open_book(workbook), open_book(saved)
    if result.sheetnames != source.sheetnames:
        fail(name, "sheets %r, expected %r" % (result.sheetnames, source.sheetnames))
        return
    for a, b in zip(source.worksheets, result.worksheets):
        where = "%s, sheet %s" % (name, a.title)
        employees = a.title != SKIPPED_SHEET
        for row in range(1, max(a.max_row, b.max_row) + 1):
            for col in range(1, max(a.max_column, b.max_column) + 1):
                if employees and row >= FIRST_EMPLOYEE_ROW and col in SCHEDULE_COLUMNS:
                    continue
                was, now = cell_look(a.cell(row, col)), cell_look(b.cell(row, col))
                if was != now:
                    fail(where, "row %d, column %d: %r, expected %r" % (row, col, now, was))
        widths = lambda s: {k: d.width for k, d in s.column_dimensions.items()}
        if widths(a) != widths(b):
            fail(where, "column widths %r, expected %r" % (widths(b), widths(a)))
        if sorted(map(str, a.merged_cells.ranges)) != sorted(map(str, b.merged_cells.ranges)):
            fail(where, "merged ranges %r, expected %r" % (b.merged_cells.ranges, a.merged_cells.ranges))
        if b.calculate_dimension() != b.dimensions:
            fail(where, "dimension %s, the cells span %s" % (b.dimensions, b.calculate_dimension()))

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
    print("%d workbooks, %d findings" % (len(workbooks), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
