"""Writes a flat ODS document (one XML file) and has LibreOffice Calc turn it into an Excel 97-2003
workbook: how the project's scripts make workbooks written by a real spreadsheet program.

Used by examples/make_sample.py and tests/data/import/make_fixtures.py; needs soffice installed.
"""
import datetime
import os
import shutil
import subprocess
import tempfile
from xml.sax.saxutils import escape, quoteattr

NAMESPACES = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "number": "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0",
}


def paragraph_xml(text):
    """One text:p with the blanks and tabs of the text kept (ODF folds runs of spaces otherwise)."""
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
    """A cell for None or "" (empty), a bool, a number, a date or a text (one paragraph a line)."""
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


def write_fods(path, sheets, column_widths=None):
    """sheets: list of (name, rows), each row a list of cell values. column_widths: the width of
    every worksheet's columns, first to last, as ODF lengths ("1.2cm"); None leaves Calc's own."""
    prefixes = [p for p in NAMESPACES if p != "fo" or column_widths]
    widths = list(dict.fromkeys(column_widths or []))
    column_styles = "".join(
        '<style:style style:name="width%d" style:family="table-column">'
        '<style:table-column-properties style:column-width="%s"/></style:style>' % (i, width)
        for i, width in enumerate(widths))
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>\n<office:document %s '
        'office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">\n'
        % " ".join('xmlns:%s="%s"' % (p, NAMESPACES[p]) for p in prefixes),
        '<office:styles><number:date-style style:name="ddmmyyyy">'
        '<number:day number:style="long"/><number:text>.</number:text>'
        '<number:month number:style="long"/><number:text>.</number:text>'
        '<number:year number:style="long"/></number:date-style></office:styles>\n'
        '<office:automatic-styles><style:style style:name="date" style:family="table-cell" '
        'style:data-style-name="ddmmyyyy"/>%s</office:automatic-styles>\n' % column_styles,
        '<office:body><office:spreadsheet>\n',
    ]
    for name, rows in sheets:
        parts.append("<table:table table:name=%s>\n" % quoteattr(name))
        if column_widths:
            parts.append("".join('<table:table-column table:style-name="width%d"/>' % widths.index(w)
                                 for w in column_widths) + "\n")
        for row in rows:
            parts.append("<table:table-row>%s</table:table-row>\n"
                         % ("".join(cell_xml(v) for v in row) or "<table:table-cell/>"))
        parts.append("</table:table>\n")
    parts.append("</office:spreadsheet></office:body></office:document>\n")
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(parts))


def convert_with_libreoffice(fods, target):
    """Has Calc save the flat ODS document `fods` as the Excel 97-2003 workbook `target`."""
    with tempfile.TemporaryDirectory() as work:
        profile = "file://" + os.path.join(work, "profile")
        subprocess.run(["soffice", "-env:UserInstallation=" + profile, "--headless",
                        "--convert-to", "xls:MS Excel 97", "--outdir", work, fods],
                       check=True, stdout=subprocess.DEVNULL)
        produced = os.path.join(work, os.path.splitext(os.path.basename(fods))[0] + ".xls")
        shutil.move(produced, target)


def write_xls(target, sheets, column_widths=None):
    """The workbook `target` as Calc writes these worksheets (see write_fods)."""
    with tempfile.TemporaryDirectory() as work:
        fods = os.path.join(work, os.path.splitext(os.path.basename(target))[0] + ".fods")
        write_fods(fods, sheets, column_widths)
        convert_with_libreoffice(fods, target)
