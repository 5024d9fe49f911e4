// Records of the earliest versions (BIFF2 to BIFF4, met in bare streams). BIFF2
// cells carry three attribute bytes at 4-6; the third holds the alignment.
#include "sheets/internal/biff_record_numbers.h"
#include "sheets/internal/biff_text.h"
#include "sheets/code_pages.h"
#include "sheets/excel_reader.h"

namespace {

constexpr std::size_t AttributeOffset = 6;

} // namespace

void ExcelReader::readBiff2Blank()
{
    if (!loadNulls)
        return;
    ByteCursor cursor(recordBytes());
    const CellAddress at = readCellAddress(cursor);
    cursor.seek(AttributeOffset);
    deliverCell(at.row, at.column, at.xf, alignmentFromAttribute(cursor.u8()), CellValue(), CellType::Empty);
}

void ExcelReader::readBiff2Integer()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t column = cursor.u16();
    cursor.seek(AttributeOffset);
    const CellAlignment alignment = alignmentFromAttribute(cursor.u8());
    deliverCell(row, column, -1, alignment, CellValue::fromInteger(cursor.u16()), CellType::Integer);
}

void ExcelReader::readBiff2Number()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t column = cursor.u16();
    cursor.seek(AttributeOffset);
    const CellAlignment alignment = alignmentFromAttribute(cursor.u8());
    deliverCell(row, column, -1, alignment, CellValue::fromNumber(cursor.f64()), CellType::Decimal);
}

void ExcelReader::readBiff2Label()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t column = cursor.u16();
    cursor.skip(1);
    const std::int32_t xf = cursor.u8() >> 6;
    const CellAlignment alignment = alignmentFromAttribute(cursor.u8());
    const std::uint8_t length = cursor.u8();
    // Decoded with the workbook's code page rather than kept as 8-bit bytes, so
    // Cyrillic labels reach the store as the characters they are.
    deliverCell(row, column, xf, alignment, CellValue::fromWide(readCodePageChars(cursor, length, codePage())),
                CellType::String);
}

void ExcelReader::readBiff2BoolErr()
{
    ByteCursor cursor(recordBytes());
    const CellAddress at = readCellAddress(cursor);
    const CellAlignment alignment = alignmentFromAttribute(cursor.u8());
    const std::uint8_t value = cursor.u8();
    const std::uint8_t isError = cursor.u8();
    if (isError == 0)
        deliverCell(at.row, at.column, at.xf, alignment, CellValue::fromBoolean(value != 0), CellType::Boolean);
    else
        deliverCell(at.row, at.column, at.xf, alignment, CellValue::fromAnsi(biffErrorText(value)), CellType::Unknown);
}

void ExcelReader::readBiff2XF()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t font = cursor.u8();
    std::int32_t format;
    if (recordHeader.recordNumber == BiffRecord::Xf2) {
        cursor.skip(1);
        format = cursor.u8() & 0x3F;
    } else {
        format = cursor.u8();
    }
    addFormat(format, font, -1);
}

void ExcelReader::readBiff2Format()
{
    // BIFF2 and BIFF3 FORMAT records carry no index: cell formats refer to them by order.
    ByteCursor cursor(recordBytes());
    const std::uint8_t length = cursor.u8();
    addFormat(m_formatCount++, readCodePageChars(cursor, length, codePage()));
}

void ExcelReader::readBiff2ColWidth()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t first = cursor.u8();
    const std::int32_t last = cursor.u8();
    cursor.skip(1);
    const std::int32_t width = cursor.u8();
    if (!onColumnWidth)
        return;
    for (std::int32_t column = first; column <= last; ++column)
        onColumnWidth(*this, sheetIndex, column, width);
}
