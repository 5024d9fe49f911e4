#!/usr/bin/python3
"""Writes the flat OpenDocument sources that LibreOffice turns into the lo_*.xls
fixtures, and the Gnumeric XML source of the gnumeric_*.xls fixtures.

Usage: make_sources.py OUTDIR
"""
import sys
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
      'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
      'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
      'xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" '
      'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
      'xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"')

STYLES = '''<office:automatic-styles>
 <number:date-style style:name="N_dmy"><number:day number:style="long"/><number:text>.</number:text><number:month number:style="long"/><number:text>.</number:text><number:year number:style="long"/></number:date-style>
 <number:date-style style:name="N_dmyhm"><number:day number:style="long"/><number:text>.</number:text><number:month number:style="long"/><number:text>.</number:text><number:year number:style="long"/><number:text> </number:text><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/></number:date-style>
 <number:date-style style:name="N_iso"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
 <number:percentage-style style:name="N_pct0"><number:number number:decimal-places="0" number:min-integer-digits="1"/><number:text>%</number:text></number:percentage-style>
 <number:percentage-style style:name="N_pct2"><number:number number:decimal-places="2" number:min-integer-digits="1"/><number:text>%</number:text></number:percentage-style>
 <number:boolean-style style:name="N_bool"><number:boolean/></number:boolean-style>
 <style:style style:name="dmy" style:family="table-cell" style:data-style-name="N_dmy"/>
 <style:style style:name="dmyhm" style:family="table-cell" style:data-style-name="N_dmyhm"/>
 <style:style style:name="iso" style:family="table-cell" style:data-style-name="N_iso"/>
 <style:style style:name="pct0" style:family="table-cell" style:data-style-name="N_pct0"/>
 <style:style style:name="pct2" style:family="table-cell" style:data-style-name="N_pct2"/>
 <style:style style:name="bool" style:family="table-cell" style:data-style-name="N_bool"/>
 <style:style style:name="wrap" style:family="table-cell"><style:table-cell-properties fo:wrap-option="wrap"/></style:style>
</office:automatic-styles>'''


def s(text):
    """A text cell; line feeds become separate paragraphs, as LibreOffice keeps them."""
    paras = ''.join('<text:p>%s</text:p>' % escape(p) for p in text.split('\n'))
    style = ' table:style-name="wrap"' if '\n' in text else ''
    return '<table:table-cell office:value-type="string"%s>%s</table:table-cell>' % (style, paras)


def n(value, style=None):
    st = ' table:style-name="%s"' % style if style else ''
    kind = 'percentage' if style and style.startswith('pct') else 'float'
    return '<table:table-cell%s office:value-type="%s" office:value="%r"/>' % (st, kind, value)


def d(iso, style='dmy'):
    return '<table:table-cell table:style-name="%s" office:value-type="date" office:date-value="%s"/>' % (style, iso)


def b(value):
    return ('<table:table-cell table:style-name="bool" office:value-type="boolean" '
            'office:boolean-value="%s"/>' % ('true' if value else 'false'))


def f(formula, kind, value=None, style=None):
    """A formula cell with its cached result, which LibreOffice exports as it stands;
    error results cannot be cached in the source, so those cells are recalculated."""
    st = ' table:style-name="%s"' % style if style else ''
    attrs = 'table:formula=%s' % quoteattr('of:=' + formula)
    if kind == 'float':
        attrs += ' office:value-type="float" office:value="%r"' % value
    elif kind == 'date':
        attrs += ' office:value-type="date" office:date-value="%s"' % value
    elif kind == 'string':
        # LibreOffice takes a text result from the paragraph, not from an attribute.
        attrs += ' office:value-type="string"'
        return '<table:table-cell%s %s><text:p>%s</text:p></table:table-cell>' % (st, attrs, escape(value))
    elif kind == 'boolean':
        attrs += ' office:value-type="boolean" office:boolean-value="%s"' % ('true' if value else 'false')
    return '<table:table-cell%s %s/>' % (st, attrs)


def empty():
    return '<table:table-cell/>'


def table(name, rows):
    out = ['<table:table table:name=%s>' % quoteattr(name)]
    for row in rows:
        out.append('<table:table-row>%s</table:table-row>' % ''.join(row))
    out.append('</table:table>')
    return '\n'.join(out)


def fods(tables, null_date=None):
    settings = ''
    if null_date:
        settings = ('<table:calculation-settings><table:null-date table:date-value="%s"/>'
                    '</table:calculation-settings>' % null_date)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<office:document %s office:version="1.2" '
            'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">\n%s\n'
            '<office:body><office:spreadsheet>%s\n%s\n</office:spreadsheet></office:body>'
            '</office:document>\n' % (NS, STYLES, settings, '\n'.join(tables)))


