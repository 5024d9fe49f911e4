#include "sheets/internal/xlsx_worksheet.h"

#include "sheets/code_pages.h"
#include "sheets/sheets_error.h"
#include "sheets/xlsx_reader.h"
#include "sheets/internal/xlsx_xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace xlsx {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty()
           && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool parseDouble(std::string_view text, double &value)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

template <class Int>
bool parseInteger(std::string_view text, Int &value)
{
    text = trimmed(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

enum class CellKind { Number, SharedString, FormulaString, InlineString, Boolean, Error, Date };

CellKind kindOf(const char *type)
{
    if (type == nullptr)
        return CellKind::Number;
    const std::string_view t(type);
    if (t == "s")
        return CellKind::SharedString;
    if (t == "str")
        return CellKind::FormulaString;
    if (t == "inlineStr")
        return CellKind::InlineString;
    if (t == "b")
        return CellKind::Boolean;
    if (t == "e")
        return CellKind::Error;
    if (t == "d")
        return CellKind::Date;
    return CellKind::Number;
}

std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + std::int64_t(doe) - 719468;
}

class WorksheetHandler final : public XmlHandler {
public:
    WorksheetHandler(const SheetEntry &sheet, XlsxReader &reader) : m_sheet(sheet), m_reader(reader) {}

    void startElement(std::string_view name, const XmlAttributes &attributes) override
    {
        if (m_inCell) {
            if (name == "v") {
                m_inValue = true;
            } else if (name == "f") {
                m_formula = true;
            } else if (name == "is") {
                m_inInline = true;
                m_hasInline = true;
            } else if (name == "rPh") {
                ++m_phonetic;
            } else if (name == "t" && m_inInline && m_phonetic == 0) {
                m_inInlineText = true;
            }
            return;
        }
        if (name == "c" && m_inSheetData) {
            startCell(attributes);
        } else if (name == "row" && m_inSheetData) {
            startRow(attributes);
        } else if (name == "sheetData") {
            m_inSheetData = true;
        } else if (name == "dimension") {
            dimension(attributes.get("ref"));
        } else if (name == "col") {
            columnWidth(attributes);
        }
    }

    void endElement(std::string_view name) override
    {
        if (m_inCell) {
            if (name == "c")
                endCell();
            else if (name == "v")
                m_inValue = false;
            else if (name == "is")
                m_inInline = false;
            else if (name == "rPh")
                --m_phonetic;
            else if (name == "t")
                m_inInlineText = false;
            return;
        }
        if (name == "sheetData")
            m_inSheetData = false;
    }

    void characters(std::string_view text) override
    {
        if (m_inValue)
            m_value.append(text);
        else if (m_inInlineText)
            m_inline.append(text);
    }

private:
    [[noreturn]] void beyondLimits(const std::string &where) const
    {
        throw SheetsError(
            SHEETS_MESSAGE(
                "SheetsError",
                "The worksheet \"%1\" has a cell at %2, beyond the 1,048,576 rows and 16,384 columns a worksheet holds; the file is refused"),
            {utf16ToUtf8(m_sheet.name), std::string(where)});
    }

    void startRow(const XmlAttributes &attributes)
    {
        std::int64_t number = 0;
        const char *r = attributes.get("r");
        if (r != nullptr && parseRowNumber(r, number))
            m_row = number;
        else
            ++m_row;
        if (m_row >= MaxRows)
            beyondLimits("row " + std::to_string(m_row + 1));
        m_column = -1;
    }

    void startCell(const XmlAttributes &attributes)
    {
        // One pass over the cell's attributes for the three it may have.
        const char *r = nullptr, *style = nullptr, *type = nullptr;
        for (const char **a = attributes.raw(); *a != nullptr; a += 2) {
            const char *name = a[0];
            if (name[0] == '\0' || name[1] != '\0')
                continue;
            if (name[0] == 'r')
                r = a[1];
            else if (name[0] == 's')
                style = a[1];
            else if (name[0] == 't')
                type = a[1];
        }
        if (r != nullptr) {
            CellReference at;
            if (!parseCellReference(r, at))
                throw SheetsError(
                    SHEETS_MESSAGE("SheetsError",
                                   "The worksheet \"%1\" has a cell whose reference \"%2\" is not a cell reference"),
                    {utf16ToUtf8(m_sheet.name), std::string(r)});
            if (at.row >= MaxRows || at.column >= MaxColumns)
                beyondLimits(r);
            m_row = at.row;
            m_column = at.column;
        } else {
            if (m_row < 0)
                m_row = 0;
            ++m_column;
            if (m_column >= MaxColumns)
                beyondLimits(columnName(m_column) + std::to_string(m_row + 1));
        }
        m_xf = 0;
        if (style != nullptr && !parseInteger(style, m_xf))
            m_xf = 0;
        m_kind = kindOf(type);
        m_inCell = true;
        m_formula = false;
        m_hasInline = false;
        m_value.clear();
        m_inline.clear();
    }

    void endCell()
    {
        m_inCell = m_inValue = m_inInline = m_inInlineText = false;
        m_phonetic = 0;
        const auto row = std::int32_t(m_row);
        const auto column = std::int32_t(m_column);
        if (m_hasInline || m_kind == CellKind::InlineString) {
            if (m_hasInline)
                m_reader.deliverText(row, column, m_xf, decodeText(m_inline));
            return;
        }
        if (m_value.empty())
            return; // a blank cell: only its style is given
        switch (m_kind) {
        case CellKind::SharedString: {
            std::uint32_t index = 0;
            if (parseInteger(m_value, index))
                m_reader.deliverSharedString(row, column, m_xf, index);
            return;
        }
        case CellKind::FormulaString:
        case CellKind::InlineString:
            m_reader.deliverText(row, column, m_xf, decodeText(m_value));
            return;
        case CellKind::Boolean: {
            const std::string_view v = trimmed(m_value);
            m_reader.deliverBoolean(row, column, m_xf, v == "1" || v == "true");
            return;
        }
        case CellKind::Error:
            m_reader.deliverError(row, column, m_xf, std::string(trimmed(m_value)));
            return;
        case CellKind::Date: {
            double days = 0;
            if (parseIsoDate(trimmed(m_value), days))
                m_reader.deliverDate(row, column, m_xf, days);
            return;
        }
        case CellKind::Number: {
            double number = 0;
            if (parseDouble(m_value, number))
                m_reader.deliverNumber(row, column, m_xf, number, m_formula);
            return;
        }
        }
    }

    void dimension(const char *ref)
    {
        if (ref == nullptr || !m_reader.onDimensions)
            return;
        const std::string_view text(ref);
        const std::size_t colon = text.find(':');
        CellReference first, last;
        if (!parseCellReference(text.substr(0, colon), first))
            return;
        if (colon == std::string_view::npos)
            last = first;
        else if (!parseCellReference(text.substr(colon + 1), last))
            return;
        if (last.row >= MaxRows || last.column >= MaxColumns || first.row > last.row || first.column > last.column)
            return;
        m_reader.onDimensions(m_reader, m_reader.sheetIndex, first.row, last.row + 1, first.column, last.column + 1);
    }

    void columnWidth(const XmlAttributes &attributes)
    {
        std::int32_t first = 0, last = 0;
        double width = 0;
        const char *min = attributes.get("min"), *max = attributes.get("max"), *w = attributes.get("width");
        if (!m_reader.onColumnWidth || min == nullptr || max == nullptr || w == nullptr || !parseInteger(min, first)
            || !parseInteger(max, last) || !parseDouble(w, width) || first < 1 || width < 0 || width > 255)
            return;
        last = std::min(last, WidthColumns);
        for (std::int32_t column = first - 1; column < last; ++column)
            m_reader.onColumnWidth(m_reader, m_reader.sheetIndex, column, std::int32_t(std::lround(width * 256)));
    }

    const SheetEntry &m_sheet;
    XlsxReader &m_reader;
    bool m_inSheetData = false;
    bool m_inCell = false, m_inValue = false, m_inInline = false, m_inInlineText = false, m_hasInline = false;
    bool m_formula = false;
    int m_phonetic = 0;
    std::int64_t m_row = -1;
    std::int64_t m_column = -1;
    std::int32_t m_xf = 0;
    CellKind m_kind = CellKind::Number;
    std::string m_value;
    std::string m_inline;
};

} // namespace

