// Cell records of BIFF3 to BIFF8: shared-string labels, labels, numbers, RK numbers,
// booleans and errors, and runs of blanks.
#include "biff_text.h"
#include "excel_reader.h"

void TMSExcel::readLabelSst()
{
    ByteCursor cursor(recordBytes());
    const TCellAddress at = ReadCellAddress(cursor);
    const std::uint32_t index = cursor.u32();
    deliverCell(at.Row, at.Column, at.XF, alignmentOfXF(at.XF), sharedStringValue(index), ictString, true);
}

// LABEL, and RSTRING, the label with formatting runs after its text: the runs
// only colour the text, which is all the store keeps.
void TMSExcel::readLabel()
{
    ByteCursor cursor(recordBytes());
    const TCellAddress at = ReadCellAddress(cursor);
    const std::uint16_t count = cursor.u16();
    deliverCell(at.Row, at.Column, at.XF, alignmentOfXF(at.XF),
                TCellValue::Wide(readRecordText(cursor, count)), ictString);
}

void TMSExcel::readNumber()
{
    ByteCursor cursor(recordBytes());
    const TCellAddress at = ReadCellAddress(cursor);
    deliverNumber(at.Row, at.Column, at.XF, cursor.f64());
}

void TMSExcel::readRK()
{
    ByteCursor cursor(recordBytes());
    const TCellAddress at = ReadCellAddress(cursor);
    deliverNumber(at.Row, at.Column, at.XF, DecodeRK(cursor.u32()));
}

void TMSExcel::readMulRK()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t first = cursor.u16();
    const std::size_t count = cursor.size() >= 6 ? (cursor.size() - 6) / 6 : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t xf = cursor.u16();
        deliverNumber(row, first + std::int32_t(i), xf, DecodeRK(cursor.u32()));
    }
}

void TMSExcel::readBoolErr()
{
    ByteCursor cursor(recordBytes());
    const TCellAddress at = ReadCellAddress(cursor);
    const std::uint8_t value = cursor.u8();
    const std::uint8_t isError = cursor.u8();
    if (isError == 0)
        deliverCell(at.Row, at.Column, at.XF, alignmentOfXF(at.XF), TCellValue::Boolean(value != 0), ictBoolean);
    else
        deliverCell(at.Row, at.Column, at.XF, alignmentOfXF(at.XF), TCellValue::Ansi(ErrorText(value)), ictUnknown);
}

void TMSExcel::readMulBlank()
{
    if (!LoadNULLs)
        return;
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t first = cursor.u16();
    const std::size_t count = cursor.size() >= 6 ? (cursor.size() - 6) / 2 : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t xf = cursor.u16();
        deliverCell(row, first + std::int32_t(i), xf, alignmentOfXF(xf), TCellValue(), ictEmpty);
    }
}