def types_workbook():
    kinds = [
        [s('Текст'), s('Привет, мир'), s('Ёжик в тумане'), s(''), s('Line one\nLine two')],
        [s('Числа'), n(42), n(-3.5), n(0.1), n(1234567.891), n(1e-7)],
        [s('Даты'), d('2013-01-01'), d('2013-07-14', 'iso'), d('1900-03-01'),
         d('2013-12-31T18:30:00', 'dmyhm')],
        [s('Проценты'), n(0.5, 'pct0'), n(0.125, 'pct2'), n(1.0, 'pct0'), f('[.B4]/2', 'float', 0.25, 'pct0')],
        [s('Логические'), b(True), b(False)],
        [s('Формулы'), f('[.B2]*2', 'float', 84), f('CONCATENATE("при";"вет")', 'string', 'привет'),
         f('[.B2]>40', 'boolean', True), f('1/0', 'float', 0), f('NA()', 'float', 0),
         f('[.B3]+1', 'date', '2013-01-02', 'dmy'), f('SQRT(-1)', 'float', 0),
         f('[.B2]&""', 'string', '42'), f('[.B2]<0', 'boolean', False)],
        [empty(), empty(), s('после пустых')],
    ]
    second = [[s('Второй лист'), n(1)], [], [], [empty(), empty(), empty(), n(7)]]
    third = [[n(3)]]
    return fods([table('Типы', kinds), table('Второй', second), table('Third sheet', third)])


def dates_1904_workbook():
    rows = [
        [s('Дата'), d('2013-01-01'), d('1904-01-01'), d('2017-01-02', 'iso')],
        [s('Число'), n(41275), n(1.5)],
        [s('Формула'), f('[.B1]+30', 'date', '2013-01-31', 'dmy'), f('[.B2]/2', 'float', 20637.5)],
    ]
    return fods([table('1904', rows)], null_date='1904-01-01')


HEAD = [
    [s('График отпусков на 2013 год')],
    [s('Цех №1')],
    [],
    [s('№ п/п'), s('Должность'), s('Ф.И.О.'), s('Таб. №'), s('Дни'), s('Периоды'),
     s('Примечание'), empty(), empty(), s('Вид')],
]


def employee(no, position, name, tab, days, periods, kinds):
    return [n(no), s(position), s(name), n(tab), s(days), s(periods), empty(), empty(), empty(), s(kinds)]


def schedule_workbook():
    dept1 = HEAD + [
        employee(1, 'Мастер', 'Иванов Иван Иванович', 1001, '14 7',
                 '01.07.2013-14.07.2013 01.09.2013 - 07.09.2013', 'Основной Дополн'),
        employee(2, 'Токарь 5 разряда', 'Петрова Анна Сергеевна', 1002, '28',
                 '03.06.2013-30.06.2013', 'Основной'),
        employee(3, 'Слесарь', 'Сидоров Пётр Ильич', 1017, '14 14 3',
                 '11.02.2013-24.02.2013 15.07.2013 - 28.07.2013 02.12.2013-04.12.2013',
                 'Основной Основной Вредность'),
        [n(4), s('Ученик'), s('Новиков Олег'), n(1020)],
    ]
    dept2 = [
        [s('График отпусков на 2013 год')], [s('Бухгалтерия')], [],
        HEAD[3],
        employee(1, 'Главный бухгалтер', 'Кузнецова Мария Петровна', 2001, '21 7',
                 '08.04.2013-28.04.2013 04.11.2013 - 10.11.2013', 'Основной Ненорм'),
    ]
    skipped = [[s('Этот лист программа не читает')], [n(1), s('x')]]
    return fods([table('Цех №1', dept1), table('Тальвиса', skipped), table('Бухгалтерия', dept2)])


def long_strings_workbook():
    # Enough long text that the shared string table runs over several CONTINUE records,
    # with strings crossing the record boundaries in both 8-bit and 16-bit form.
    latin = ''.join(chr(ord('a') + i % 26) for i in range(3000))
    cyr = ''.join(chr(0x430 + i % 32) for i in range(3000))
    mixed = ('Латиница and кириллица ' * 40)[:900]
    rows = [[s(latin)], [s(cyr)], [s(mixed)], [s('короткая')], [s('short')]]
    rows += [[s('строка %d ' % i + 'ж' * (i % 20)), n(i)] for i in range(20)]
    return fods([table('Длинные', rows)])


