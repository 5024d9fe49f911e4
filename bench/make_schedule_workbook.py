#!/usr/bin/python3
"""Writes the load benchmark's workbook with python3-xlwt: a vacation schedule of 65,536 employees
in four department worksheets (four heading rows, then 16,384 employee rows each) and the skipped
«Тальвиса» sheet between them, about 20 MB, BIFF8. Every employee has distinct texts (name,
personnel number, periods), so the shared string table is as large as a real one would grow.
The content is fixed (seeded), so every run measures the same file. With --xlsx the same
schedule is written as an Excel 2007 workbook laid out as Excel writes one (shared strings).

With --one-sheet it writes instead the list page's benchmark workbook: 65,000 employees in a single
department worksheet, as many as a worksheet of the .xls format holds with room to spare; with
--employees N that worksheet holds the first N of them instead (the documents' benchmarks compare
1,000, 10,000 and 65,000).

With --departments D --employees N it writes N employees over D department worksheets (N/D each,
the skipped «Тальвиса» sheet third among them): the save's memory benchmark takes 200,000 over 50.

Usage: make_schedule_workbook.py [--xlsx] [--one-sheet [--employees N] | --departments D --employees N] [OUTPUT]
       (default bench/data/schedule_workbook.xls, .xlsx with --xlsx; one_sheet_workbook with --one-sheet,
       one_sheet_workbook_N with --employees N; schedule_workbook_N_over_D with --departments D)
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


class XlsWriter:
    def __init__(self):
        self.wb = xlwt.Workbook(encoding='utf-8')
        self.dmy = xlwt.easyxf(num_format_str='dd.mm.yyyy')

    def add_sheet(self, title):
        self.ws = self.wb.add_sheet(title)

    def write_row(self, r, cells):
        row = self.ws.row(r)
        for c, (kind, value) in enumerate(cells):
            if kind == 'number':
                row.set_cell_number(c, value)
            elif kind == 'date':
                row.set_cell_number(c, value, self.dmy)
            elif kind == 'text':
                row.set_cell_text(c, value)
        if r % 4096 == 4095:
            self.ws.flush_row_data()

    def save(self, out):
        self.wb.save(str(out))


class XlsxWriter:
    """The schedule as Excel itself lays out a workbook: UTF-8 parts, every text in the shared
    string table, the dates under a custom dd.mm.yyyy format. Written part by part with zipfile,
    so the file is the same at every run and needs nothing but Python."""

    def __init__(self):
        self.sheets = []
        self.strings = {}

    def add_sheet(self, title):
        self.sheets.append((title, []))

    def string_index(self, text):
        return self.strings.setdefault(text, len(self.strings))

    def write_row(self, r, cells):
        out = ['<row r="%d">' % (r + 1)]
        for c, (kind, value) in enumerate(cells):
            ref = '%s%d' % ('ABCDEFGHIJ'[c], r + 1)
            if kind == 'number':
                out.append('<c r="%s"><v>%s</v></c>' % (ref, value))
            elif kind == 'date':
                out.append('<c r="%s" s="1"><v>%s</v></c>' % (ref, value))
            elif kind == 'text':
                out.append('<c r="%s" t="s"><v>%d</v></c>' % (ref, self.string_index(value)))
        out.append('</row>')
        self.sheets[-1][1].append(''.join(out))

    def save(self, out):
        import zipfile
        from xml.sax.saxutils import escape, quoteattr
        main = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
        rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
        head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n'
        sheet_type = 'application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml'
        types = [('/xl/workbook.xml', 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml'),
                 ('/xl/styles.xml', 'application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml'),
                 ('/xl/sharedStrings.xml',
                  'application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml')]
        types += [('/xl/worksheets/sheet%d.xml' % (i + 1), sheet_type) for i in range(len(self.sheets))]
        with zipfile.ZipFile(str(out), 'w', zipfile.ZIP_DEFLATED) as z:
            z.writestr('[Content_Types].xml', head + '<Types xmlns="http://schemas.openxmlformats.org/package/'
                       '2006/content-types"><Default Extension="rels" ContentType="application/'
                       'vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" '
                       'ContentType="application/xml"/>' + ''.join(
                           '<Override PartName="%s" ContentType="%s"/>' % t for t in types) + '</Types>')
            z.writestr('_rels/.rels', head + '<Relationships xmlns="http://schemas.openxmlformats.org/package/'
                       '2006/relationships"><Relationship Id="rId1" Type="%s/officeDocument" '
                       'Target="xl/workbook.xml"/></Relationships>' % rel)
            z.writestr('xl/workbook.xml', head + '<workbook xmlns="%s" xmlns:r="%s"><sheets>%s</sheets></workbook>'
                       % (main, rel, ''.join('<sheet name=%s sheetId="%d" r:id="rId%d"/>'
                                             % (quoteattr(t), i + 1, i + 1) for i, (t, _) in enumerate(self.sheets))))
            n = len(self.sheets)
            z.writestr('xl/_rels/workbook.xml.rels', head + '<Relationships xmlns="http://schemas.openxmlformats.org/'
                       'package/2006/relationships">' + ''.join(
                           '<Relationship Id="rId%d" Type="%s/worksheet" Target="worksheets/sheet%d.xml"/>'
                           % (i + 1, rel, i + 1) for i in range(n)) +
                       '<Relationship Id="rId%d" Type="%s/styles" Target="styles.xml"/>'
                       '<Relationship Id="rId%d" Type="%s/sharedStrings" Target="sharedStrings.xml"/>'
                       '</Relationships>' % (n + 1, rel, n + 2, rel))
            z.writestr('xl/styles.xml', head + '<styleSheet xmlns="%s"><numFmts count="1"><numFmt numFmtId="164" '
                       'formatCode="dd\\.mm\\.yyyy"/></numFmts><fonts count="1"><font><sz val="11"/>'
                       '<name val="Calibri"/></font></fonts><fills count="1"><fill><patternFill '
                       'patternType="none"/></fill></fills><borders count="1"><border/></borders>'
                       '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/>'
                       '</cellStyleXfs><cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" '
                       'xfId="0"/><xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" '
                       'applyNumberFormat="1"/></cellXfs></styleSheet>' % main)
            strings = sorted(self.strings, key=self.strings.get)
            z.writestr('xl/sharedStrings.xml', head + '<sst xmlns="%s" count="%d" uniqueCount="%d">%s</sst>'
                       % (main, len(strings), len(strings), ''.join('<si><t>%s</t></si>' % escape(t) for t in strings)))
            for i, (_, rows) in enumerate(self.sheets):
                z.writestr('xl/worksheets/sheet%d.xml' % (i + 1), head + '<worksheet xmlns="%s" xmlns:r="%s">'
                           '<sheetData>%s</sheetData></worksheet>' % (main, rel, ''.join(rows)))


def main():
    args = sys.argv[1:]
    xlsx = '--xlsx' in args
    one_sheet = '--one-sheet' in args
    usage = ('usage: make_schedule_workbook.py [--xlsx] [--one-sheet [--employees 1..65000] | '
             '--departments D --employees N] [OUTPUT]')
    count = None
    if '--departments' in args:
        at = args.index('--departments')
        if one_sheet or at + 1 >= len(args) or not args[at + 1].isdigit() or not 0 < int(args[at + 1]) <= 1000:
            sys.exit(usage)
        count = int(args[at + 1])
        del args[at:at + 2]
    employees = None
    if '--employees' in args:
        at = args.index('--employees')
        if not (one_sheet or count) or at + 1 >= len(args) or not args[at + 1].isdigit():
            sys.exit(usage)
        employees = int(args[at + 1])
        if not 0 < employees <= 65000 * (count or 1):
            sys.exit(usage)
        del args[at:at + 2]
    if count and not employees:
        sys.exit(usage)
    args = [a for a in args if a not in ('--xlsx', '--one-sheet')]
    if count:
        name = 'schedule_workbook_%d_over_%d' % (employees, count)
    else:
        name = ('one_sheet_workbook' if one_sheet else 'schedule_workbook') + ('_%d' % employees if employees else '')
    name += '.xlsx' if xlsx else '.xls'
    out = Path(args[0]) if args else Path(__file__).resolve().parent / 'data' / name
    if count:
        departments = ['Цех № %d' % (d + 1) for d in range(count)]
        departments.insert(min(2, count), 'Тальвиса')
        per_sheet = employees // count
    else:
        departments = DEPARTMENTS[:1] if one_sheet else DEPARTMENTS
        per_sheet = (employees or 65000) if one_sheet else EMPLOYEES_PER_SHEET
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
    book = XlsxWriter() if xlsx else XlsWriter()
    employee = 0
    for title in departments:
        book.add_sheet(title)
        book.write_row(0, [('text', 'ООО «Тальвиса»')])
        book.write_row(1, [('text', 'ГРАФИК ОТПУСКОВ на 2013 год')])
        book.write_row(2, [('text', 'Структурное подразделение: ' + title)])
        book.write_row(3, [('text', text) for text in HEADINGS])
        if title == 'Тальвиса':
            book.write_row(4, [('text', 'Сводка по предприятию')])
            continue
        for i in range(per_sheet):
            employee += 1
            r = 4 + i
            days, kinds = splits[rnd.randrange(len(splits))]
            start = base + datetime.timedelta(days=rnd.randrange(120))
            periods = []
            for d in days:
                end = start + datetime.timedelta(days=d - 1)
                sep = ' - ' if rnd.random() < 0.5 else '-'
                periods.append(start.strftime('%d.%m.%Y') + sep + end.strftime('%d.%m.%Y'))
                start = end + datetime.timedelta(days=20 + rnd.randrange(40))
            cells = [('number', i + 1), ('text', positions[rnd.randrange(len(positions))])]
            cells.append(('text', '%s %s %s (%d)' % (rnd.choice(surnames), rnd.choice(given),
                                                    rnd.choice(patronymic), employee)))
            cells.append(('text', '%06d' % employee))
            if len(days) == 1:
                cells.append(('number', days[0]))
            else:
                cells.append(('text', ' '.join(str(d) for d in days)))
            cells.append(('text', ' '.join(periods)))
            first = (base - datetime.date(1899, 12, 30)).days + rnd.randrange(120)
            cells.append(('date', first))                                # the actual start
            if rnd.random() < 0.35:
                cells.append(('text', 'Заявление работника № %d от %02d.%02d.2013' % (
                    employee, rnd.randint(1, 28), rnd.randint(1, 12))))
            else:
                cells.append(('none', None))
            cells.append(('date', first + 30 + rnd.randrange(60)))      # the date moved to
            cells.append(('text', ' '.join(kinds)))
            book.write_row(r, cells)
    book.save(out)
    print('%s: %.1f MB, %d employees' % (out, out.stat().st_size / 1e6, employee))


if __name__ == '__main__':
    main()
