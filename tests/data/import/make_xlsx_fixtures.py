#!/usr/bin/python3
"""Makes the .xlsx twins of the import fixtures, which must load to the same record lines:

    lo_schedule_cases.xlsx, lo_cell_types.xlsx               LibreOffice, from the .xls fixtures
    gnumeric_schedule_cases.xlsx, gnumeric_cell_types.xlsx   Gnumeric's ssconvert, likewise
    openpyxl_schedule_cases.xlsx, openpyxl_cell_types.xlsx   python3-openpyxl, from the same
                                                             cells as make_fixtures.py
    lo_sample.xlsx                                           LibreOffice, from the sample workbook
                                                             of examples/ (for the save's checks)

Needs LibreOffice (soffice), Gnumeric (ssconvert), python3-openpyxl and what make_fixtures.py
needs; CI reads the committed files. Run: /usr/bin/python3 tests/data/import/make_xlsx_fixtures.py
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_fixtures import HEADINGS, schedule_sheets  # noqa: E402

SOURCES = ["schedule_cases.xls", "cell_types.xls"]


def libreoffice():
    with tempfile.TemporaryDirectory() as work:
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"),
                        "--headless", "--convert-to", "xlsx", "--outdir", work]
                       + [os.path.join(HERE, s) for s in SOURCES], check=True, stdout=subprocess.DEVNULL)
        for s in SOURCES:
            shutil.move(os.path.join(work, s[:-4] + ".xlsx"), os.path.join(HERE, "lo_" + s[:-4] + ".xlsx"))
        sample = os.path.join(HERE, "..", "..", "..", "examples", "график_отпусков.xls")
        subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(work, "profile"),
                        "--headless", "--convert-to", "xlsx", "--outdir", work, sample], check=True,
                       stdout=subprocess.DEVNULL)
        shutil.move(os.path.join(work, "график_отпусков.xlsx"), os.path.join(HERE, "lo_sample.xlsx"))


def gnumeric():
    for s in SOURCES:
        subprocess.run(["ssconvert", os.path.join(HERE, s), os.path.join(HERE, "gnumeric_" + s[:-4] + ".xlsx")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def openpyxl_schedule_cases():
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, rows in schedule_sheets():
        sheet = book.create_sheet(name)
        for r, row in enumerate(rows):
            for c, value in enumerate(row):
                if value is not None and value != "":
                    sheet.cell(row=r + 1, column=c + 1, value=value)
                elif value == "":
                    sheet.cell(row=r + 1, column=c + 1, value="")
    book.save(os.path.join(HERE, "openpyxl_schedule_cases.xlsx"))


def openpyxl_cell_types():
    # The cells of cell_types() in make_fixtures.py.
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Типы"
    for r, row in enumerate(HEADINGS):
        for c, text in enumerate(row):
            sheet.cell(row=r + 1, column=c + 1, value=text)

    def put(r, c, value, fmt=None):
        cell = sheet.cell(row=r + 1, column=c + 1, value=value)
        if fmt:
            cell.number_format = fmt

    put(4, 0, 7, "General")
    put(4, 1, True)
    put(4, 2, "Логинов Лев")
    put(4, 3, 1234)
    put(4, 4, 14)
    put(4, 5, "01.07.2013-14.07.2013")
    put(5, 0, False)
    put(5, 1, 7.5)
    put(5, 3, datetime.datetime(2013, 3, 15), "dd.mm.yyyy")
    put(5, 4, 28.0)
    put(6, 3, datetime.datetime(2013, 3, 15, 9, 30), "dd.mm.yyyy hh:mm")
    put(6, 4, True)
    put(6, 9, datetime.datetime(2013, 7, 1), "dd.mm.yyyy")
    book.save(os.path.join(HERE, "openpyxl_cell_types.xlsx"))


if __name__ == "__main__":
    libreoffice()
    gnumeric()
    openpyxl_schedule_cases()
    openpyxl_cell_types()
