#!/usr/bin/python3
"""Makes the damaged workbooks of regressions/: one changed byte or bit of a sound workbook each,
inputs that once made the reader or the save go wrong. The reader must read each or refuse it with
its own error; the save of each must give back what the load showed, or refuse and write nothing.

    sample_row_length_into_next_record.xls   examples/график_отпусков.xls with bit 3 of byte 17658
        flipped: a ROW record of «Производственный цех» 24 bytes long instead of 16 runs into the
        next one, whose bytes then read as an EOF. The reader goes on to the next sheet's BOF and
        finds every cell; the record-level rewrite stopped the sheet at that EOF and wrote the
        workbook without the department's 18 employees.
    sample_sst_unique_count.xls              the same with bit 1 of byte 2873 flipped: the string
        table counts 224 strings instead of 226, so the load shows the last employee of «Склад»
        without his personnel number and periods; the rewrite's own string table numbered the
        texts differently and wrote a period into his personnel number.
    sample_globals_record_length.xls         bit 0 of byte 1739 flipped: a record of the workbook
        globals 16 bytes too long hides the worksheets' names, and the load finds cells of a sheet
        it cannot place. The save of what it shows cannot be made faithfully: it is refused.
    lo_sample_row_number_out_of_order.xlsx   tests/data/import/lo_sample.xlsx whose worksheet of
        «Производственный цех» numbers its row 11 as 01: the reader places the cells by their
        references (A11, B11, ...); the rewrite took the row for row 1 and lost Морозов Г.С.

Run: /usr/bin/python3 tests/data/reader/make_regressions.py
"""
import os
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
OUT = os.path.join(HERE, "regressions")

XLS_FLIPS = [
    ("sample_row_length_into_next_record.xls", 17658, 3),
    ("sample_sst_unique_count.xls", 2873, 1),
    ("sample_globals_record_length.xls", 1739, 0),
]


def flipped(data, offset, bit):
    out = bytearray(data)
    out[offset] ^= 1 << bit
    return bytes(out)


def with_part_changed(source, part, offset, byte):
    """The package with one byte of one part replaced, every part written again (so the zip's
    checksums are right and only the XML is damaged)."""
    with zipfile.ZipFile(source) as package:
        entries = [(info.filename, package.read(info.filename)) for info in package.infolist()]
    target = os.path.join(OUT, "lo_sample_row_number_out_of_order.xlsx")
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as out:
        for name, data in entries:
            if name == part:
                assert data[offset - 8:offset + 2] == b'<row r="11', data[offset - 8:offset + 2]
                data = data[:offset] + byte + data[offset + 1:]
            info = zipfile.ZipInfo(name, date_time=(2027, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            out.writestr(info, data)


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(TOP, "examples", "график_отпусков.xls"), "rb") as f:
        sample = f.read()
    for name, offset, bit in XLS_FLIPS:
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(flipped(sample, offset, bit))
    # Row 11 of the fourth worksheet: '<row r="11"' becomes '<row r="01"'.
    with_part_changed(os.path.join(TOP, "tests", "data", "import", "lo_sample.xlsx"),
                      "xl/worksheets/sheet4.xml", 5450, b"0")


if __name__ == "__main__":
    main()
