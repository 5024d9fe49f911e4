#include "sheets/xlsx_workbook_writer.h"

#include "sheets/code_pages.h"
#include "sheets/sheets_error.h"
#include "sheets/internal/xlsx_package.h"
#include "sheets/internal/xlsx_package_writer.h"
#include "sheets/internal/xlsx_workbook.h"
#include "sheets/internal/xlsx_worksheet.h"
#include "sheets/internal/xlsx_xml.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <span>

namespace xlsx {

namespace {

struct Slice {
    std::size_t begin = 0, end = 0;  // [begin, end) of the document
};

struct CellInfo {
    std::int32_t column = 0;
    Slice whole;
    Slice startTag;
    std::string style;  // the "s" attribute, empty when none
    std::string type;   // the "t" attribute
    bool hasFormula = false;
    std::string sharedIndex;    // "si" of a shared formula, empty for any other
    bool sharedMaster = false;  // the cell that holds the shared formula's text
    bool plainFormula = false;  // a formula of this cell alone (not shared, not an array's)
    Slice formulaText;          // where the formula's text stands in the document
    std::string formula;        // that text, unescaped
    std::string value;  // the text of <v>
    std::string inlineText;
    bool hasInline = false;
};

struct RowInfo {
    std::int64_t number = 0;  // from 0
    Slice whole;
    Slice startTag;
    std::size_t firstCell = 0, cellCount = 0;  // in the sheet's one list of cells
};

// One pass over the worksheet: where its rows, cells, dimension and sheetData stand.
class LayoutHandler final : public XmlHandler {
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
            }
            else if (name == "v")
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
            const char *r = attributes.get("r");
            std::int64_t number = 0;
            if (r != nullptr && std::from_chars(r, r + std::strlen(r), number).ec == std::errc() && number >= 1)
                row.number = number - 1;
            else
                row.number = rows.empty() ? 0 : rows.back().number + 1;
            if (row.number >= MaxRows)
                throw SheetsError(SHEETS_MESSAGE("SheetsError", "The worksheet part \"%1\" has a row beyond the worksheet's rows"), {m_partName});
            row.whole.begin = tag.begin;
            row.startTag = tag;
            row.firstCell = cells.size();
            rows.push_back(std::move(row));
            m_column = -1;
            m_inRow = true;
        } else if (name == "c" && m_inRow) {
            CellInfo cell;
            const char *r = attributes.get("r");
            CellReference at;
            if (r != nullptr && parseCellReference(r, at)) {
                if (at.column >= MaxColumns)
                    throw SheetsError(SHEETS_MESSAGE("SheetsError", "The worksheet part \"%1\" has a cell beyond the worksheet's columns"), {m_partName});
                cell.column = at.column;
            } else {
                cell.column = m_column + 1;
            }
            m_column = cell.column;
            const char *s = attributes.get("s");
            const char *t = attributes.get("t");
            cell.style = s ? s : "";
            cell.type = t ? t : "";
            cell.whole.begin = tag.begin;
            cell.startTag = tag;
            cells.push_back(std::move(cell));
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

    std::vector<RowInfo> rows;
    std::vector<CellInfo> cells;
    // Elements after the cells that name a place by its "ref": merged ranges and hyperlinks.
    struct Anchored {
        Slice startTag;
        std::string ref;
    };
    std::vector<Anchored> anchored;
    Slice sheetDataStart, sheetDataEnd, dimension;
    bool sawSheetData = false, hasDimension = false;

private:
    Slice here() const
    {
        const auto offset = std::size_t(m_stream->eventOffset());
        return {offset, offset + std::size_t(m_stream->eventLength())};
    }

    const std::string &m_partName;
    XmlStream *m_stream = nullptr;
    CellInfo *m_cell = nullptr;
    bool m_inSheetData = false, m_inRow = false, m_inValue = false, m_inFormula = false, m_inInline = false, m_inText = false;
    int m_phonetic = 0;
    std::int32_t m_column = -1;
};

std::string escapeXml(std::string_view text, bool attribute)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += attribute ? "&quot;" : "\""; break;
        case '\r': out += "&#13;"; break;
        case '\t': out += attribute ? "&#9;" : "\t"; break;
        case '\n': out += attribute ? "&#10;" : "\n"; break;
        default: out += c;
        }
    }
    return out;
}

