#!/usr/bin/python3
"""Makes the Office Open XML fixtures of the reader tests in xlsx/ beside this script.

    lo_*.xlsx        LibreOffice Calc, from the lo_*.xls fixtures of this folder
    gnumeric_*.xlsx  Gnumeric's ssconvert, from the gnumeric_*.xls and lo_types.xls fixtures
    openpyxl_*.xlsx  python3-openpyxl: every value kind, the built-in date formats, 1904
    handmade_*.xlsx  written here part by part, for what the writers above never write:
                     inline strings, rich text with phonetic runs, cells and rows without
                     references, ISO dates, cached formula results of every kind, "_xHHHH_"
                     escapes, a very hidden sheet, prefixed element names

Needs LibreOffice (soffice), Gnumeric (ssconvert) and python3-openpyxl; CI reads the
committed files and needs none of them. Run: /usr/bin/python3 make_xlsx_fixtures.py [handmade]
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

import openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "xlsx")


def convert_with_libreoffice(names, work):
    profile = "file://" + os.path.join(work, "profile")
    subprocess.run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--convert-to", "xlsx",
                    "--outdir", work] + [os.path.join(HERE, n) for n in names], check=True,
                   stdout=subprocess.DEVNULL)
    for n in names:
        shutil.move(os.path.join(work, n[:-4] + ".xlsx"), os.path.join(OUT, n[:-4] + ".xlsx"))


def convert_with_gnumeric(names):
    for n in names:
        target = "gnumeric_" + n[:-4].replace("gnumeric_", "") + ".xlsx"
        subprocess.run(["ssconvert", os.path.join(HERE, n), os.path.join(OUT, target)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def openpyxl_types():
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Типы"
    ws.append(["текст", "Ёлка ёж", "", "tab\there", "two\nlines"])
    ws.append([0, -1.5, 1e-300, 123456789012345.0, 0.1 + 0.2])
    ws.append([True, False, "=1/0", "#N/A", None, "x"])
    day = datetime.datetime(2013, 7, 1, 9, 30)
    for i, fmt in enumerate([14, 15, 16, 17, 18, 19, 20, 21, 22, 45, 46, 47]):
        cell = ws.cell(row=5 + i, column=1, value=day)
        cell.number_format = openpyxl.styles.numbers.BUILTIN_FORMATS[fmt]
        ws.cell(row=5 + i, column=2, value=fmt)
    for i, fmt in enumerate(["dd.mm.yyyy", "DD.MM.YYYY hh:mm", "d/m/y", "0.00%", "0%", "#,##0.00", "@"]):
        cell = ws.cell(row=20 + i, column=1, value=0.25 if "%" in fmt else 41456.5)
        cell.number_format = fmt
        ws.cell(row=20 + i, column=2, value=fmt)
    ws["H1"].value = 42
    ws["H1"].alignment = openpyxl.styles.Alignment(horizontal="center")
    ws["H2"].value = "right"
    ws["H2"].alignment = openpyxl.styles.Alignment(horizontal="right")
    hidden = wb.create_sheet("Скрытый")
    hidden.sheet_state = "hidden"
    hidden["B2"] = "в скрытом листе"
    wb.create_sheet("Пустой")
    wb.save(os.path.join(OUT, "openpyxl_types.xlsx"))

    wb = openpyxl.Workbook()
    wb.epoch = CALENDAR_MAC_1904
    ws = wb.active
    ws.title = "1904"
    for r, value in enumerate([datetime.date(1904, 1, 2), datetime.date(2013, 7, 1),
                               datetime.datetime(2013, 12, 31, 23, 59)]):
        ws.cell(row=r + 1, column=1, value=value).number_format = "dd.mm.yyyy hh:mm"
    wb.save(os.path.join(OUT, "openpyxl_1904.xlsx"))


CONTENT_TYPES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/worksheets/sheet3.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>
<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>
</Types>"""
ROOT_RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>"""
REL = ('<Relationship Id="%s" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/%s" '
       'Target="%s"/>')


def handmade():
    """One package written part by part, with the features the real writers leave out."""
    workbook = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<x:sheets>
<x:sheet name="Ручной &amp; лист" sheetId="1" rel:id="rId1"/>
<x:sheet name="Скрытый" sheetId="3" state="veryHidden" rel:id="rId3"/>
</x:sheets>
</x:workbook>"""
    rels = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
