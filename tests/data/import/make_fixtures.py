#!/usr/bin/python3
"""Makes the workbook fixtures of the import tests with real spreadsheet writers.

schedule_cases.xls: written by LibreOffice Calc from a flat ODS document built here: worksheets
    «Отдел», «Тальвиса» (skipped, in the middle), «Склад» (headings only), ООО "Север (columns 1 to 6
    only) and «Цех~2», with the cell texts the loader has to cope with.
cell_types.xls: written by xlwt: numbers, booleans, dates and date-times in the text columns.

Run with Debian's python3 (python3-xlwt) and LibreOffice (soffice) installed:
    /usr/bin/python3 tests/data/import/make_fixtures.py
"""
import datetime
import os
import shutil
import subprocess
import tempfile
from xml.sax.saxutils import escape, quoteattr

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))

HEADINGS = [
    ["ГРАФИК ОТПУСКОВ на 2013 год"],
    ["Подразделение: отдел снабжения"],
    [],
    ["№", "Должность", "Ф.И.О.", "Таб. №", "Дни", "Период", "Факт", "Основание", "Перенос", "Вид"],
]


def paragraph_xml(text):
    """One text:p with the blanks, tabs of the text kept (ODF folds runs of spaces otherwise)."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == " ":
            j = i
            while j < len(text) and text[j] == " ":
                j += 1
            run = j - i
            if i == 0:
                out.append('<text:s text:c="%d"/>' % run)
            else:
                out.append(" ")
                if run > 1:
                    out.append('<text:s text:c="%d"/>' % (run - 1))
            i = j
        elif c == "\t":
            out.append("<text:tab/>")
            i += 1
        else:
            out.append(escape(c))
            i += 1
    return "<text:p>%s</text:p>" % "".join(out)


def cell_xml(value):
    if value is None or value == "":
        return "<table:table-cell/>"
    if isinstance(value, bool):
        return ('<table:table-cell office:value-type="boolean" office:boolean-value="%s"/>'
                % ("true" if value else "false"))
    if isinstance(value, (int, float)):
        return '<table:table-cell office:value-type="float" office:value="%s"/>' % value
    if isinstance(value, datetime.date):
        return ('<table:table-cell table:style-name="date" office:value-type="date" '
                'office:date-value="%s"/>' % value.isoformat())
    paragraphs = "".join(paragraph_xml(line) for line in value.split("\n"))
    return '<table:table-cell office:value-type="string">%s</table:table-cell>' % paragraphs


def write_fods(path, sheets):
    """sheets: list of (name, rows), each row a list of cell values."""
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
        'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
        'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
        'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
        'xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" '
        'office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">\n'
        '<office:styles><number:date-style style:name="ddmmyyyy">'
        '<number:day number:style="long"/><number:text>.</number:text>'
        '<number:month number:style="long"/><number:text>.</number:text>'
        '<number:year number:style="long"/></number:date-style></office:styles>\n'
        '<office:automatic-styles><style:style style:name="date" style:family="table-cell" '
        'style:data-style-name="ddmmyyyy"/></office:automatic-styles>\n'
        '<office:body><office:spreadsheet>\n'
    ]
    for name, rows in sheets:
        parts.append("<table:table table:name=%s>\n" % quoteattr(name))
        for row in rows:
            parts.append("<table:table-row>%s</table:table-row>\n"
                         % ("".join(cell_xml(v) for v in row) or "<table:table-cell/>"))
        parts.append("</table:table>\n")
    parts.append("</office:spreadsheet></office:body></office:document>\n")
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(parts))


def convert_with_libreoffice(fods, target):
    with tempfile.TemporaryDirectory() as work:
        profile = "file://" + os.path.join(work, "profile")
        subprocess.run(["soffice", "-env:UserInstallation=" + profile, "--headless",
                        "--convert-to", "xls:MS Excel 97", "--outdir", work, fods],
                       check=True, stdout=subprocess.DEVNULL)
        produced = os.path.join(work, os.path.splitext(os.path.basename(fods))[0] + ".xls")
        shutil.move(produced, target)


def schedule_cases():
    # Rows 5.. of «Отдел»; the comments name the case the tests look for.
    department = HEADINGS + [
        [1, "Инженер", "Иванов Иван Иванович", 101, 14, "01.07.2013 - 14.07.2013", None, None, None,
         "Основной"],                                                                    # row 5
        [2, "Техник", "Петрова Анна Сергеевна", 102, "14  7",
         "01.07.2013 - 14.07.2013 01.09.2013-14.09.2013", None, None, None, "Основной Дополн"],  # 6
        [3, "Кладовщик", "Сидоров Олег Петрович", 103, 14, "01.07.2013 -14.07.2013"],   # 7: one-sided
        [],                                                                              # 8: empty
        [5, "Водитель", "Кузнецов Павел Ильич", 105, "14         7",
         "03.06.2013-16.06.2013  12.08.2013-18.08.2013", None, None, None,
         "Основной Основной"],                                                           # 9: nine blanks
        [6, "Бухгалтер", "Орлова Мария Викторовна", 106, 28, " 01.03.2013-28.03.2013 ", None,
         None, None, "Основной отпуск"],                                                 # 10: two words
        [7, "Грузчик", "Волков Денис Олегович", 107, "1 2 3 4 5 6 7",
         "01.02.2013-01.02.2013 04.02.2013-05.02.2013", None, None, None,
         "Основной Дополн Стаж Ненорм Вредность КолДоговор"],                            # 11: > five
        [8, "Мастер~участка", 'Петров "Пётр', 108, 14, "15.04.2013-28.04.2013", None, None, None,
         "Основной"],                                                                    # 12: ~ and "
        [9, 'Юрист ООО "Север"', "Смирнова\nЕлена", 109, "", "10.10.2013-23.10.2013"],  # 13: empty days
        [],                                                                              # 14
        [None, "Начальник отдела кадров ____________ Л.П. Гусева"],                      # 15: signature
    ]
    talvisa = HEADINGS + [[1, "Директор", "Тальвисов Т.Т.", 1, 28, "01.08.2013-28.08.2013"]]
    store = [["СКЛАД"], ["Отпуска не планируются"]]
    north = HEADINGS[:3] + [["№", "Должность", "Ф.И.О.", "Таб. №", "Дни", "Период"]] + [
        [1, "Монтажник", "Белов Артём", 201, "21 7", "01.07.2013 - 21.07.2013 02.12.2013 - 08.12.2013"],
        [2, "Прораб", "Зайцев Глеб", 202, 28, "01.09.2013-28.09.2013"],
    ]
    workshop = HEADINGS + [[1, "Токарь", "Новиков Ян", 301, 28, "01.06.2013-28.06.2013", None, None,
                            None, "Основной"]]
    sheets = [("Отдел", department), ("Тальвиса", talvisa), ("Склад", store),
              ('ООО "Север', north), ("Цех~2", workshop)]
    with tempfile.TemporaryDirectory() as work:
        fods = os.path.join(work, "schedule_cases.fods")
        write_fods(fods, sheets)
        convert_with_libreoffice(fods, os.path.join(HERE, "schedule_cases.xls"))


def cell_types():
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Типы")
    for r, row in enumerate(HEADINGS):
        for c, text in enumerate(row):
            sheet.write(r, c, text)
    date = xlwt.easyxf(num_format_str="dd.mm.yyyy")
    date_time = xlwt.easyxf(num_format_str="dd.mm.yyyy hh:mm")
    general = xlwt.easyxf(num_format_str="General")
    # row 5: numbers and a boolean in the text columns, a number of days
    sheet.write(4, 0, 7, general)
    sheet.write(4, 1, True)
    sheet.write(4, 2, "Логинов Лев")
    sheet.write(4, 3, 1234)
    sheet.write(4, 4, 14)
    sheet.write(4, 5, "01.07.2013-14.07.2013")
    # row 6: a false, a date at midnight, a fraction
    sheet.write(5, 0, False)
    sheet.write(5, 1, 7.5)
    sheet.write(5, 3, datetime.date(2013, 3, 15), date)
    sheet.write(5, 4, 28.0)
    # row 7: a date with a time, a boolean in the days column
    sheet.write(6, 3, datetime.datetime(2013, 3, 15, 9, 30), date_time)
    sheet.write(6, 4, True)
    sheet.write(6, 9, datetime.date(2013, 7, 1), date)
    book.save(os.path.join(HERE, "cell_types.xls"))


if __name__ == "__main__":
    schedule_cases()
    cell_types()
