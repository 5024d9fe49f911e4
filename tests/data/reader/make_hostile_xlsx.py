#!/usr/bin/python3
"""Makes the hostile .xlsx fixtures in xlsx_hostile/ beside this script: packages that
must be refused with a clear message, never read, crash or hang. Each is a small sound
workbook with one thing made hostile; the name says which. Needs only python3.

Run: /usr/bin/python3 tests/data/reader/make_hostile_xlsx.py
"""
import os
import struct
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "xlsx_hostile")

NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
RNS = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
REL_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
CONTENT_TYPES = ('<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/'
                 'package/2006/content-types"><Default Extension="rels" ContentType="application/'
                 'vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" '
                 'ContentType="application/xml"/></Types>')


def rels(*entries):
    return ('<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/'
            'package/2006/relationships">' + "".join(
                '<Relationship Id="%s" Type="%s%s" Target="%s"/>' % (i, REL_TYPE, t, target)
                for i, t, target in entries) + "</Relationships>")


def sheet(rows):
    return '<?xml version="1.0" encoding="UTF-8"?><worksheet %s><sheetData>%s</sheetData></worksheet>' % (NS, rows)


SOUND_SHEET = sheet('<row r="1"><c r="A1"><v>1</v></c></row>')


def parts(sheet_xml=SOUND_SHEET, office_target="xl/workbook.xml", sheet_rid="rId1",
          sheet_target="worksheets/sheet1.xml", workbook_xml=None):
    return {
        "[Content_Types].xml": CONTENT_TYPES,
        "_rels/.rels": rels(("rId1", "officeDocument", office_target)),
        "xl/workbook.xml": workbook_xml or ('<?xml version="1.0" encoding="UTF-8"?><workbook %s %s><sheets>'
                                            '<sheet name="Лист" sheetId="1" r:id="%s"/></sheets></workbook>'
                                            % (NS, RNS, sheet_rid)),
        "xl/_rels/workbook.xml.rels": rels(("rId1", "worksheet", sheet_target)),
        "xl/worksheets/sheet1.xml": sheet_xml,
    }


def write(name, entries):
    with zipfile.ZipFile(os.path.join(OUT, name), "w", zipfile.ZIP_DEFLATED) as z:
        for entry, content in entries.items():
            z.writestr(entry, content)


def patch_sizes(name, entry, size):
    """Says size for the entry's inflated length in its local header and in the central
    directory, whatever it really inflates to."""
    path = os.path.join(OUT, name)
    data = bytearray(open(path, "rb").read())
    encoded = entry.encode()
    for signature, size_at, name_length_at, name_at in ((b"PK\x03\x04", 22, 26, 30), (b"PK\x01\x02", 24, 28, 46)):
        at = data.find(signature)
        while at >= 0:
            length = struct.unpack_from("<H", data, at + name_length_at)[0]
            if bytes(data[at + name_at:at + name_at + length]) == encoded:
                struct.pack_into("<I", data, at + size_at, size)
            at = data.find(signature, at + 4)
    open(path, "wb").write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        os.remove(os.path.join(OUT, old))

    # 64 MiB of blanks inside the sheet: a thousandfold expansion, told honestly.
    bomb = sheet('<row r="1"><c r="A1"><v>1</v></c></row>' + " " * (64 << 20))
    write("bomb_ratio.xlsx", parts(sheet_xml=bomb))
    # The same part claiming 4,000 bytes: only counting while inflating finds it out.
    write("bomb_lying_size.xlsx", parts(sheet_xml=bomb))
    patch_sizes("bomb_lying_size.xlsx", "xl/worksheets/sheet1.xml", 4000)
    # A part claiming 3 GiB, refused before anything is inflated.
    write("part_declared_too_large.xlsx", parts())
    patch_sizes("part_declared_too_large.xlsx", "xl/worksheets/sheet1.xml", 3 << 30)

    entries = parts()
    entries["../../outside.txt"] = "never written anywhere"
    write("entry_name_dotdot.xlsx", entries)
    entries = parts()
    entries["/etc/otpusk-absolute.txt"] = "never written anywhere"
    write("entry_name_absolute.xlsx", entries)

    laughs = ('<?xml version="1.0"?><!DOCTYPE workbook [<!ENTITY a "hahahahahahahahahaha">'
              + "".join('<!ENTITY %s "%s">' % (chr(ord("b") + i), ("&%s;" % chr(ord("a") + i)) * 10)
                        for i in range(9))
              + ']><workbook %s %s><sheets><sheet name="&j;" sheetId="1" r:id="rId1"/></sheets></workbook>'
              % (NS, RNS))
    write("xml_entity_expansion.xlsx", parts(workbook_xml=laughs))
    external = ('<?xml version="1.0"?><!DOCTYPE worksheet [<!ENTITY secret SYSTEM "file:///etc/passwd">]>'
                '<worksheet %s><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&secret;</t></is></c>'
                '</row></sheetData></worksheet>' % NS)
    write("xml_external_entity.xlsx", parts(sheet_xml=external))

    write("reference_beyond_columns.xlsx", parts(sheet_xml=sheet('<row r="1"><c r="XFE1"><v>1</v></c></row>')))
    write("reference_beyond_rows.xlsx", parts(sheet_xml=sheet('<row r="1"><c r="A1048577"><v>1</v></c></row>')))
    write("row_beyond_rows.xlsx", parts(sheet_xml=sheet('<row r="1048577"><c><v>1</v></c></row>')))
    write("counted_on_beyond_columns.xlsx",
          parts(sheet_xml=sheet('<row r="1"><c r="XFD1"><v>1</v></c><c><v>2</v></c></row>')))

    write("relationship_missing.xlsx", parts(sheet_rid="rId7"))
    write("relationship_target_missing.xlsx", parts(sheet_target="worksheets/nowhere.xml"))
    write("relationship_cycle_sheet_is_workbook.xlsx", parts(sheet_target="workbook.xml"))
    write("relationship_cycle_office_document.xlsx", parts(office_target="_rels/.rels"))
    write("relationship_target_outside.xlsx", parts(sheet_target="../../../etc/passwd"))

    entries = parts()
    del entries["_rels/.rels"]
    write("not_a_workbook.xlsx", entries)
    data = open(os.path.join(OUT, "relationship_missing.xlsx"), "rb").read()
    open(os.path.join(OUT, "truncated.xlsx"), "wb").write(data[:len(data) // 2])

    for name in sorted(os.listdir(OUT)):
        print(name, os.path.getsize(os.path.join(OUT, name)))


if __name__ == "__main__":
    main()
