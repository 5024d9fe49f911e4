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
import sys

import xlwt

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts"))
from flat_ods import write_xls  # noqa: E402

HEADINGS = [
    ["ГРАФИК ОТПУСКОВ на 2013 год"],
    ["Подразделение: отдел снабжения"],
    [],
    ["№", "Должность", "Ф.И.О.", "Таб. №", "Дни", "Период", "Факт", "Основание", "Перенос", "Вид"],
]


def schedule_sheets():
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
    return [("Отдел", department), ("Тальвиса", talvisa), ("Склад", store),
            ('ООО "Север', north), ("Цех~2", workshop)]


def schedule_cases():
    write_xls(os.path.join(HERE, "schedule_cases.xls"), schedule_sheets())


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