// A text as SpreadsheetML writes it: control characters XML cannot hold as "_xHHHH_", and an
// underscore that would otherwise start such an escape as "_x005F_".
std::string cellText(const std::u16string &text)
{
    std::u16string escaped;
    const auto hex = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool looksEscaped = c == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && hex(text[i + 2]) &&
                                  hex(text[i + 3]) && hex(text[i + 4]) && hex(text[i + 5]) && text[i + 6] == u'_';
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF || looksEscaped) {
            static const char digits[] = "0123456789ABCDEF";
            escaped += u"_x";
            for (int shift = 12; shift >= 0; shift -= 4)
                escaped += char16_t(digits[(c >> shift) & 0xF]);
            escaped += u'_';
        } else {
            escaped += c;
        }
    }
    return escapeXml(utf16ToUtf8(escaped), false);
}

std::string numberText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string reference(std::int32_t column, std::int64_t row) { return columnName(column) + std::to_string(row + 1); }

// The start tag with one attribute's value replaced, or the attribute added after the
// element's name; everything else in the tag stays as written.
std::string withAttribute(std::string_view tag, std::string_view name, const std::string &value)
{
    std::size_t i = 1;
    while (i < tag.size() && tag[i] != ' ' && tag[i] != '\t' && tag[i] != '\r' && tag[i] != '\n' && tag[i] != '/' &&
           tag[i] != '>')
        ++i;
    const std::size_t afterName = i;
    while (i < tag.size()) {
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\r' || tag[i] == '\n'))
            ++i;
        const std::size_t nameStart = i;
        while (i < tag.size() && tag[i] != '=' && tag[i] != ' ' && tag[i] != '/' && tag[i] != '>')
            ++i;
        const std::string_view attribute = tag.substr(nameStart, i - nameStart);
        if (attribute.empty())
            break;
        while (i < tag.size() && tag[i] != '"' && tag[i] != '\'')
            ++i;
        if (i >= tag.size())
            break;
        const char quote = tag[i];
        const std::size_t valueStart = ++i;
        while (i < tag.size() && tag[i] != quote)
            ++i;
        if (attribute == name)
            return std::string(tag.substr(0, valueStart)) + escapeXml(value, true) + std::string(tag.substr(i));
        ++i;
    }
    return std::string(tag.substr(0, afterName)) + " " + std::string(name) + "=\"" + escapeXml(value, true) + "\"" +
           std::string(tag.substr(afterName));
}

std::string elementName(std::string_view tag)
{
    std::size_t end = 1;
    while (end < tag.size() && tag[end] != ' ' && tag[end] != '\t' && tag[end] != '\r' && tag[end] != '\n' &&
           tag[end] != '/' && tag[end] != '>')
        ++end;
    return std::string(tag.substr(1, end - 1));
}

// A prefix in front of a row's element name ("x:row") is the sheet's, and its cells use it too.
std::string prefixOf(const std::string &qualified)
{
    const std::size_t colon = qualified.find(':');
    return colon == std::string::npos ? std::string() : qualified.substr(0, colon + 1);
}

