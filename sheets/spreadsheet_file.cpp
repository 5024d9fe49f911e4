// The reader frame's checks, reset and default store handlers.
#include "spreadsheet_file.h"

#include "code_pages.h"
#include "sheets_error.h"

#include <algorithm>
#include <filesystem>

namespace {

// Blanks and control characters, as the name check trims them.
bool isTrimmed(unsigned char c) { return c <= ' '; }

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

void TSpreadSheetFile::Prepare()
{
    Sheets.Clear();
    if (!OnDimensions)
        OnDimensions = [this](TCustomSpreadSheetFile &, std::int32_t sheetNo, std::int32_t firstRow,
                              std::int32_t lastRow, std::int32_t firstColumn, std::int32_t lastColumn) {
            DefaultDimensions(sheetNo, firstRow, lastRow, firstColumn, lastColumn);
        };
    if (!OnCellValue)
        OnCellValue = [this](TCustomSpreadSheetFile &, std::int32_t sheetNo, std::int32_t row,
                             std::int32_t column, std::int32_t formatIndex, const TCellValue &value,
                             TAlignment alignment, TSheetCellType cellType) {
            DefaultCellValue(sheetNo, row, column, formatIndex, value, alignment, cellType);
        };
    if (!OnGetCellValue)
        OnGetCellValue = [this](TCustomSpreadSheetFile &, std::int32_t sheetNo, std::int32_t row,
                                std::int32_t column, TCellValue &value) {
            DefaultGetCellValue(sheetNo, row, column, value);
        };
    if (!OnSheet)
        OnSheet = [this](TCustomSpreadSheetFile &, const std::u16string &caption, std::int32_t index,
                         bool &skip) { DefaultSheet(caption, index, skip); };
    if (!OnColumnWidth)
        OnColumnWidth = [this](TCustomSpreadSheetFile &, std::int32_t sheetNo, std::int32_t columnNo,
                               std::int32_t width) { DefaultColumnWidth(sheetNo, columnNo, width); };
}

void TSpreadSheetFile::LoadFromFile(const std::string &utf8FileName)
{
    if (CheckFile) {
        const std::string name = trimmed(utf8FileName);
        if (name.empty())
            throw SheetsError("File is not defined.");
        std::error_code error;
        const std::filesystem::path path(std::u8string(name.begin(), name.end()));
        if (!std::filesystem::is_regular_file(path, error))
            throw SheetsError("File does not exist.");
        FileName = name;
    } else {
        FileName = utf8FileName;
    }
    Prepare();
}

void TSpreadSheetFile::LoadFromFile(const std::u16string &fileName)
{
    LoadFromFile(Utf16ToUtf8(fileName));
}

void TSpreadSheetFile::LoadFromSource(std::shared_ptr<const ByteSource>)
{
    Prepare();
}

void TSpreadSheetFile::LoadFromMemory(std::vector<std::uint8_t> bytes)
{
    LoadFromSource(makeMemorySource(std::move(bytes)));
}

void TSpreadSheetFile::reportProgress(std::int64_t position, std::int64_t total)
{
    if (ProgressHook)
        ProgressHook(position, total);
    if (OnLoadProgress)
        OnLoadProgress(*this, position, total);
}

void TSpreadSheetFile::DefaultSheet(const std::u16string &caption, std::int32_t index, bool &skip)
{
    if (SheetFilter != -1)
        skip = SheetFilter != index;
    Sheets.GetSheet(Sheets.AddSheet()).Caption = caption;
}

void TSpreadSheetFile::DefaultCellValue(std::int32_t sheetNo, std::int32_t row, std::int32_t column,
                                        std::int32_t formatIndex, const TCellValue &value,
                                        TAlignment alignment, TSheetCellType cellType)
{
    if (column > Range.LastCol || row > Range.LastRow)
        return;
    try {
        Sheets.GetSheet(sheetNo).Cells.SetCell(column, row, value, alignment, formatIndex, cellType);
    } catch (const std::exception &) {
        // One value that cannot be stored is lost; the read goes on.
    }
}

void TSpreadSheetFile::DefaultGetCellValue(std::int32_t sheetNo, std::int32_t row,
                                           std::int32_t column, TCellValue &value)
{
    value = Sheets.GetSheet(sheetNo).Cells.GetCell(column, row);
}

void TSpreadSheetFile::DefaultDimensions(std::int32_t sheetNo, std::int32_t, std::int32_t lastRow,
                                         std::int32_t, std::int32_t lastColumn)
{
    TSpreadSheetCells &cells = Sheets.GetSheet(sheetNo).Cells;
    cells.DimRowCount = lastRow;
    cells.DimColCount = std::min(lastColumn, Range.LastCol);
    if (!cells.AutoCount) {
        cells.RowCount = cells.DimRowCount;
        cells.ColCount = cells.DimColCount;
    }
}

void TSpreadSheetFile::DefaultColumnWidth(std::int32_t sheetNo, std::int32_t columnNo,
                                          std::int32_t width)
{
    if (columnNo < 0)
        return;
    auto &widths = Sheets.GetSheet(sheetNo).ColumnWidths;
    if (widths.size() <= std::size_t(columnNo))
        widths.resize(std::size_t(columnNo) + 1);
    widths[std::size_t(columnNo)] = width;
}