bool parseRowNumber(std::string_view text, std::int64_t &row)
{
    std::int64_t number = 0;
    if (!parseInteger(text, number) || number < 1)
        return false;
    row = number - 1;
    return true;
}

bool parseCellReference(std::string_view text, CellReference &out)
{
    std::size_t i = 0;
    std::int32_t column = 0;
    while (i < text.size() && i < 4) {
        const char c = text[i];
        if (c >= 'A' && c <= 'Z')
            column = column * 26 + (c - 'A' + 1);
        else if (c >= 'a' && c <= 'z')
            column = column * 26 + (c - 'a' + 1);
        else
            break;
        ++i;
    }
    if (i == 0 || i > 3 || i == text.size() || text[i] == '0')
        return false;
    std::int32_t row = 0;
    const std::string_view digits = text.substr(i);
    if (digits.size() > 8)
        return false;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        row = row * 10 + (c - '0');
    }
    out.row = row - 1;
    out.column = column - 1;
    return true;
}

std::string columnName(std::int32_t column)
{
    std::string name;
    for (std::int64_t n = std::int64_t(column) + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), char('A' + (n - 1) % 26));
    return name;
}

bool parseIsoDate(std::string_view text, double &days)
{
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    const auto number = [&](std::size_t at, std::size_t length, auto &value) {
        return at + length <= text.size() && parseInteger(text.substr(at, length), value);
    };
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' || !number(0, 4, year) || !number(5, 2, month)
        || !number(8, 2, day) || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    if (text.size() > 10) {
        if (text[10] != 'T' || text.size() < 19 || text[13] != ':' || text[16] != ':' || !number(11, 2, hour)
            || !number(14, 2, minute))
            return false;
        std::string_view rest = text.substr(17);
        if (!rest.empty() && rest.back() == 'Z')
            rest.remove_suffix(1);
        if (!parseDouble(rest, second) || hour > 24 || minute > 59 || second >= 61)
            return false;
    }
    const std::int64_t base = daysFromCivil(1899, 12, 30);
    days = double(daysFromCivil(year, month, day) - base) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    return true;
}

void readWorksheet(const Package &package, const SheetEntry &sheet, XlsxReader &reader, std::uint64_t &done,
                   std::uint64_t total)
{
    WorksheetHandler handler(sheet, reader);
    XmlStream stream(handler, sheet.part, XmlStream::Namespaces::Dropped, XmlStream::Reading::Scanner);
    package.read(sheet.part, [&](std::span<const char> chunk) {
        stream.feed(chunk);
        done += chunk.size();
        reader.reportProgress(std::int64_t(std::min(done, total)), std::int64_t(total));
    });
    stream.finish();
}

} // namespace xlsx
