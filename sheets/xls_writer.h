// A small workbook model (named worksheets holding text and number cells) and its writing as
// an Excel 97-2003 file: a BIFF8 "Workbook" stream in a compound file. The counterpart of the
// reader, for saving a schedule so that Excel, LibreOffice and our own reader open it.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace xls {

// What Excel 97-2003 can address.
inline constexpr std::uint32_t MaxRows = 65536;
inline constexpr std::uint32_t MaxColumns = 256;

enum class CellStyle : std::uint8_t { Normal, Bold };

// A cell format beyond Normal and Bold: a number format (by Excel's built-in number below 164,
// else by its text) and the bold flag.
struct CellFormat {
    std::uint16_t builtInFormat = 0; // used when formatText is empty; 0 is General
    std::u16string formatText;
    bool bold = false;
};

// An error value such as #DIV/0!, by its code in [MS-XLS] (0x07 for #DIV/0!).
struct CellError {
    std::uint8_t code = 0;
};

struct Cell {
    std::uint32_t row = 0;    // from 0
    std::uint16_t column = 0; // from 0
    std::variant<std::u16string, double, bool, CellError> value;
    CellStyle style = CellStyle::Normal;
    std::int32_t format = -1; // index into Workbook::formats, in place of style
};

struct ColumnWidth {
    std::uint16_t column = 0;
    std::uint16_t width = 0; // in 1/256 of the width of a character
};

struct Worksheet {
    std::u16string name;
    std::vector<Cell> cells; // any order; of two cells at one place the later one is kept
    std::vector<ColumnWidth> columnWidths;
};

struct Workbook {
    std::vector<Worksheet> sheets;
    std::vector<CellFormat> formats;
};

// The BIFF8 workbook stream, padded to the size below which a compound file would need a
// mini stream. Throws SheetsError for what an Excel 97-2003 file cannot hold: no worksheet,
// a worksheet name that Excel refuses (empty, over 31 characters, one of : \ / ? * [ ], or
// equal to another ignoring case), a cell beyond row 65536 or column 256, a text over 32767
// characters.
std::vector<std::uint8_t> workbookStream(const Workbook &book);

// The whole file: the workbook stream in a compound file.
std::vector<std::uint8_t> writeXls(const Workbook &book);

} // namespace xls