%s
%s
%s
%s
</Relationships>""" % (REL % ("rId1", "worksheet", "/xl/worksheets/sheet1.xml"),
                       REL % ("rId3", "worksheet", "./worksheets/../worksheets/sheet3.xml"),
                       REL % ("rId4", "sharedStrings", "sharedStrings.xml"),
                       REL % ("rId5", "styles", "styles.xml"))
    strings = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">
<si><t>простой</t></si>
<si><r><rPr><b/></rPr><t xml:space="preserve">жирный </t></r><r><t>и нет</t></r><rPh sb="0" eb="1"><t>ФОНЕТИКА</t></rPh></si>
<si><t>a_x000D_b tail</t></si>
</sst>"""
    styles = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="1"><numFmt numFmtId="164" formatCode="DD.MM.YYYY"/></numFmts>
<cellXfs count="4">
<xf numFmtId="0" fontId="0"/>
<xf numFmtId="164" fontId="0" applyNumberFormat="1"/>
<xf numFmtId="10" fontId="0" applyNumberFormat="1"><alignment horizontal="right"/></xf>
<xf numFmtId="14" fontId="0" applyNumberFormat="1"><alignment horizontal="center"/></xf>
</cellXfs>
</styleSheet>"""
    sheet1 = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<dimension ref="A1:E7"/>
<cols><col min="1" max="2" width="12.5" customWidth="1"/></cols>
<sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c></row>
<row r="2"><c t="inlineStr"><is><t>встроенная</t></is></c><c t="inlineStr"><is><r><t>из </t></r><r><t>частей</t></r></is></c><c><v>2.5</v></c></row>
<row><c r="C3"><v>3</v></c><c><v>4</v></c></row>
<row r="5"><c r="A5" s="1"><v>41456</v></c><c r="B5" s="2"><v>0.25</v></c><c r="C5" s="2"><f>B5</f><v>0.25</v></c><c r="D5" s="3"><v>41456.75</v></c><c r="E5" t="d"><v>2013-07-01T12:00:00</v></c></row>
<row r="6"><c r="A6" t="str"><f>"a"&amp;"b"</f><v>ab</v></c><c r="B6" t="b"><f>TRUE()</f><v>1</v></c><c r="C6" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="D6"><f>1+1</f><v>2</v></c><c r="E6" s="1"><f>A5+1</f><v>41457</v></c></row>
<row r="7"><c r="A7" s="1"/><c r="E7" t="b"><v>0</v></c></row>
</sheetData>
</worksheet>"""
    sheet3 = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="3"><c r="B3" t="inlineStr"><is><t>очень скрытый</t></is></c></row></sheetData></worksheet>"""
    with zipfile.ZipFile(os.path.join(OUT, "handmade_features.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", CONTENT_TYPES)
        z.writestr("_rels/.rels", ROOT_RELS)
        z.writestr("xl/workbook.xml", workbook)
        z.writestr("xl/_rels/workbook.xml.rels", rels)
        z.writestr("xl/sharedStrings.xml", strings)
        z.writestr("xl/styles.xml", styles)
        z.writestr("xl/worksheets/sheet1.xml", sheet1)
        z.writestr("xl/worksheets/sheet3.xml", sheet3)


def main():
    os.makedirs(OUT, exist_ok=True)
    if sys.argv[1:] == ["handmade"]:  # only the part that needs no other program
        handmade()
        return
    with tempfile.TemporaryDirectory() as work:
        convert_with_libreoffice(["lo_types.xls", "lo_1904.xls", "lo_schedule.xls", "lo_long_strings.xls"], work)
    convert_with_gnumeric(["gnumeric_biff8.xls", "lo_types.xls"])
    openpyxl_types()
    handmade()
    for name in sorted(os.listdir(OUT)):
        print(name, os.path.getsize(os.path.join(OUT, name)))


if __name__ == "__main__":
    main()