// A formula's text with its references to rows that moved following them: single cells only,
// relative or absolute alike (the row itself moved), not ranges (a range over the employees
// still covers them), not references into other sheets or workbooks, and nothing inside a
// text literal.
std::string followingRows(const std::string &formula, const std::map<std::int64_t, std::int64_t> &moved)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto word = [&](char c) { return letter(c) || digit(c) || c == '_' || c == '.'; };
    std::string out;
    out.reserve(formula.size());
    const std::size_t n = formula.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = formula[i];
        if (c == '"' || c == '\'' || c == '[') {
            // A text, a quoted sheet name or a bracketed reference, copied to its end.
            std::size_t end = i + 1;
            if (c == '[') {
                while (end < n && formula[end] != ']')
                    ++end;
            } else {
                while (end < n && !(formula[end] == c && (end + 1 >= n || formula[end + 1] != c)))
                    end += formula[end] == c ? 2 : 1;  // a doubled quote stands for one
            }
            end = std::min(end + 1, n);
            out.append(formula, i, end - i);
            i = end;
            continue;
        }
        if (!(letter(c) || c == '$') || (i > 0 && (word(formula[i - 1]) || formula[i - 1] == '$'))) {
            out += c;
            ++i;
            continue;
        }
        std::size_t at = i;
        const bool columnFixed = formula[at] == '$';
        at += columnFixed;
        const std::size_t lettersBegin = at;
        while (at < n && letter(formula[at]) && at - lettersBegin < 4)
            ++at;
        const std::size_t letters = at - lettersBegin;
        const bool rowFixed = at < n && formula[at] == '$';
        const std::size_t digitsBegin = at + rowFixed;
        std::size_t end = digitsBegin;
        while (end < n && digit(formula[end]) && end - digitsBegin < 8)
            ++end;
        const bool reference = letters >= 1 && letters <= 3 && end > digitsBegin && formula[digitsBegin] != '0' &&
                               (end == n || (!word(formula[end]) && formula[end] != '(' && formula[end] != '!' &&
                                             formula[end] != ':')) &&
                               (i == 0 || (formula[i - 1] != '!' && formula[i - 1] != ':'));
        if (!reference) {
            // Not a reference (a function's or a name's word): copied whole, so no part of it is
            // taken for one.
            std::size_t wordEnd = i + columnFixed;
            while (wordEnd < n && word(formula[wordEnd]))
                ++wordEnd;
            wordEnd = std::max(wordEnd, i + 1);
            out.append(formula, i, wordEnd - i);
            i = wordEnd;
            continue;
        }
        const std::int64_t row = std::stoll(formula.substr(digitsBegin, end - digitsBegin)) - 1;
        const auto to = moved.find(row);
        out.append(formula, i, digitsBegin - i);
        out += to == moved.end() ? formula.substr(digitsBegin, end - digitsBegin) : std::to_string(to->second + 1);
        i = end;
    }
    return out;
}

class SheetWriter {
public:
    SheetWriter(const std::string &xml, const LayoutHandler &layout) : m_xml(xml), m_layout(layout) {}

    std::span<const CellInfo> cellsOf(const RowInfo &row) const
    {
        return std::span<const CellInfo>(m_layout.cells).subspan(row.firstCell, row.cellCount);
    }

    std::string view(const Slice &slice) const { return m_xml.substr(slice.begin, slice.end - slice.begin); }

    void noteCell(std::int32_t column, std::int64_t row)
    {
        m_any = true;
        m_minRow = std::min(m_minRow, row);
        m_maxRow = std::max(m_maxRow, row);
        m_minColumn = std::min(m_minColumn, column);
        m_maxColumn = std::max(m_maxColumn, column);
    }

    std::string dimensionRef() const
    {
        if (!m_any)
            return "A1";
        const std::string first = reference(m_minColumn, m_minRow), last = reference(m_maxColumn, m_maxRow);
        return first == last ? first : first + ":" + last;
    }

    // A cell kept as it was, at a new row when the row moved.
    std::string movedCell(const CellInfo &cell, std::int64_t sourceRow, std::int64_t targetRow, const std::string &prefix)
    {
        noteCell(cell.column, targetRow);
        // A shared formula whose text went away with its moved master cannot stay a formula either.
        const bool orphan = !cell.sharedIndex.empty() && movedMasters.count(cell.sharedIndex);
        if (cell.hasFormula && cell.plainFormula) {
            const std::string formula = followingRows(cell.formula, movedRows);
            if (sourceRow == targetRow && formula == cell.formula)
                return view(cell.whole);
            formulasDropped = formulasDropped || sourceRow != targetRow;
            const std::string tag = sourceRow == targetRow
                                        ? view(cell.startTag)
                                        : withAttribute(view(cell.startTag), "r", reference(cell.column, targetRow));
            return tag + m_xml.substr(cell.startTag.end, cell.formulaText.begin - cell.startTag.end) +
                   escapeXml(formula, false) + m_xml.substr(cell.formulaText.end, cell.whole.end - cell.formulaText.end);
        }
        if (sourceRow == targetRow && !orphan)
            return view(cell.whole);
        if (cell.hasFormula) {
            formulasDropped = true;
            return lastResult(cell, targetRow, prefix);
        }
        const std::string tag = withAttribute(view(cell.startTag), "r", reference(cell.column, targetRow));
        return tag + m_xml.substr(cell.startTag.end, cell.whole.end - cell.startTag.end);
    }

