#!/usr/bin/python3
"""Makes the small Excel 2007 workbooks with one cell at the last row a worksheet has (C1048576):

    far_formatted_cell.xlsx   three employees, and at C1048576 a bold cell whose text is empty
    far_value_cell.xlsx       the same, with a name in that cell

They live in a folder of their own: the independent checks of the saved .xlsx (openpyxl) walk
every row a worksheet has, which for these is a million. Needs python3-openpyxl; CI reads the
committed files. openpyxl leaves out the value of a cell that
holds none, so the empty text is put into the sheet's markup afterwards, as spreadsheet programs
write a cleared cell that keeps its format.
Run: /usr/bin/python3 tests/data/import/far_cell/make_far_cell_fixtures.py
"""
import os
import zipfile

import openpyxl
from openpyxl.styles import Font

HERE = os.path.dirname(os.path.abspath(__file__))
EMPLOYEES = [
    ("Иванов Иван Иванович", 101, 28, "01.06.2013-28.06.2013"),
    ("Петрова Анна Сергеевна", 102, 14, "01.07.2013"),
    ("Сидоров Олег Петрович", 103, 14, None),
]
FAR = "C1048576"


def workbook(far_value):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Отдел"
    sheet["A1"] = "График отпусков на 2013 год"
    for i, (name, number, days, period) in enumerate(EMPLOYEES):
        row = 5 + i
        sheet.cell(row, 1, i + 1)
        sheet.cell(row, 2, "Инженер")
        sheet.cell(row, 3, name)
        sheet.cell(row, 4, number)
        sheet.cell(row, 5, days)
        if period:
            sheet.cell(row, 6, period)
        sheet.cell(row, 10, "Основной")
    sheet[FAR].font = Font(bold=True)
    sheet[FAR].value = far_value if far_value else "-placeholder-"
    return book


def main():
    for name, value in (("far_formatted_cell.xlsx", None), ("far_value_cell.xlsx", "Петров Пётр Петрович")):
        path = os.path.join(HERE, name)
        workbook(value).save(path)
        if value:
            continue
        # The placeholder stands for the empty text.
        with zipfile.ZipFile(path) as source:
            parts = [(item, source.read(item.filename)) for item in source.infolist()]
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as target:
            for item, data in parts:
                if item.filename == "xl/worksheets/sheet1.xml":
                    data = data.replace(b"-placeholder-", b"")
                    assert b'<c r="%s"' % FAR.encode() in data
                target.writestr(item, data)


if __name__ == "__main__":
    main()
