#include "sheets/internal/xlsx_sheet_writer.h"

#include "sheets/internal/xlsx_formula_rows.h"
#include "sheets/internal/xlsx_markup.h"

#include <algorithm>

namespace xlsx {

void SheetWriter::noteCell(std::int32_t column, std::int64_t row)
{
    m_any = true;
    m_minRow = std::min(m_minRow, row);
    m_maxRow = std::max(m_maxRow, row);
    m_minColumn = std::min(m_minColumn, column);
    m_maxColumn = std::max(m_maxColumn, column);
}

std::string SheetWriter::dimensionRef() const
{
    if (!m_any)
        return "A1";
    const std::string first = cellReference(m_minColumn, m_minRow), last = cellReference(m_maxColumn, m_maxRow);
    return first == last ? first : first + ":" + last;
}

// A cell kept as it was, at a new row when the row moved.
std::string SheetWriter::movedCell(const CellInfo &cell, std::int64_t sourceRow, std::int64_t targetRow,
                                   const std::string &prefix)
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
                                    : withAttribute(view(cell.startTag), "r", cellReference(cell.column, targetRow));
        return tag + m_xml.substr(cell.startTag.end, cell.formulaText.begin - cell.startTag.end)
               + escapeXml(formula, false) + m_xml.substr(cell.formulaText.end, cell.whole.end - cell.formulaText.end);
    }
    if (sourceRow == targetRow && !orphan)
        return view(cell.whole);
    if (cell.hasFormula) {
        formulasDropped = true;
        return lastResult(cell, targetRow, prefix);
    }
    const std::string tag = withAttribute(view(cell.startTag), "r", cellReference(cell.column, targetRow));
    return tag + m_xml.substr(cell.startTag.end, cell.whole.end - cell.startTag.end);
}

// A moved formula cell as the value it last computed.
std::string SheetWriter::lastResult(const CellInfo &cell, std::int64_t targetRow, const std::string &prefix)
{
    std::string out = "<" + prefix + "c r=\"" + cellReference(cell.column, targetRow) + "\"";
    if (!cell.style.empty())
        out += " s=\"" + escapeXml(cell.style, true) + "\"";
    if (cell.type == "str" || cell.type == "inlineStr")
        return out + " t=\"inlineStr\"><" + prefix + "is><" + prefix + "t xml:space=\"preserve\">"
               + escapeXml(cell.type == "str" ? cell.value : cell.inlineText, false) + "</" + prefix + "t></" + prefix
               + "is></" + prefix + "c>";
    if (cell.value.empty())
        return out + "/>";
    if (cell.type == "b" || cell.type == "e" || cell.type == "s")
        out += " t=\"" + cell.type + "\"";
    return out + "><" + prefix + "v>" + escapeXml(cell.value, false) + "</" + prefix + "v></" + prefix + "c>";
}

std::string SheetWriter::changedCell(const CellChange &change, const CellInfo *source, std::int64_t targetRow,
                                     const std::string &prefix)
{
    std::string out = "<" + prefix + "c r=\"" + cellReference(change.column, targetRow) + "\"";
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
        return out + " t=\"inlineStr\"><" + prefix + "is><" + prefix + "t xml:space=\"preserve\">"
               + cellText(change.text) + "</" + prefix + "t></" + prefix + "is></" + prefix + "c>";
    }
    return {};
}

std::string SheetWriter::placedRow(const RowPlacement &placement, const RowInfo *source, bool lastOfSheet)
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
            startTag.erase(startTag.size() - 2, 1); // an empty row gets cells now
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
        cells = "<" + prefix + "c r=\"" + cellReference(0, target) + "\" t=\"inlineStr\"><" + prefix + "is><" + prefix
                + "t></" + prefix + "t></" + prefix + "is></" + prefix + "c>";
    }
    if (cells.empty() && source == nullptr)
        return {};
    return startTag + cells + "</" + name + ">";
}

std::string SheetWriter::keptRow(const RowInfo &row)
{
    for (const CellInfo &cell : cellsOf(row))
        noteCell(cell.column, row.number);
    return view(row.whole);
}

} // namespace xlsx