    // A moved formula cell as the value it last computed.
    std::string lastResult(const CellInfo &cell, std::int64_t targetRow, const std::string &prefix)
    {
        std::string out = "<" + prefix + "c r=\"" + reference(cell.column, targetRow) + "\"";
        if (!cell.style.empty())
            out += " s=\"" + escapeXml(cell.style, true) + "\"";
        if (cell.type == "str" || cell.type == "inlineStr")
            return out + " t=\"inlineStr\"><" + prefix + "is><" + prefix + "t xml:space=\"preserve\">" +
                   escapeXml(cell.type == "str" ? cell.value : cell.inlineText, false) + "</" + prefix + "t></" +
                   prefix + "is></" + prefix + "c>";
        if (cell.value.empty())
            return out + "/>";
        if (cell.type == "b" || cell.type == "e" || cell.type == "s")
            out += " t=\"" + cell.type + "\"";
        return out + "><" + prefix + "v>" + escapeXml(cell.value, false) + "</" + prefix + "v></" + prefix + "c>";
    }

    std::string changedCell(const CellChange &change, const CellInfo *source, std::int64_t targetRow,
                            const std::string &prefix)
    {
        std::string out = "<" + prefix + "c r=\"" + reference(change.column, targetRow) + "\"";
        if (source != nullptr && !source->style.empty())
            out += " s=\"" + escapeXml(source->style, true) + "\"";
        switch (change.kind) {
        case CellChange::Kind::Blank:
            if (source == nullptr)
                return {};
            noteCell(change.column, targetRow);
            return out + "/>";
        case CellChange::Kind::Number:
            noteCell(change.column, targetRow);
            return out + "><" + prefix + "v>" + numberText(change.number) + "</" + prefix + "v></" + prefix + "c>";
        case CellChange::Kind::Text:
            noteCell(change.column, targetRow);
            return out + " t=\"inlineStr\"><" + prefix + "is><" + prefix + "t xml:space=\"preserve\">" +
                   cellText(change.text) + "</" + prefix + "t></" + prefix + "is></" + prefix + "c>";
        }
        return {};
    }

    std::string placedRow(const RowPlacement &placement, const RowInfo *source, bool lastOfSheet)
    {
        const auto target = std::int64_t(placement.target);
        std::map<std::int32_t, const CellChange *> changes;
        for (const CellChange &change : placement.changes)
            changes[change.column] = &change;

        std::string startTag, name = "row";
        if (source != nullptr) {
            startTag = withAttribute(view(source->startTag), "r", std::to_string(target + 1));
            name = elementName(startTag);
            if (startTag.size() >= 2 && startTag[startTag.size() - 2] == '/')
                startTag.erase(startTag.size() - 2, 1);  // an empty row gets cells now
        } else {
            startTag = "<row r=\"" + std::to_string(target + 1) + "\">";
        }
        const std::string prefix = prefixOf(name);

        std::string cells;
        std::set<std::int32_t> written;
        auto pending = changes.begin();
        const auto flushChangesBefore = [&](std::int32_t column) {
            for (; pending != changes.end() && pending->first < column; ++pending)
                if (!written.count(pending->first))
                    cells += changedCell(*pending->second, nullptr, target, prefix);
        };
        if (source != nullptr) {
            for (const CellInfo &cell : cellsOf(*source)) {
                flushChangesBefore(cell.column);
                const auto change = changes.find(cell.column);
                if (change != changes.end()) {
                    cells += changedCell(*change->second, &cell, target, prefix);
                    written.insert(cell.column);
                } else {
                    cells += movedCell(cell, source->number, target, prefix);
                }
            }
        }
        flushChangesBefore(std::numeric_limits<std::int32_t>::max());
        // The load counts rows up to the last that holds a value: an empty last employee keeps
        // its row with an empty text.
        if (cells.empty() && lastOfSheet) {
            noteCell(0, target);
            cells = "<" + prefix + "c r=\"" + reference(0, target) + "\" t=\"inlineStr\"><" + prefix + "is><" + prefix +
                    "t></" + prefix + "t></" + prefix + "is></" + prefix + "c>";
        }
        if (cells.empty() && source == nullptr)
            return {};
        return startTag + cells + "</" + name + ">";
    }

    std::string keptRow(const RowInfo &row)
    {
        for (const CellInfo &cell : cellsOf(row))
            noteCell(cell.column, row.number);
        return view(row.whole);
    }