GNUMERIC_HEAD = '''<?xml version="1.0" encoding="UTF-8"?>
<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<gnm:SheetNameIndex>%s</gnm:SheetNameIndex>
<gnm:Sheets>%s</gnm:Sheets>
</gnm:Workbook>
'''


def gnm_cell(row, col, value, vtype=None, fmt=None):
    """Gnumeric cell: ValueType 40 number, 60 string, 20 boolean; None for an expression."""
    attrs = 'Row="%d" Col="%d"' % (row, col)
    if vtype is not None:
        attrs += ' ValueType="%d"' % vtype
    if fmt:
        attrs += ' ValueFormat=%s' % quoteattr(fmt)
    return '<gnm:Cell %s>%s</gnm:Cell>' % (attrs, escape(value))


def gnm_sheet(name, cells, kind=None, objects=''):
    ty = ' gnm:Type="%s"' % kind if kind else ''
    return ('<gnm:Sheet%s><gnm:Name>%s</gnm:Name><gnm:MaxCol>-1</gnm:MaxCol><gnm:MaxRow>-1</gnm:MaxRow>'
            '<gnm:Cells>%s</gnm:Cells>%s</gnm:Sheet>' % (ty, escape(name), ''.join(cells), objects))


CHART = '''<gnm:Objects><gnm:SheetObjectGraph ObjectBound="A1:H20" ObjectOffset="0 0 0 0" ObjectAnchorType="16 16 16 16" ObjectDirection="17">
<GogObject name="Graph" type="GogGraph"><GogObject name="Chart" role="Chart" type="GogChart">
<GogObject name="Plot" role="Plot" type="GogBarColPlot"><property name="horizontal">false</property>
<GogObject name="Series" role="Series"><data><dimension id="1" type="GnmExprTerm">Data!$B$1:$B$3</dimension></data></GogObject>
</GogObject></GogObject></GogObject></gnm:SheetObjectGraph></gnm:Objects>'''


def gnumeric_workbook(cyrillic, chart):
    text = 'Отдел кадров' if cyrillic else 'Personnel'
    data = [
        gnm_cell(0, 0, text, 60), gnm_cell(0, 1, '10', 40), gnm_cell(0, 2, '0.25', 40, '0%'),
        gnm_cell(1, 0, 'second', 60), gnm_cell(1, 1, '20.5', 40), gnm_cell(1, 2, '41275', 40, 'dd.mm.yyyy'),
        gnm_cell(2, 0, 'third', 60), gnm_cell(2, 1, '-7', 40), gnm_cell(2, 2, 'TRUE', 20),
        gnm_cell(3, 0, '=B1+B2'), gnm_cell(3, 1, '=A1&"!"'), gnm_cell(3, 2, '=B1>B2'),
        gnm_cell(3, 3, '=1/0'), gnm_cell(3, 4, '=C2+1', None, 'd-mmm-yy'),
        gnm_cell(4, 0, 'two\nlines', 60), gnm_cell(4, 1, '41275.75', 40, 'dd.mm.yyyy hh:mm'),
    ]
    last = gnm_sheet('Last', [gnm_cell(0, 0, 'end', 60), gnm_cell(2, 3, '3.25', 40)])
    names = '<gnm:SheetName>Data</gnm:SheetName>'
    sheets = [gnm_sheet('Data', data)]
    if chart:
        # A chart sheet between two worksheets: Gnumeric writes its substream with two
        # BOF records and one EOF.
        names += '<gnm:SheetName gnm:SheetType="object">Chart</gnm:SheetName>'
        sheets.append(gnm_sheet('Chart', [], 'object', CHART))
    names += '<gnm:SheetName>Last</gnm:SheetName>'
    sheets.append(last)
    return GNUMERIC_HEAD % (names, ''.join(sheets))


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / 'lo_types.fods').write_text(types_workbook(), encoding='utf-8')
    (out / 'lo_1904.fods').write_text(dates_1904_workbook(), encoding='utf-8')
    (out / 'lo_schedule.fods').write_text(schedule_workbook(), encoding='utf-8')
    (out / 'lo_long_strings.fods').write_text(long_strings_workbook(), encoding='utf-8')
    (out / 'gnumeric_biff8.gnumeric').write_text(gnumeric_workbook(True, True), encoding='utf-8')
    (out / 'gnumeric_biff7.gnumeric').write_text(gnumeric_workbook(False, False), encoding='utf-8')


if __name__ == '__main__':
    main()
