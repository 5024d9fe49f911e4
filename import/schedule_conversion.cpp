#include "import/schedule_conversion.h"

#include "sheets/cell_store.h"
#include "sheets/excel_reader_base.h"
#include "sheets/workbook_reader.h"
#include "sheets/xls_writer.h"

#include "sheets/byte_source.h"
#include "sheets/sheets_error.h"

#include <algorithm>
#include <memory>
#include <map>
#include <string_view>
#include <unordered_map>

namespace {

constexpr std::uint16_t FontRecord = 0x0031;
constexpr std::uint16_t Biff34FontRecord = 0x0231;
constexpr std::uint16_t BoldWeight = 700;

// The bold flag of every FONT record in order, as the reader passes them by.
struct FontCollector {
    std::vector<bool> bold;

    void take(const ExcelReaderBase &reader, const BiffRecordHeader &header, std::span<const std::uint8_t> data)
    {
        if (header.recordNumber != FontRecord && header.recordNumber != Biff34FontRecord)
            return;
        if (reader.version >= ExcelVersion::Excel5 && data.size() >= 8)
            bold.push_back((data[6] | (data[7] << 8)) >= BoldWeight);
        else if (data.size() >= 4)
            bold.push_back((data[2] & 0x01) != 0);
    }
    // Font index 4 is never used: the fifth FONT record has index 5.
    bool isBold(std::int32_t fontIndex) const
    {
        const std::int32_t record = fontIndex > 4 ? fontIndex - 1 : fontIndex;
        return record >= 0 && std::size_t(record) < bold.size() && bold[std::size_t(record)];
    }
};

class FormatTable {
public:
    FormatTable(const ExcelReaderBase &reader, const FontCollector &fonts, xls::Workbook &book)
        : m_reader(reader), m_fonts(fonts), m_book(book)
    {}

    // The workbook format of a reader XF, -1 for the plain one.
    std::int32_t of(std::int32_t xf)
    {
        const auto known = m_byXf.find(xf);
        if (known != m_byXf.end())
            return known->second;
        xls::CellFormat format;
        if (xf >= 0 && std::size_t(xf) < m_reader.xfList.size()) {
            const XfEntry &entry = m_reader.xfList[std::size_t(xf)];
            format.bold = m_fonts.isBold(entry.fontIndex);
            const std::int32_t number = entry.formatIndex;
            // Excel's built-in formats keep their number; any other goes by its text.
            if (number > 0 && number < 50)
                format.builtInFormat = std::uint16_t(number);
            else if (number >= 50 && std::size_t(number) < m_reader.formatList.size())
                format.formatText = m_reader.formatList[std::size_t(number)];
            if (format.formatText == u"General")
                format.formatText.clear();
        }
        std::int32_t index = -1;
        if (format.bold || format.builtInFormat != 0 || !format.formatText.empty()) {
            const auto key = std::make_tuple(format.bold, format.builtInFormat, format.formatText);
            const auto same = m_unique.find(key);
            if (same != m_unique.end()) {
                index = same->second;
            } else {
                index = std::int32_t(m_book.formats.size());
                m_book.formats.push_back(format);
                m_unique.emplace(key, index);
            }
        }
        m_byXf.emplace(xf, index);
        return index;
    }

private:
    const ExcelReaderBase &m_reader;
    const FontCollector &m_fonts;
    xls::Workbook &m_book;
    std::unordered_map<std::int32_t, std::int32_t> m_byXf;
    std::map<std::tuple<bool, std::uint16_t, std::u16string>, std::int32_t> m_unique;
};

// The reader's texts of the error values and their codes.
constexpr std::pair<std::string_view, std::uint8_t> ErrorCodes[] = {
    {"#NULL!", 0x00}, {"#DIV/0!", 0x07}, {"#VALUE!", 0x0F}, {"#REF!", 0x17},
    {"#NAME?", 0x1D}, {"#NUM!", 0x24},   {"#N/A", 0x2A},
};

// The cell's value as the file held it: the reader shows a percent a hundred times larger and
// writes line breaks as CR LF.
std::variant<std::u16string, double, bool, xls::CellError> valueOf(const CellValue &value, bool percent)
{
    switch (value.kind()) {
    case CellValue::Kind::WideString: {
        std::u16string text = value.wideString();
        for (std::size_t at = text.find(u"\r\n"); at != std::u16string::npos; at = text.find(u"\r\n", at))
            text.erase(at, 1), ++at;
        return text;
    }
    case CellValue::Kind::AnsiString: {
        const std::string &text = value.ansiString();
        for (const auto &[name, code] : ErrorCodes)
            if (text == name)
                return xls::CellError{code};
        return std::u16string(text.begin(), text.end());
    }
    case CellValue::Kind::Double:
        return percent ? value.number() / 100 : value.number();
    case CellValue::Kind::Date:
        return value.dateDays();
    case CellValue::Kind::Boolean:
        return value.boolean();
    case CellValue::Kind::Integer:
        return double(value.integer());
    case CellValue::Kind::Null:
        break;
    }
    return std::u16string();
}

// The rows of a sheet placed and changed as the rewrite places them.
void placeRows(xls::Worksheet &sheet, const SheetRows &edit)
{
    std::map<std::uint32_t, std::vector<xls::Cell>> rows;
    for (xls::Cell &cell : sheet.cells)
        rows[cell.row].push_back(std::move(cell));
    std::vector<bool> moved(65536, false);
    for (const RowPlacement &p : edit.rows)
        if (p.source != std::int64_t(p.target)) {
            moved[p.target] = true;
            if (p.source >= 0 && p.source < 65536)
                moved[std::size_t(p.source)] = true;
        }
    std::map<std::uint32_t, std::vector<xls::Cell>> out;
    for (auto &[row, cells] : rows)
        if (!moved[row])
            out[row] = cells;
    for (const RowPlacement &p : edit.rows) {
        std::vector<xls::Cell> cells;
        if (p.source >= 0) {
            const auto from = rows.find(std::uint32_t(p.source));
            if (from != rows.end())
                cells = from->second;
        }
        for (const CellChange &change : p.changes) {
            const auto at =
                std::find_if(cells.begin(), cells.end(), [&](const xls::Cell &c) { return c.column == change.column; });
            const std::int32_t format = at != cells.end() ? at->format : -1;
            if (at != cells.end())
                cells.erase(at);
            if (change.kind == CellChange::Kind::Blank)
                continue;
            xls::Cell cell;
            cell.column = change.column;
            cell.format = format;
            if (change.kind == CellChange::Kind::Number)
                cell.value = change.number;
            else
                cell.value = change.text;
            cells.push_back(std::move(cell));
        }
        for (xls::Cell &cell : cells)
            cell.row = p.target;
        out[p.target] = std::move(cells);
    }
    sheet.cells.clear();
    for (auto &[row, cells] : out)
        for (xls::Cell &cell : cells)
            sheet.cells.push_back(std::move(cell));
}

} // namespace

