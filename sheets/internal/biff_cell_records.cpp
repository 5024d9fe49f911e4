// Cell records of BIFF3 to BIFF8: shared-string labels, labels, numbers, RK numbers,
// booleans and errors, and runs of blanks.
#include "sheets/internal/biff_text.h"
#include "sheets/excel_reader.h"

void ExcelReader::readLabelSst()
{
    ByteCursor cursor(recordBytes());
    const CellAddress at = readCellAddress(cursor);
    const std::uint32_t index = cursor.u32();
    deliverCell(at.row, at.column, at.xf, alignmentOfXF(at.xf), sharedStringCell(index), CellType::String, true);
}

// LABEL, and RSTRING, the label with formatting runs after its text: the runs
// only colour the text, which is all the store keeps.
void ExcelReader::readLabel()
{
    ByteCursor cursor(recordBytes());
    const CellAddress at = readCellAddress(cursor);
    const std::uint16_t count = cursor.u16();
    deliverCell(at.row, at.column, at.xf, alignmentOfXF(at.xf),
                CellValue::fromWide(keepText(readRecordText(cursor, count))), CellType::String);
}

void ExcelReader::readNumber()
{
    ByteCursor cursor(recordBytes());
    const CellAddress at = readCellAddress(cursor);
    deliverNumber(at.row, at.column, at.xf, cursor.f64());
}

void ExcelReader::readRK()
{
    ByteCursor cursor(recordBytes());
    const CellAddress at = readCellAddress(cursor);
    deliverNumber(at.row, at.column, at.xf, decodeRk(cursor.u32()));
}

void ExcelReader::readMulRK()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t first = cursor.u16();
    const std::size_t count = cursor.size() >= 6 ? (cursor.size() - 6) / 6 : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t xf = cursor.u16();
        deliverNumber(row, first + std::int32_t(i), xf, decodeRk(cursor.u32()));
    }
}

void ExcelReader::readBoolErr()
{
    ByteCursor cursor(recordBytes());
    const CellAddress at = readCellAddress(cursor);
    const std::uint8_t value = cursor.u8();
    const std::uint8_t isError = cursor.u8();
    if (isError == 0)
        deliverCell(at.row, at.column, at.xf, alignmentOfXF(at.xf), CellValue::fromBoolean(value != 0),
                    CellType::Boolean);
    else
        deliverCell(at.row, at.column, at.xf, alignmentOfXF(at.xf), CellValue::fromAnsi(biffErrorText(value)),
                    CellType::Unknown);
}

void ExcelReader::readMulBlank()
{
    if (!loadNulls)
        return;
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t first = cursor.u16();
    const std::size_t count = cursor.size() >= 6 ? (cursor.size() - 6) / 2 : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t xf = cursor.u16();
        deliverCell(row, first + std::int32_t(i), xf, alignmentOfXF(xf), CellValue(), CellType::Empty);
    }
}
