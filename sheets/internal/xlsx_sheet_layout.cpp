#include "sheets/internal/xlsx_sheet_layout.h"

#include "sheets/internal/xlsx_markup.h"
#include "sheets/internal/xlsx_worksheet.h"
#include "sheets/internal/xlsx_xml.h"
#include "sheets/sheets_error.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>

namespace xlsx {

namespace {

// One pass over the worksheet: where its rows, cells, dimension and sheetData stand.
class LayoutHandler final : public XmlHandler, public SheetLayout {
public:
    explicit LayoutHandler(const std::string &partName) : m_partName(partName) {}
    void attach(XmlStream &stream) { m_stream = &stream; }

    void startElement(std::string_view name, const XmlAttributes &attributes) override
    {
        const Slice tag = here();
        if (m_cell != nullptr) {
            if (name == "f") {
                m_cell->hasFormula = true;
                m_inFormula = true;
                m_cell->formulaText = {tag.end, tag.end};
                const char *type = attributes.get("t");
                m_cell->plainFormula = type == nullptr || std::strcmp(type, "normal") == 0;
                const char *index = attributes.get("si");
                if (type != nullptr && std::strcmp(type, "shared") == 0 && index != nullptr) {
                    m_cell->sharedIndex = index;
                    m_cell->sharedMaster = attributes.get("ref") != nullptr;
                }
            } else if (name == "v")
                m_inValue = true;
            else if (name == "is")
                m_cell->hasInline = m_inInline = true;
            else if (name == "rPh")
                ++m_phonetic;
            else if (name == "t" && m_inInline && m_phonetic == 0)
                m_inText = true;
            return;
        }
        if (name == "sheetData" && !m_inSheetData) {
            m_inSheetData = true;
            sheetDataStart = tag;
        } else if (name == "row" && m_inSheetData) {
            RowInfo row;
            // Counted as the reader counts: a row without a number follows the last cell's row.
            const char *r = attributes.get("r");
            if (r == nullptr || !parseRowNumber(r, m_row))
                ++m_row;
            row.number = m_row;
            if (!rows.empty() && row.number <= rows.back().number)
                cellsInTheirRows = false;
            if (row.number >= MaxRows)
                throw SheetsError(
                    SHEETS_MESSAGE("SheetsError", "The worksheet part \"%1\" has a row beyond the worksheet's rows"),
                    {m_partName});
            row.whole.begin = tag.begin;
            row.startTag = tag;
            row.firstCell = cells.size();
            rows.push_back(std::move(row));
            m_column = -1;
            m_inRow = true;
        } else if (name == "c" && m_inSheetData) {
            CellInfo cell;
            const char *r = attributes.get("r");
            CellReference at;
            if (r != nullptr && parseCellReference(r, at)) {
                if (at.column >= MaxColumns)
                    throw SheetsError(
                        SHEETS_MESSAGE("SheetsError",
                                       "The worksheet part \"%1\" has a cell beyond the worksheet's columns"),
                        {m_partName});
                cell.column = at.column;
                m_row = at.row;
            } else {
                cell.column = m_column + 1;
                m_row = std::max<std::int64_t>(m_row, 0);
            }
            cell.row = m_row;
            if (!m_inRow || cell.row != rows.back().number || cell.column <= m_column)
                cellsInTheirRows = false;
            m_column = cell.column;
            const char *s = attributes.get("s");
            const char *t = attributes.get("t");
            cell.style = s ? s : "";
            cell.type = t ? t : "";
            cell.whole.begin = tag.begin;
            cell.startTag = tag;
            cells.push_back(std::move(cell));
            if (m_inRow)
                ++rows.back().cellCount;
            m_cell = &cells.back();
        } else if (name == "dimension") {
            dimension = tag;
            hasDimension = true;
        } else if ((name == "mergeCell" || name == "hyperlink") && !m_inSheetData && attributes.get("ref")) {
            anchored.push_back({tag, attributes.get("ref")});
        }
    }

