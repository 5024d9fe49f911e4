#!/usr/bin/python3
# Writes the workbooks the window's tests load (with python3-xlwt, as a user's tool would):
#   list.xls      four worksheets, the skipped "Тальвиса" among them, periods of 2013
#   bad_days.xls  one worksheet whose second employee has a day count that is not a number;
#                 the third's period has its start only
#   year2014.xls  a schedule planned for 2014
#   broken.xls    list.xls cut short, which no reader can make sense of
#   only_skipped.xls  the skipped "Тальвиса" as its one worksheet
# Run from anywhere: /usr/bin/python3 tests/data/app/make_fixtures.py
import os
import xlwt

here = os.path.dirname(os.path.abspath(__file__))


def headings(sheet, title):
    sheet.write(0, 0, title)
    sheet.write(1, 0, "График отпусков")
    sheet.write(3, 0, "№")
    sheet.write(3, 1, "Должность")
    sheet.write(3, 2, "ФИО")
    sheet.write(3, 3, "Таб. №")
    sheet.write(3, 4, "Дни")
    sheet.write(3, 5, "Период")
    sheet.write(3, 9, "Вид")


def employees(sheet, rows):
    for r, row in enumerate(rows, start=4):
        for c, value in zip((0, 1, 2, 3, 4, 5, 9), row):
            if value != "":
                sheet.write(r, c, value)


def save(book, name):
    book.save(os.path.join(here, name))


book = xlwt.Workbook(encoding="utf-8")
staff = book.add_sheet("Отдел кадров")
headings(staff, "Отдел кадров")
employees(staff, [
    ("1", "Начальник отдела", "Иванов Иван Иванович", "1001", "28 14",
     "01.05.2013-31.05.2013 01.08.2013 - 14.08.2013", "Основной Дополн"),
    ("2", "Инженер", "Петрова Анна Сергеевна", "1002", 28, "10.06.2013-07.07.2013", "Основной"),
    ("3", "Техник", "Сидоров Пётр Ильич", "1003", "14 7 7",
     "04.03.2013-17.03.2013 01.07.2013-07.07.2013 02.09.2013-08.09.2013", "Основной Дополн Стаж"),
    ("4", "", "Без Должности", "1004", "14", "01.07.2013-14.07.2013", ""),
    ("5", "Бухгалтер", "Кузнецова Мария", "1005", "14 7 7 7 7",
     "14.01.2013-27.01.2013 04.03.2013-10.03.2013 01.04.2013-07.04.2013 "
     "06.05.2013-12.05.2013 04.11.2013-10.11.2013", "Основной Дополн Вредность Ненорм Стаж"),
])
skipped = book.add_sheet("Тальвиса")
skipped.write(0, 0, "служебный лист")
skipped.write(6, 2, "не сотрудник")
store = book.add_sheet("Склад")
headings(store, "Склад")
employees(store, [
    ("1", "Кладовщик", "Орлов Олег", "2001", "28", "15.12.2012-11.01.2013", "Основной"),
])
empty = book.add_sheet("Пустой")
headings(empty, "Пустой")
save(book, "list.xls")

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Цех")
headings(sheet, "Цех")
employees(sheet, [
    ("1", "Слесарь", "Волков Игорь", "3001", "14", "01.07.2013-14.07.2013", "Основной"),
    ("2", "Токарь", "Зайцев Павел", "3002", "1x", "01.08.2013-14.08.2013", "Основной"),
    ("3", "Мастер", "Лисицын Юрий", "3003", "14", "01.09.2013", "Основной"),
])
save(book, "bad_days.xls")

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Отдел")
headings(sheet, "Отдел")
employees(sheet, [
    ("1", "Инженер", "Белов Андрей", "4001", "28", "12.05.2014-08.06.2014", "Основной"),
    ("2", "Техник", "Чернова Ольга", "4002", "14 14", "03.03.2014-16.03.2014 01.09.2014-14.09.2014",
     "Основной Дополн"),
    ("3", "Мастер", "Серов Илья", "4003", "28", "09.12.2013-05.01.2014", "Основной"),
])
save(book, "year2014.xls")

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Тальвиса")
headings(sheet, "Сводка")
employees(sheet, [("1", "Инженер", "Белов Андрей", "4001", "28", "12.05.2013-08.06.2013", "Основной")])
save(book, "only_skipped.xls")

with open(os.path.join(here, "list.xls"), "rb") as whole:
    data = whole.read()
with open(os.path.join(here, "broken.xls"), "wb") as cut:
    cut.write(data[:1200])