    bool formulasDropped = false;
    std::set<std::string> movedMasters;  // shared formulas whose master cell moves
    std::map<std::int64_t, std::int64_t> movedRows;  // where each moved row went

private:
    const std::string &m_xml;
    const LayoutHandler &m_layout;
    bool m_any = false;
    std::int64_t m_minRow = std::numeric_limits<std::int64_t>::max(), m_maxRow = -1;
    std::int32_t m_minColumn = std::numeric_limits<std::int32_t>::max(), m_maxColumn = -1;
};

} // namespace

namespace {

// The rest of the document from from on, with each merged range or hyperlink that lies within
// one moved row going along with it (a range over several rows stays where it is).
void appendFollowingRows(std::string &result, const std::string &xml, std::size_t from, const LayoutHandler &layout,
                         const std::map<std::int64_t, std::int64_t> &moved)
{
    for (const LayoutHandler::Anchored &element : layout.anchored) {
        if (element.startTag.begin < from)
            continue;
        const std::size_t colon = element.ref.find(':');
        CellReference first, last;
        if (!parseCellReference(std::string_view(element.ref).substr(0, colon), first))
            continue;
        if (colon == std::string::npos)
            last = first;
        else if (!parseCellReference(std::string_view(element.ref).substr(colon + 1), last))
            continue;
        const auto to = moved.find(first.row);
        if (first.row != last.row || to == moved.end())
            continue;
        std::string ref = reference(first.column, to->second);
        if (colon != std::string::npos)
            ref += ":" + reference(last.column, to->second);
        result.append(xml, from, element.startTag.begin - from);
        result += withAttribute(std::string_view(xml).substr(element.startTag.begin,
                                                             element.startTag.end - element.startTag.begin),
                                "ref", ref);
        from = element.startTag.end;
    }
    result.append(xml, from, std::string::npos);
}

} // namespace

std::string rewriteWorksheet(const std::string &xml, const std::string &partName, const SheetRows &plan,
                             bool *formulasDropped)
{
    LayoutHandler layout(partName);
    {
        XmlStream stream(layout, partName);
        layout.attach(stream);
        stream.feed(xml);
        stream.finish();
    }
    if (!layout.sawSheetData)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "The worksheet part \"%1\" has no sheetData"), {std::string(partName)});

    std::map<std::int64_t, const RowInfo *> sourceRows;
    for (const RowInfo &row : layout.rows)
        sourceRows.emplace(row.number, &row);
    std::map<std::int64_t, const RowPlacement *> targets;
    std::set<std::int64_t> movedAway;
    std::uint32_t lastTarget = 0;
    for (const RowPlacement &placement : plan.rows) {
        targets[placement.target] = &placement;
        lastTarget = std::max(lastTarget, placement.target);
        if (placement.source >= 0 && placement.source != std::int64_t(placement.target))
            movedAway.insert(placement.source);
    }

    SheetWriter writer(xml, layout);
    for (const RowPlacement &placement : plan.rows) {
        if (placement.source >= 0 && placement.source != std::int64_t(placement.target))
            writer.movedRows[placement.source] = placement.target;
        const auto source = sourceRows.find(placement.source);
        if (placement.source < 0 || placement.source == std::int64_t(placement.target) || source == sourceRows.end())
            continue;
        for (const CellInfo &cell : writer.cellsOf(*source->second))
            if (cell.sharedMaster)
                writer.movedMasters.insert(cell.sharedIndex);
    }
    std::map<std::int64_t, std::string> output;  // by row
    for (const RowInfo &row : layout.rows)
        if (!targets.count(row.number) && !movedAway.count(row.number))
            output.emplace(row.number, writer.keptRow(row));
    for (const auto &[target, placement] : targets) {
        const auto source = placement->source >= 0 ? sourceRows.find(placement->source) : sourceRows.end();
        std::string row = writer.placedRow(*placement, source == sourceRows.end() ? nullptr : source->second,
                                           placement->target == lastTarget);
        if (!row.empty())
            output[target] = std::move(row);
    }

    if (formulasDropped != nullptr)
        *formulasDropped = writer.formulasDropped;
    std::string result;
    result.reserve(xml.size() + xml.size() / 8);
    std::size_t at = 0;
    if (layout.hasDimension && layout.dimension.end <= layout.sheetDataStart.begin) {
        result.append(xml, 0, layout.dimension.begin);
        result += withAttribute(writer.view(layout.dimension), "ref", writer.dimensionRef());
        at = layout.dimension.end;
    }
    const bool emptySheetData = layout.sheetDataEnd.begin == layout.sheetDataStart.end &&
                                layout.sheetDataEnd.end == layout.sheetDataStart.end;
    if (emptySheetData) {
        // "<sheetData/>": opened and closed around the rows now.
        std::string open = writer.view(layout.sheetDataStart);
        const std::string name = elementName(open);
        open.erase(open.size() - 2, 1);
        result.append(xml, at, layout.sheetDataStart.begin - at);
        result += open;
        for (const auto &[row, text] : output)
            result += text;
        result += "</" + name + ">";
        appendFollowingRows(result, xml, layout.sheetDataStart.end, layout, writer.movedRows);
        return result;
    }
    result.append(xml, at, layout.sheetDataStart.end - at);
    for (const auto &[row, text] : output)
        result += text;
    appendFollowingRows(result, xml, layout.sheetDataEnd.begin, layout, writer.movedRows);
    return result;
}

