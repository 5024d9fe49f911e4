// Printing a cell store line by line.
#include "cell_dump.h"

#include "code_pages.h"

#include <charconv>
#include <cmath>

std::string EscapeCellText(const std::u16string &text)
{
    const std::string utf8 = Utf16ToUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string FormatDouble(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatCellValue(const TCellValue &value)
{
    switch (value.kind()) {
    case TCellValue::Kind::Null: return {};
    case TCellValue::Kind::WideString: return EscapeCellText(value.wideString());
    case TCellValue::Kind::AnsiString: {
        const std::string &bytes = value.ansiString();
        return EscapeCellText(DecodeCodePage(
            std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()), kDefaultCodePage));
    }
    case TCellValue::Kind::Double: return FormatDouble(value.number());
    case TCellValue::Kind::Date: return FormatDouble(value.dateDays());
    case TCellValue::Kind::Boolean: return value.boolean() ? "true" : "false";
    case TCellValue::Kind::Integer: return std::to_string(value.integer());
    }
    return {};
}

void DumpCells(const TSpreadSheets &sheets, std::ostream &out)
{
    std::string line;
    for (std::int32_t i = 0; i < sheets.Count(); ++i) {
        const TSpreadSheet &sheet = sheets.Sheet(i);
        const TSpreadSheetCells &cells = sheet.Cells;
        out << "sheet\t" << i << '\t' << EscapeCellText(sheet.Caption) << '\t' << cells.RowCount
            << '\t' << cells.ColCount << '\n';
        for (std::int32_t r = 0; r < cells.Count(); ++r) {
            for (const auto &entry : cells.Row(r).Cells()) {
                line = "cell\t";
                line += std::to_string(r);
                line += '\t';
                line += std::to_string(entry.Column);
                line += '\t';
                line += CellTypeName(entry.Cell.CellType);
                line += '\t';
                line += FormatCellValue(entry.Cell.Value);
                line += '\n';
                out << line;
            }
        }
    }
}
