// The reader frame's checks, reset and default store handlers.
#include "sheets/sheet_reader.h"

#include "sheets/code_pages.h"
#include "sheets/sheets_error.h"

#include <algorithm>
#include <filesystem>

namespace {

// Blanks and control characters, as the name check trims them.
bool isTrimmed(unsigned char c)
{
    return c <= ' ';
}

std::string trimmed(const std::string &s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && isTrimmed(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && isTrimmed(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

} // namespace

void SheetReader::prepare()
{
    sheets.clear();
    if (!onDimensions)
        onDimensions = [this](AbstractSheetReader &, std::int32_t sheetNo, std::int32_t firstRow, std::int32_t lastRow,
                              std::int32_t firstColumn, std::int32_t lastColumn) {
            defaultDimensions(sheetNo, firstRow, lastRow, firstColumn, lastColumn);
        };
    if (!onCellValue)
        onCellValue = DefaultCellValue{this};
    if (!onGetCellValue)
        onGetCellValue = [this](AbstractSheetReader &, std::int32_t sheetNo, std::int32_t row, std::int32_t column,
                                CellValue &value) { defaultGetCellValue(sheetNo, row, column, value); };
    if (!onSheet)
        onSheet = [this](AbstractSheetReader &, const std::u16string &caption, std::int32_t index, bool &skip) {
            defaultSheet(caption, index, skip);
        };
    if (!onColumnWidth)
        onColumnWidth = [this](AbstractSheetReader &, std::int32_t sheetNo, std::int32_t columnNo, std::int32_t width) {
            defaultColumnWidth(sheetNo, columnNo, width);
        };
}

void SheetReader::loadFromFile(const std::string &utf8FileName)
{
    if (checkFile) {
        const std::string name = trimmed(utf8FileName);
        if (name.empty())
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "File is not defined."));
        std::error_code error;
        const std::filesystem::path path(std::u8string(name.begin(), name.end()));
        // Anything that exists gets as far as the open, which says what it is when it is no
        // regular file.
        if (!std::filesystem::exists(std::filesystem::status(path, error)))
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "File does not exist."));
        fileName = name;
    } else {
        fileName = utf8FileName;
    }
    prepare();
}

void SheetReader::loadFromFile(const std::u16string &fileName)
{
    loadFromFile(utf16ToUtf8(fileName));
}

void SheetReader::loadFromSource(std::shared_ptr<const ByteSource>)
{
    prepare();
}

void SheetReader::loadFromMemory(std::vector<std::uint8_t> bytes)
{
    loadFromSource(makeMemorySource(std::move(bytes)));
}

void SheetReader::defaultSheet(const std::u16string &caption, std::int32_t index, bool &skip)
{
    if (sheetFilter != -1)
        skip = sheetFilter != index;
    sheets.getSheet(sheets.addSheet()).caption = caption;
}

void SheetReader::defaultCellValue(std::int32_t sheetNo, std::int32_t row, std::int32_t column,
                                   std::int32_t formatIndex, const CellValue &value, CellAlignment alignment,
                                   CellType cellType)
{
    if (column > range.lastCol || row > range.lastRow)
        return;
    try {
        sheets.getSheet(sheetNo).cells.setCell(column, row, value, alignment, formatIndex, cellType);
    } catch (const std::exception &) {
        // One value that cannot be stored is lost; the read goes on.
    }
}

void SheetReader::storeCellValue(std::int32_t sheetNo, std::int32_t row, std::int32_t column, std::int32_t formatIndex,
                                 CellValue &&value, CellAlignment alignment, CellType cellType)
{
    if (column > range.lastCol || row > range.lastRow)
        return;
    try {
        sheets.getSheet(sheetNo).cells.setCell(column, row, std::move(value), alignment, formatIndex, cellType);
    } catch (const std::exception &) {
        // One value that cannot be stored is lost; the read goes on.
    }
}

void SheetReader::defaultGetCellValue(std::int32_t sheetNo, std::int32_t row, std::int32_t column, CellValue &value)
{
    value = sheets.getSheet(sheetNo).cells.getCell(column, row);
}

void SheetReader::defaultDimensions(std::int32_t sheetNo, std::int32_t, std::int32_t lastRow, std::int32_t,
                                    std::int32_t lastColumn)
{
    SheetCells &cells = sheets.getSheet(sheetNo).cells;
    cells.dimRowCount = lastRow;
    cells.dimColCount = std::min(lastColumn, range.lastCol);
    if (!cells.autoCount) {
        cells.rowCount = cells.dimRowCount;
        cells.colCount = cells.dimColCount;
    }
}

void SheetReader::defaultColumnWidth(std::int32_t sheetNo, std::int32_t columnNo, std::int32_t width)
{
    if (columnNo < 0)
        return;
    auto &widths = sheets.getSheet(sheetNo).columnWidths;
    if (widths.size() <= std::size_t(columnNo))
        widths.resize(std::size_t(columnNo) + 1);
    widths[std::size_t(columnNo)] = width;
}