namespace {

// The element of a small machine-written part (relationships, content types) that holds
// needle in one of its attributes, cut out; the text unchanged when there is none.
std::string withoutElementHolding(std::string xml, const std::string &element, const std::string &needle)
{
    for (std::size_t at = xml.find(needle); at != std::string::npos; at = xml.find(needle)) {
        const std::size_t begin = xml.rfind("<", at);
        if (begin == std::string::npos || xml.compare(begin + 1, element.size(), element) != 0)
            return xml;
        const std::size_t close = xml.find('>', at);
        if (close == std::string::npos)
            return xml;
        std::size_t end = close + 1;
        if (xml[close - 1] != '/') {
            const std::size_t endTag = xml.find("</" + element + ">", close);
            if (endTag == std::string::npos)
                return xml;
            end = endTag + element.size() + 3;
        }
        xml.erase(begin, end - begin);
    }
    return xml;
}

} // namespace

std::size_t sheetCount(std::span<const std::uint8_t> package)
{
    const Package reading(std::make_shared<MemoryByteSource>(package));
    return readWorkbook(reading).sheets.size();
}

std::vector<std::uint8_t> rewriteWorkbook(std::span<const std::uint8_t> package, std::span<const SheetRows> sheets)
{
    const auto source = std::make_shared<MemoryByteSource>(package);
    const Package reading(source);
    const Workbook book = readWorkbook(reading);
    PartContents replacements;
    bool formulasDropped = false;
    for (const SheetRows &plan : sheets) {
        if (plan.sheet >= book.sheets.size() || book.sheets[plan.sheet].kind != SheetKind::Worksheet)
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook has no worksheet number %1"), {std::to_string(plan.sheet + 1)});
        const SheetEntry &sheet = book.sheets[plan.sheet];
        bool dropped = false;
        replacements.emplace_back(sheet.part, rewriteWorksheet(reading.readAll(sheet.part), sheet.part, plan, &dropped));
        formulasDropped = formulasDropped || dropped;
    }

    std::vector<std::string> removals;
    if (formulasDropped) {
        for (const Relationship &relationship : readRelationships(reading, book.part)) {
            if (relationship.type != "calcChain" || relationship.external || !reading.has(relationship.target))
                continue;
            const std::string relsPart = relationshipsPartOf(book.part);
            const std::string rels = reading.readAll(relsPart), types = reading.readAll("[Content_Types].xml");
            std::string newRels = withoutElementHolding(rels, "Relationship", "Id=\"" + relationship.id + "\"");
            std::string newTypes = withoutElementHolding(types, "Override", "\"/" + relationship.target + "\"");
            // Only when both mentions are found and cut: a chain left listed but gone would be worse
            // than a stale one.
            if (newRels != rels && newTypes != types) {
                removals.push_back(relationship.target);
                replacements.emplace_back(relsPart, std::move(newRels));
                replacements.emplace_back("[Content_Types].xml", std::move(newTypes));
            }
            break;
        }
    }
    return replaceParts(package, replacements, removals);
}

} // namespace xlsx
