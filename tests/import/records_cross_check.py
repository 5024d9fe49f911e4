#!/usr/bin/python3
"""Compares `otpusk records FILE` with the record lines built here from xlrd's reading of FILE.

An independent reading of the same workbook (another reader, another implementation of the
loading rules) must give the same lines. Usage: records_cross_check.py OTPUSK FILE...
Exit 0 when every file agrees, 1 with the first differing lines otherwise, 77 when xlrd is missing.
"""
import datetime
import subprocess
import sys

try:
    import xlrd
except ImportError:
    sys.exit(77)

from load_rules import record_safe, split_values

SKIPPED = "Тальвиса"


def cell_text(book, cell, boolean_empty):
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return ""
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return cell.value
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return "%.15g" % cell.value if cell.value != 0 else "0"
    if cell.ctype == xlrd.XL_CELL_DATE:
        moment = datetime.datetime(1899, 12, 30) + datetime.timedelta(days=cell.value)
        moment = moment + datetime.timedelta(microseconds=500000)
        moment = moment.replace(microsecond=0)
        text = moment.strftime("%d.%m.%Y")
        if moment.time() != datetime.time(0, 0):
            text += " %d:%02d:%02d" % (moment.hour, moment.minute, moment.second)
        return text
    if cell.ctype == xlrd.XL_CELL_BOOLEAN:
        return "" if boolean_empty else ("True" if cell.value else "False")
    return xlrd.error_text_from_code.get(cell.value, "")


def records(path):
    book = xlrd.open_workbook(path)
    lines = []
    for s, sheet in enumerate(book.sheets()):
        if sheet.name == SKIPPED:
            continue
        used = [r for r in range(sheet.nrows)
                if any(c.ctype not in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK) for c in sheet.row(r))]
        row_count = used[-1] + 1 if used else 0
        lines.append("%d~0~%s~%d" % (s, record_safe(sheet.name), row_count))

        def text(r, c, boolean_empty):
            if r >= sheet.nrows or c >= sheet.row_len(r):
                return ""
            return cell_text(book, sheet.cell(r, c), boolean_empty)

        for r in range(4, row_count):
            fields = [str(s), str(r + 1), "x"] + [record_safe(text(r, c, True)) for c in range(4)]
            count, days = split_values(text(r, 4, False), False)
            fields += [str(max(2, min(count, 5)))] + days
            fields += split_values(text(r, 5, False), True)[1]
            fields += split_values(text(r, 9, False), True)[1]
            lines.append("~".join(fields) + "~~")
    return lines


def main():
    program, files = sys.argv[1], sys.argv[2:]
    for path in files:
        ours = subprocess.run([program, "records", path], check=True, capture_output=True,
                              text=True, encoding="utf-8").stdout.split("\n")[:-1]
        theirs = records(path)
        if ours != theirs:
            for i, (a, b) in enumerate(zip(ours + [""] * len(theirs), theirs + [""] * len(ours))):
                if a != b:
                    print("%s, line %d:\n  otpusk: %s\n  xlrd:   %s" % (path, i + 1, a, b))
                    break
            sys.exit(1)


if __name__ == "__main__":
    main()
