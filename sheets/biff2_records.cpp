// Records of the earliest versions (BIFF2 to BIFF4, met in bare streams). BIFF2
// cells carry three attribute bytes at 4-6; the third holds the alignment.
#include "biff_record_numbers.h"
#include "biff_text.h"
#include "code_pages.h"
#include "excel_reader.h"

namespace {

constexpr std::size_t kAttributeOffset = 6;

} // namespace

void TMSExcel::readBiff2Blank()
{
    if (!LoadNULLs)
        return;
    ByteCursor cursor(recordBytes());
    const TCellAddress at = ReadCellAddress(cursor);
    cursor.seek(kAttributeOffset);
    deliverCell(at.Row, at.Column, at.XF, AlignFromAttr(cursor.u8()), TCellValue(), ictEmpty);
}

void TMSExcel::readBiff2Integer()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t column = cursor.u16();
    cursor.seek(kAttributeOffset);
    const TAlignment alignment = AlignFromAttr(cursor.u8());
    deliverCell(row, column, -1, alignment, TCellValue::Integer(cursor.u16()), ictInteger);
}

void TMSExcel::readBiff2Number()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t column = cursor.u16();
    cursor.seek(kAttributeOffset);
    const TAlignment alignment = AlignFromAttr(cursor.u8());
    deliverCell(row, column, -1, alignment, TCellValue::Number(cursor.f64()), ictDecimal);
}

void TMSExcel::readBiff2Label()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    const std::int32_t column = cursor.u16();
    cursor.skip(1);
    const std::int32_t xf = cursor.u8() >> 6;
    const TAlignment alignment = AlignFromAttr(cursor.u8());
    const std::uint8_t length = cursor.u8();
    // Decoded with the workbook's code page rather than kept as 8-bit bytes, so
    // Cyrillic labels reach the store as the characters they are.
    deliverCell(row, column, xf, alignment, TCellValue::Wide(ReadCodePageChars(cursor, length, CodePage())),
                ictString);
}

void TMSExcel::readBiff2BoolErr()
{
    ByteCursor cursor(recordBytes());
    const TCellAddress at = ReadCellAddress(cursor);
    const TAlignment alignment = AlignFromAttr(cursor.u8());
    const std::uint8_t value = cursor.u8();
    const std::uint8_t isError = cursor.u8();
    if (isError == 0)
        deliverCell(at.Row, at.Column, at.XF, alignment, TCellValue::Boolean(value != 0), ictBoolean);
    else
        deliverCell(at.Row, at.Column, at.XF, alignment, TCellValue::Ansi(ErrorText(value)), ictUnknown);
}

void TMSExcel::readBiff2XF()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t font = cursor.u8();
    std::int32_t format;
    if (RecordHeader.RecordNumber == Rec::XF2) {
        cursor.skip(1);
        format = cursor.u8() & 0x3F;
    } else {
        format = cursor.u8();
    }
    AddFormat(format, font, -1);
}

void TMSExcel::readBiff2Format()
{
    // BIFF2 and BIFF3 FORMAT records carry no index: cell formats refer to them by order.
    ByteCursor cursor(recordBytes());
    const std::uint8_t length = cursor.u8();
    AddFormat(formatCount_++, ReadCodePageChars(cursor, length, CodePage()));
}

void TMSExcel::readBiff2ColWidth()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t first = cursor.u8();
    const std::int32_t last = cursor.u8();
    cursor.skip(1);
    const std::int32_t width = cursor.u8();
    if (!OnColumnWidth)
        return;
    for (std::int32_t column = first; column <= last; ++column)
        OnColumnWidth(*this, SheetIndex, column, width);
}
