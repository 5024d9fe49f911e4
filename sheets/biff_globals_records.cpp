// Records of the workbook globals and the sheet-level records that carry no cell:
// sheet names, formats, date system, code page, dimensions, column widths, row
// heights and the refusal of encrypted files.
#include "biff_record_numbers.h"
#include "biff_text.h"
#include "code_pages.h"
#include "excel_reader.h"
#include "sheets_error.h"

namespace {

// Excel 97-2003 sheets have 256 columns; a wider COLINFO would only make calls.
constexpr std::int32_t kLastColumn = 255;
// Asking again cannot help while no password is ever accepted; a handler that never
// says stop must not hold the read for ever.
constexpr int kPasswordAttempts = 3;

} // namespace

void TMSExcel::readDateMode()
{
    ByteCursor cursor(recordBytes());
    DateBase = cursor.u16() == 1 ? 1462 : 0;
}

void TMSExcel::readCodePage()
{
    ByteCursor cursor(recordBytes());
    codePage_ = ResolveCodePage(cursor.u16());
}

void TMSExcel::readBoundSheet()
{
    ByteCursor cursor(recordBytes());
    const std::uint32_t offset = cursor.u32();
    cursor.seek(6);
    const std::uint8_t length = cursor.u8();
    // BIFF8 keeps an option byte before the name; BIFF5 names are 8-bit text at once.
    const std::u16string name = readRecordText(cursor, length);
    SheetNames.AddObject(name, static_cast<std::int32_t>(offset));
}

void TMSExcel::readXF()
{
    ByteCursor cursor(recordBytes());
    const std::uint16_t font = cursor.u16();
    const std::uint16_t format = cursor.u16();
    cursor.seek(6);
    AddFormat(format, font, cursor.u16() & 7);
}

void TMSExcel::readFormat()
{
    ByteCursor cursor(recordBytes());
    ++formatCount_;
    if (Version <= evExcel4) {
        // BIFF4 leaves the first two bytes unused: formats are numbered by their order.
        cursor.skip(2);
        const std::uint8_t length = cursor.u8();
        AddFormat(formatCount_ - 1, ReadCodePageChars(cursor, length, codePage_));
        return;
    }
    const std::uint16_t index = cursor.u16();
    if (Version >= evExcel8) {
        const std::uint16_t length = cursor.u16();
        AddFormat(index, readRecordText(cursor, length));
    } else {
        const std::uint8_t length = cursor.u8();
        AddFormat(index, ReadCodePageChars(cursor, length, codePage_));
    }
}

void TMSExcel::readDimensions()
{
    ByteCursor cursor(recordBytes());
    std::int32_t firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
    if (Version >= evExcel8) {
        firstRow = cursor.i32();
        rows = cursor.i32();
        firstColumn = cursor.u16();
        columns = cursor.u16();
    } else {
        cursor.skip(2);
        rows = cursor.u16();
        cursor.skip(2);
        columns = cursor.u16();
    }
    DimRowCount = rows;
    DimColCount = columns;
    DimsSeen = true;
    if (OnDimensions)
        OnDimensions(*this, SheetIndex, firstRow, rows, firstColumn, columns);
}

void TMSExcel::readColInfo()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t first = cursor.u16();
    const std::int32_t last = std::min<std::int32_t>(cursor.u16(), kLastColumn);
    const std::int32_t width = cursor.u16();
    if (!OnColumnWidth)
        return;
    for (std::int32_t column = first; column <= last; ++column)
        OnColumnWidth(*this, SheetIndex, column, width);
}

void TMSExcel::readRow()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    cursor.seek(6);
    const std::int32_t height = cursor.u16();
    if (OnRowHeight)
        OnRowHeight(*this, SheetIndex, row, height);
}

void TMSExcel::readFilePass()
{
    filePass_ = true;
    if (OnPassword) {
        std::string password = Password;
        bool goOn = true;
        for (int attempt = 0; goOn && attempt < kPasswordAttempts; ++attempt)
            OnPassword(*this, password, goOn);
    }
    throw SheetsError("Could not read the password protected file");
}
