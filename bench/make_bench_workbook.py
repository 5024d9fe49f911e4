#!/usr/bin/python3
"""Writes the reader benchmark's workbook with python3-xlwt: 3 worksheets of
65,536 rows x 9 columns (numbers, dates, shared strings), about 26 MB, BIFF8.
The content is fixed (seeded), so every run measures the same file.

Usage: make_bench_workbook.py [OUTPUT]   (default bench/data/bench_workbook.xls)
"""
import random
import sys
from pathlib import Path

import xlwt

ROWS = 65536
SHEETS = ('Цех 1', 'Цех 2', 'Бухгалтерия')


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent / 'data' / 'bench_workbook.xls'
    out.parent.mkdir(parents=True, exist_ok=True)
    rnd = random.Random(2013)
    surnames = ['Иванов', 'Петрова', 'Сидоров', 'Кузнецова', 'Смирнов', 'Попова', 'Волков',
                'Соколова', 'Лебедев', 'Козлова', 'Новиков', 'Морозова']
    positions = ['Мастер', 'Токарь', 'Слесарь', 'Инженер', 'Бухгалтер', 'Кладовщик',
                 'Водитель', 'Электрик']
    # A few thousand distinct strings, so the shared string table itself runs over
    # many CONTINUE records.
    names = ['%s %s %d' % (rnd.choice(surnames), rnd.choice(positions), i) for i in range(5000)]
    kinds = ['Основной', 'Дополн', 'Вредность', 'Ненорм', 'КолДоговор', 'Стаж']
    dmy = xlwt.easyxf(num_format_str='dd.mm.yyyy')
    money = xlwt.easyxf(num_format_str='#,##0.00')

    wb = xlwt.Workbook(encoding='utf-8')
    for title in SHEETS:
        ws = wb.add_sheet(title)
        for r in range(ROWS):
            row = ws.row(r)
            row.set_cell_number(0, r + 1)                                   # RK integer
            row.set_cell_text(1, names[rnd.randrange(len(names))])          # LABELSST
            row.set_cell_number(2, 1000 + rnd.randrange(9000))              # RK integer
            row.set_cell_number(3, 41275 + rnd.randrange(365), dmy)         # date
            row.set_cell_number(4, rnd.choice((7, 14, 21, 28)))             # RK integer
            row.set_cell_number(5, 41275 + rnd.randrange(730) + 0.5, dmy)   # date, NUMBER
            row.set_cell_text(6, kinds[rnd.randrange(len(kinds))])          # LABELSST
            row.set_cell_number(7, rnd.random() * 100000, money)            # NUMBER
            row.set_cell_number(8, rnd.random())                            # NUMBER
            if r % 4096 == 4095:
                ws.flush_row_data()
    wb.save(str(out))
    print('%s: %.1f MB' % (out, out.stat().st_size / 1e6))


if __name__ == '__main__':
    main()
