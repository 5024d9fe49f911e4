// Records of the workbook globals and the sheet-level records that carry no cell:
// sheet names, formats, date system, code page, dimensions, column widths, row
// heights and the refusal of encrypted files.
#include "sheets/internal/biff_record_numbers.h"
#include "sheets/internal/biff_text.h"
#include "sheets/code_pages.h"
#include "sheets/excel_reader.h"
#include "sheets/sheets_error.h"

namespace {

// Excel 97-2003 sheets have 256 columns; a wider COLINFO would only make calls.
constexpr std::int32_t LastColumn = 255;
// Asking again cannot help while no password is ever accepted; a handler that never
// says stop must not hold the read for ever.
constexpr int PasswordAttempts = 3;

} // namespace

void ExcelReader::readDateMode()
{
    ByteCursor cursor(recordBytes());
    dateBase = cursor.u16() == 1 ? 1462 : 0;
}

void ExcelReader::readCodePage()
{
    ByteCursor cursor(recordBytes());
    m_codePage = resolveCodePage(cursor.u16());
}

void ExcelReader::readBoundSheet()
{
    ByteCursor cursor(recordBytes());
    const std::uint32_t offset = cursor.u32();
    cursor.seek(6);
    const std::uint8_t length = cursor.u8();
    // BIFF8 keeps an option byte before the name; BIFF5 names are 8-bit text at once.
    const std::u16string name = readRecordText(cursor, length);
    sheetNames.addObject(name, static_cast<std::int32_t>(offset));
}

void ExcelReader::readXF()
{
    ByteCursor cursor(recordBytes());
    const std::uint16_t font = cursor.u16();
    const std::uint16_t format = cursor.u16();
    cursor.seek(6);
    addFormat(format, font, cursor.u16() & 7);
}

void ExcelReader::readFormat()
{
    ByteCursor cursor(recordBytes());
    ++m_formatCount;
    if (version <= ExcelVersion::Excel4) {
        // BIFF4 leaves the first two bytes unused: formats are numbered by their order.
        cursor.skip(2);
        const std::uint8_t length = cursor.u8();
        addFormat(m_formatCount - 1, readCodePageChars(cursor, length, m_codePage));
        return;
    }
    const std::uint16_t index = cursor.u16();
    if (version >= ExcelVersion::Excel8) {
        const std::uint16_t length = cursor.u16();
        addFormat(index, readRecordText(cursor, length));
    } else {
        const std::uint8_t length = cursor.u8();
        addFormat(index, readCodePageChars(cursor, length, m_codePage));
    }
}

void ExcelReader::readDimensions()
{
    ByteCursor cursor(recordBytes());
    std::int32_t firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
    if (version >= ExcelVersion::Excel8) {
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
    dimRowCount = rows;
    dimColCount = columns;
    dimsSeen = true;
    if (onDimensions)
        onDimensions(*this, sheetIndex, firstRow, rows, firstColumn, columns);
}

void ExcelReader::readColInfo()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t first = cursor.u16();
    const std::int32_t last = std::min<std::int32_t>(cursor.u16(), LastColumn);
    const std::int32_t width = cursor.u16();
    if (!onColumnWidth)
        return;
    for (std::int32_t column = first; column <= last; ++column)
        onColumnWidth(*this, sheetIndex, column, width);
}

void ExcelReader::readRow()
{
    ByteCursor cursor(recordBytes());
    const std::int32_t row = cursor.u16();
    cursor.seek(6);
    const std::int32_t height = cursor.u16();
    if (onRowHeight)
        onRowHeight(*this, sheetIndex, row, height);
}

void ExcelReader::readFilePass()
{
    m_filePass = true;
    if (onPassword) {
        std::string given = password;
        bool goOn = true;
        for (int attempt = 0; goOn && attempt < PasswordAttempts; ++attempt)
            onPassword(*this, given, goOn);
    }
    throw SheetsError(SHEETS_MESSAGE("SheetsError", "Could not read the password protected file"));
}
