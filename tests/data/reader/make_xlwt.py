#!/usr/bin/python3
"""Writes the xlwt_*.xls fixtures with python3-xlwt: BIFF8 with Cyrillic shared
strings, long strings that run over CONTINUE records, dates in both date systems,
percents, booleans and error cells. (xlwt stores no cached formula results, so
formulas come from the other writers.)

Usage: make_xlwt.py OUTDIR
"""
import datetime
import sys
from pathlib import Path

import xlwt

DMY = xlwt.easyxf(num_format_str='dd.mm.yyyy')
DMY_HM = xlwt.easyxf(num_format_str='dd.mm.yyyy hh:mm')
BUILTIN_DATE = xlwt.easyxf(num_format_str='M/D/YY')
PCT = xlwt.easyxf(num_format_str='0%')
PCT2 = xlwt.easyxf(num_format_str='0.00%')
DMY_SLASH = xlwt.easyxf(num_format_str='d/m/y')
TIME = xlwt.easyxf(num_format_str='h:mm')


def cyrillic(path):
    wb = xlwt.Workbook(encoding='utf-8')
    ws = wb.add_sheet('Кадры')
    ws.write(0, 0, 'Фамилия')
    ws.write(0, 1, 'Имя')
    ws.write(0, 2, 'Дата приёма')
    ws.write(1, 0, 'Иванов')
    ws.write(1, 1, 'Иван')
    ws.write(1, 2, datetime.date(2013, 1, 1), DMY)
    ws.write(2, 0, 'Щукина-Эйхвальд')
    ws.write(2, 1, 'Юлия')
    ws.write(2, 2, datetime.datetime(2013, 7, 14, 9, 30), DMY_HM)
    ws.write(3, 0, 'Числа')
    ws.write(3, 1, 14)
    ws.write(3, 2, 7.25)
    ws.write(3, 3, -100000)
    ws.write(3, 4, 2 ** 40)
    ws.write(4, 0, 'Проценты')
    ws.write(4, 1, 0.5, PCT)
    ws.write(4, 2, 0.0725, PCT2)
    ws.write(5, 0, 'Логические')
    ws.write(5, 1, True)
    ws.write(5, 2, False)
    ws.write(6, 0, 'Ошибки')
    for col, err in enumerate([0x00, 0x07, 0x0F, 0x17, 0x1D, 0x24, 0x2A], 1):
        ws.row(6).set_cell_error(col, err)
    ws.write(7, 0, 'Форматы')
    ws.write(7, 1, 41275, BUILTIN_DATE)
    ws.write(7, 2, 41275, DMY_SLASH)
    ws.write(7, 3, 0.75, TIME)
    ws.write(9, 0, 'Строка\nс переводом')
    ws.write(9, 1, 'CR LF\r\ninside')
    ws.write(11, 5, 'ёЁ')

    # One string per kind of break in the shared string table: 8-bit and 16-bit text
    # running over the end of a record.
    long_ws = wb.add_sheet('Long')
    long_ws.write(0, 0, 'x' * 3000)
    long_ws.write(1, 0, 'Я' * 3000)
    long_ws.write(2, 0, ('ab' + 'вг') * 300)
    long_ws.write(3, 0, 'tail')
    wb.add_sheet('Пустой')
    wb.save(path)


def dates_1904(path):
    wb = xlwt.Workbook(encoding='utf-8')
    wb.dates_1904 = True
    ws = wb.add_sheet('Даты 1904')
    ws.write(0, 0, 'Новый год')
    ws.write(0, 1, datetime.date(2013, 1, 1), DMY)
    ws.write(1, 0, 'Начало эпохи')
    ws.write(1, 1, datetime.date(1904, 1, 2), DMY)
    ws.write(2, 0, 'Число')
    ws.write(2, 1, 1462)
    ws.write(3, 0, 'Время')
    ws.write(3, 1, datetime.datetime(2013, 7, 1, 18, 0), DMY_HM)
    wb.save(path)


def main():
    out = Path(sys.argv[1])
    cyrillic(str(out / 'xlwt_cyrillic.xls'))
    dates_1904(str(out / 'xlwt_1904.xls'))


if __name__ == '__main__':
    main()
