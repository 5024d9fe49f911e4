// Printing a cell store line by line.
#include "sheets/cell_dump.h"

#include "sheets/code_pages.h"

#include <charconv>
#include <cmath>

std::string escapeCellText(const std::u16string &text)
{
    const std::string utf8 = utf16ToUtf8(text);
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

std::string formatDouble(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string formatCellValue(const CellValue &value)
{
    switch (value.kind()) {
    case CellValue::Kind::Null: return {};
    case CellValue::Kind::WideString: return escapeCellText(value.wideString());
    case CellValue::Kind::AnsiString: {
        const std::string &bytes = value.ansiString();
        return escapeCellText(decodeCodePage(
            std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()), DefaultCodePage));
    }
    case CellValue::Kind::Double: return formatDouble(value.number());
    case CellValue::Kind::Date: return formatDouble(value.dateDays());
    case CellValue::Kind::Boolean: return value.boolean() ? "true" : "false";
    case CellValue::Kind::Integer: return std::to_string(value.integer());
    }
    return {};
}

void dumpCells(const CellStore &sheets, std::ostream &out)
{
    std::string line;
    for (std::int32_t i = 0; i < sheets.count(); ++i) {
        const Sheet &sheet = sheets.sheet(i);
        const SheetCells &cells = sheet.cells;
        out << "sheet\t" << i << '\t' << escapeCellText(sheet.caption) << '\t' << cells.rowCount
            << '\t' << cells.colCount << '\n';
        for (std::int32_t r = 0; r < cells.count(); ++r) {
            for (const auto &entry : cells.row(r).cells()) {
                line = "cell\t";
                line += std::to_string(r);
                line += '\t';
                line += std::to_string(entry.column);
                line += '\t';
                line += cellTypeName(entry.cell.type);
                line += '\t';
                line += formatCellValue(entry.cell.value);
                line += '\n';
                out << line;
            }
        }
    }
}
