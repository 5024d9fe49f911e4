#!/usr/bin/python3
"""Writes the load benchmark's workbook with python3-xlwt: a vacation schedule of 65,536 employees
in four department worksheets (four heading rows, then 16,384 employee rows each) and the skipped
«Тальвиса» sheet between them, about 20 MB, BIFF8. Every employee has distinct texts (name,
personnel number, periods), so the shared string table is as large as a real one would grow.
The content is fixed (seeded), so every run measures the same file.

Usage: make_schedule_workbook.py [OUTPUT]   (default bench/data/schedule_workbook.xls)
"""
import datetime
import random
import sys
from pathlib import Path

import xlwt

EMPLOYEES_PER_SHEET = 16384
DEPARTMENTS = ('Производственный цех № 1', 'Производственный цех № 2', 'Тальвиса',
               'Ремонтно-механический цех', 'Склад готовой продукции')
HEADINGS = ['№ п/п', 'Должность (специальность, профессия)', 'Фамилия, имя, отчество',
            'Табельный номер', 'Количество календарных дней', 'Дата запланированная',
            'Дата фактическая', 'Основание', 'Дата предполагаемого отпуска', 'Вид отпуска']


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent / 'data' / 'schedule_workbook.xls'
    out.parent.mkdir(parents=True, exist_ok=True)
    rnd = random.Random(2013)
    surnames = ['Иванов', 'Петров', 'Сидоров', 'Кузнецов', 'Смирнов', 'Попов', 'Волков',
                'Соколов', 'Лебедев', 'Козлов', 'Новиков', 'Морозов', 'Захаров', 'Орлов']
    given = ['Александр', 'Сергей', 'Дмитрий', 'Андрей', 'Алексей', 'Михаил', 'Николай']
    patronymic = ['Иванович', 'Петрович', 'Сергеевич', 'Андреевич', 'Викторович', 'Олегович']
    positions = ['Слесарь механосборочных работ 4 разряда', 'Токарь 5 разряда',
                 'Электрогазосварщик 6 разряда', 'Оператор станков с ЧПУ', 'Мастер участка',
                 'Кладовщик', 'Водитель погрузчика', 'Инженер-технолог', 'Контролёр ОТК']
    splits = [([28], ['Основной']), ([14, 14], ['Основной', 'Основной']),
              ([28, 7], ['Основной', 'Вредность']), ([14, 7, 7], ['Основной', 'Основной', 'Вредность']),
              ([21, 7, 3, 2], ['Основной', 'Основной', 'Стаж', 'КолДоговор']),
              ([14, 7, 7, 3, 2], ['Основной', 'Основной', 'Вредность', 'Стаж', 'КолДоговор'])]
    base = datetime.date(2013, 1, 9)
    dmy = xlwt.easyxf(num_format_str='dd.mm.yyyy')

    wb = xlwt.Workbook(encoding='utf-8')
    employee = 0
    for title in DEPARTMENTS:
        ws = wb.add_sheet(title)
        ws.write(0, 0, 'ООО «Тальвиса»')
        ws.write(1, 0, 'ГРАФИК ОТПУСКОВ на 2013 год')
        ws.write(2, 0, 'Структурное подразделение: ' + title)
        for c, text in enumerate(HEADINGS):
            ws.write(3, c, text)
        if title == 'Тальвиса':
            ws.write(4, 0, 'Сводка по предприятию')
            continue
        for i in range(EMPLOYEES_PER_SHEET):
            employee += 1
            r = 4 + i
            row = ws.row(r)
            days, kinds = splits[rnd.randrange(len(splits))]
            start = base + datetime.timedelta(days=rnd.randrange(120))
            periods = []
            for d in days:
                end = start + datetime.timedelta(days=d - 1)
                sep = ' - ' if rnd.random() < 0.5 else '-'
                periods.append(start.strftime('%d.%m.%Y') + sep + end.strftime('%d.%m.%Y'))
                start = end + datetime.timedelta(days=20 + rnd.randrange(40))
            row.set_cell_number(0, i + 1)
            row.set_cell_text(1, positions[rnd.randrange(len(positions))])
            row.set_cell_text(2, '%s %s %s (%d)' % (rnd.choice(surnames), rnd.choice(given),
                                                   rnd.choice(patronymic), employee))
            row.set_cell_text(3, '%06d' % employee)
            if len(days) == 1:
                row.set_cell_number(4, days[0])
            else:
                row.set_cell_text(4, ' '.join(str(d) for d in days))
            row.set_cell_text(5, ' '.join(periods))
            first = (base - datetime.date(1899, 12, 30)).days + rnd.randrange(120)
            row.set_cell_number(6, first, dmy)                       # the actual start
            if rnd.random() < 0.35:
                row.set_cell_text(7, 'Заявление работника № %d от %02d.%02d.2013' % (
                    employee, rnd.randint(1, 28), rnd.randint(1, 12)))
            row.set_cell_number(8, first + 30 + rnd.randrange(60), dmy)  # the date moved to
            row.set_cell_text(9, ' '.join(kinds))
            if r % 4096 == 4095:
                ws.flush_row_data()
    wb.save(str(out))
    print('%s: %.1f MB, %d employees' % (out, out.stat().st_size / 1e6, employee))


if __name__ == '__main__':
    main()
