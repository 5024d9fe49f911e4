#include "sheets/xlsx_workbook_writer.h"

#include "sheets/sheets_error.h"
#include "sheets/internal/xlsx_added_sheets.h"
#include "sheets/internal/xlsx_markup.h"
#include "sheets/internal/xlsx_package.h"
#include "sheets/internal/xlsx_package_writer.h"
#include "sheets/internal/xlsx_sheet_layout.h"
#include "sheets/internal/xlsx_sheet_writer.h"
#include "sheets/internal/xlsx_workbook.h"
#include "sheets/internal/xlsx_worksheet.h"

#include <algorithm>
#include <map>
#include <set>

namespace xlsx {

namespace {

// The rest of the document from from on, with each merged range or hyperlink that lies within
// one moved row going along with it (a range over several rows stays where it is).
void appendFollowingRows(std::string &result, const std::string &xml, std::size_t from, const SheetLayout &layout,
                         const std::map<std::int64_t, std::int64_t> &moved)
{
    for (const SheetLayout::Anchored &element : layout.anchored) {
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
        std::string ref = cellReference(first.column, to->second);
        // Appended piece by piece: GCC 12 at -O3 takes a temporary ":" + text for an overlapping copy.
        if (colon != std::string::npos) {
            ref += ':';
            ref += cellReference(last.column, to->second);
        }
        result.append(xml, from, element.startTag.begin - from);
        result += withAttribute(
            std::string_view(xml).substr(element.startTag.begin, element.startTag.end - element.startTag.begin), "ref",
            ref);
        from = element.startTag.end;
    }
    result.append(xml, from, std::string::npos);
}

} // namespace

std::string rewriteWorksheet(const std::string &part, const std::string &partName, const SheetRows &plan,
                             bool *formulasDropped)
{
    SheetLayout layout = readSheetLayout(part, partName);
    if (!layout.sawSheetData)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "The worksheet part \"%1\" has no sheetData"),
                          {std::string(partName)});
    // A damaged part may hold a cell whose reference names another row than the one it stands in,
    // or rows out of order. The reader goes by the references, and so must the rows moved here:
    // the part's rows are first written as the reader reads them.
    std::string regrouped;
    if (!layout.cellsInTheirRows && layout.sheetDataEnd.begin > layout.sheetDataStart.end) {
        regrouped = withCellsInTheirRows(part, layout);
        layout = readSheetLayout(regrouped, partName);
    }
    const std::string &xml = regrouped.empty() ? part : regrouped;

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
    std::map<std::int64_t, std::string> output; // by row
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
    const bool emptySheetData =
        layout.sheetDataEnd.begin == layout.sheetDataStart.end && layout.sheetDataEnd.end == layout.sheetDataStart.end;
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

std::size_t sheetCount(std::span<const std::uint8_t> package)
{
    const Package reading(std::make_shared<MemoryByteSource>(package));
    return readWorkbook(reading).sheets.size();
}

std::vector<std::uint8_t> rewriteWorkbook(std::span<const std::uint8_t> package, std::span<const SheetRows> sheets,
                                          std::span<const AddedWorksheet> added)
{
    const auto source = std::make_shared<MemoryByteSource>(package);
    const Package reading(source);
    const Workbook book = readWorkbook(reading);
    PartContents replacements;
    bool formulasDropped = false;
    for (const SheetRows &plan : sheets) {
        if (plan.sheet >= book.sheets.size() || book.sheets[plan.sheet].kind != SheetKind::Worksheet)
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook has no worksheet number %1"),
                              {std::to_string(plan.sheet + 1)});
        const SheetEntry &sheet = book.sheets[plan.sheet];
        bool dropped = false;
        replacements.emplace_back(sheet.part,
                                  rewriteWorksheet(reading.readAll(sheet.part), sheet.part, plan, &dropped));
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
    PartContents additions;
    addWorksheets(reading, book, added, replacements, additions);
    return replaceParts(package, replacements, removals, additions);
}

} // namespace xlsx