    void endElement(std::string_view name) override
    {
        const Slice tag = here();
        // An empty element ("<c r="A1"/>") ends where its start tag does.
        const auto endOf = [&](const Slice &startTag) { return tag.end > startTag.end ? tag.end : startTag.end; };
        if (m_cell != nullptr) {
            if (name == "c") {
                m_cell->whole.end = endOf(m_cell->startTag);
                m_cell = nullptr;
            } else if (name == "v") {
                m_inValue = false;
            } else if (name == "f") {
                m_inFormula = false;
                m_cell->formulaText.end = std::max(m_cell->formulaText.begin, tag.begin);
            } else if (name == "is") {
                m_inInline = false;
            } else if (name == "rPh") {
                --m_phonetic;
            } else if (name == "t") {
                m_inText = false;
            }
            return;
        }
        if (name == "row" && m_inRow) {
            rows.back().whole.end = endOf(rows.back().startTag);
            m_inRow = false;
        } else if (name == "sheetData" && m_inSheetData) {
            m_inSheetData = false;
            sheetDataEnd = tag.end > sheetDataStart.end ? tag : Slice{sheetDataStart.end, sheetDataStart.end};
            sawSheetData = true;
        }
    }

    void characters(std::string_view text) override
    {
        // A cell's value is needed only to write a moved formula as its result.
        if (m_cell == nullptr || !m_cell->hasFormula)
            return;
        if (m_inFormula)
            m_cell->formula.append(text);
        else if (m_inValue)
            m_cell->value.append(text);
        else if (m_inText)
            m_cell->inlineText.append(text);
    }

private:
    Slice here() const
    {
        const auto offset = std::size_t(m_stream->eventOffset());
        return {offset, offset + std::size_t(m_stream->eventLength())};
    }

    const std::string &m_partName;
    XmlStream *m_stream = nullptr;
    CellInfo *m_cell = nullptr;
    bool m_inSheetData = false, m_inRow = false, m_inValue = false, m_inFormula = false, m_inInline = false,
         m_inText = false;
    int m_phonetic = 0;
    std::int32_t m_column = -1;
    std::int64_t m_row = -1; // the reader's current row
};

} // namespace

SheetLayout readSheetLayout(const std::string &xml, const std::string &partName)
{
    LayoutHandler layout(partName);
    {
        XmlStream stream(layout, partName);
        layout.attach(stream);
        stream.feed(xml);
        stream.finish();
    }
    return std::move(static_cast<SheetLayout &>(layout));
}

std::string withCellsInTheirRows(const std::string &xml, const SheetLayout &layout)
{
    const auto text = [&](const Slice &slice) {
        return std::string_view(xml).substr(slice.begin, slice.end - slice.begin);
    };
    std::map<std::int64_t, const RowInfo *> elementOf;
    for (const RowInfo &row : layout.rows)
        elementOf.emplace(row.number, &row);
    std::map<std::int64_t, std::map<std::int32_t, const CellInfo *>> cellsOf;
    for (const CellInfo &cell : layout.cells)
        cellsOf[cell.row][cell.column] = &cell;
    for (const auto &[number, row] : elementOf)
        cellsOf[number];

    const std::string rowName = layout.rows.empty() ? prefixOf(elementName(text(layout.sheetDataStart))) + "row"
                                                    : elementName(text(layout.rows.front().startTag));
    std::string rows;
    rows.reserve(layout.sheetDataEnd.begin - layout.sheetDataStart.end + 64 * cellsOf.size());
    for (const auto &[number, cells] : cellsOf) {
        const auto element = elementOf.find(number);
        std::string start =
            element == elementOf.end() ? "<" + rowName + ">" : std::string(text(element->second->startTag));
        start = withAttribute(start, "r", std::to_string(number + 1));
        const bool closed = start.size() >= 2 && start.compare(start.size() - 2, 2, "/>") == 0;
        if (cells.empty() && closed) {
            rows += start;
            continue;
        }
        if (closed)
            start.erase(start.size() - 2, 1);
        rows += start;
        for (const auto &[column, cell] : cells) {
            rows += withAttribute(text(cell->startTag), "r", cellReference(column, number));
            rows += text(Slice{cell->startTag.end, cell->whole.end});
        }
        rows += "</";
        rows += element == elementOf.end() ? rowName : elementName(start);
        rows += '>';
    }
    std::string result = xml.substr(0, layout.sheetDataStart.end);
    result += rows;
    result.append(xml, layout.sheetDataEnd.begin, std::string::npos);
    return result;
}

} // namespace xlsx