ConvertedWorkbook convertWorkbook(const QByteArray &source, const std::vector<SheetRows> &rows,
                                  const std::vector<AddedSheet> &added)
{
    const auto bytes = makeMemorySource(std::vector<std::uint8_t>(source.begin(), source.end()));
    const std::unique_ptr<SheetReader> file = makeWorkbookReader(detectWorkbookFormat(*bytes));
    auto *excel = dynamic_cast<ExcelReaderBase *>(file.get());
    if (!excel)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook's format cannot be converted"));
    ExcelReaderBase &reader = *excel;
    FontCollector fonts;
    reader.onRecord = [&](AbstractSheetReader &, const BiffRecordHeader &header, std::span<const std::uint8_t> data) {
        fonts.take(reader, header, data);
    };
    reader.loadFromSource(bytes);

    xls::Workbook book;
    FormatTable formats(reader, fonts, book);
    for (std::int32_t s = 0; s < reader.sheets.count(); ++s) {
        const Sheet &from = reader.sheets.sheet(s);
        xls::Worksheet &sheet = book.sheets.emplace_back();
        sheet.name = from.caption;
        for (std::size_t c = 0; c < from.columnWidths.size() && c < xls::MaxColumns; ++c)
            if (from.columnWidths[c])
                sheet.columnWidths.push_back(
                    {std::uint16_t(c), std::uint16_t(std::clamp(*from.columnWidths[c], 0, 0xFFFF))});
        const SheetCells &cells = from.cells;
        for (std::int32_t r = 0; r < cells.count() && r < std::int32_t(xls::MaxRows); ++r) {
            const SheetRow *row = cells.findRow(r);
            if (!row)
                continue;
            for (const SheetRow::Entry &entry : row->cells()) {
                if (entry.cell.value.isNull() || entry.column < 0 || entry.column >= std::int32_t(xls::MaxColumns))
                    continue;
                xls::Cell cell;
                cell.row = std::uint32_t(r);
                cell.column = std::uint16_t(entry.column);
                cell.value = valueOf(entry.cell.value, reader.isPercentXf(entry.cell.formatIndex));
                cell.format = formats.of(entry.cell.formatIndex);
                sheet.cells.push_back(std::move(cell));
            }
        }
    }
    for (const SheetRows &edit : rows)
        if (edit.sheet < book.sheets.size())
            placeRows(book.sheets[edit.sheet], edit);
    for (const AddedSheet &sheet : added) {
        book.sheets.emplace_back().name = sheet.name;
        placeRows(book.sheets.back(), SheetRows{book.sheets.size() - 1, sheet.rows});
    }

    const std::vector<std::uint8_t> written = xls::writeXls(book);
    return {QByteArray(reinterpret_cast<const char *>(written.data()), qsizetype(written.size())),
            int(book.sheets.size())};
}
