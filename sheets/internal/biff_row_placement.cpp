#include "sheets/internal/biff_row_placement.h"

#include "sheets/internal/biff_formula_rows.h"
#include "sheets/sheets_error.h"

#include <algorithm>
#include <optional>

namespace biff8 {

namespace {

std::uint16_t unitXf(const SourceRecords &records, const Unit &unit)
{
    const std::uint8_t *d = unit.hasOwned ? unit.owned.data() + 4 : records.data(unit.firstRecord);
    return rd16(d + 4);
}

// The change made to the row's cells: the cell it replaces goes, taking its format along, and
// a MULRK or MULBLANK that covers it first falls apart into single cells.
void applyChange(const SourceRecords &records, SstTable &sst, SheetRow &row, const CellChange &change,
                 std::uint16_t defaultXf)
{
    const std::uint16_t column = change.column;
    auto covering = std::find_if(row.units.begin(), row.units.end(),
                                 [&](const Unit &u) { return u.firstColumn <= column && column <= u.lastColumn; });
    std::optional<std::uint16_t> xf;
    if (covering != row.units.end()) {
        if (covering->firstColumn != covering->lastColumn && !covering->hasOwned) {
            // A MULRK or MULBLANK loses one of its cells: its others become single records.
            const Unit multi = *covering;
            const std::uint8_t *d = records.data(multi.firstRecord);
            const bool rk = records[multi.firstRecord].id == BiffRecord::MulRk;
            const std::size_t entry = rk ? 6 : 2;
            const std::size_t count = (records[multi.firstRecord].length - 6) / entry;
            row.units.erase(covering);
            for (std::size_t k = 0; k < count; ++k) {
                const auto c = std::uint16_t(multi.firstColumn + k);
                const std::uint8_t *e = d + 4 + k * entry;
                Unit single;
                single.firstColumn = single.lastColumn = c;
                single.hasOwned = true;
                single.owned = rk ? RecordBytes(BiffRecord::Rk).u16(0).u16(c).raw(e, 6).take()
                                  : RecordBytes(BiffRecord::Blank).u16(0).u16(c).raw(e, 2).take();
                row.units.push_back(std::move(single));
            }
            covering = std::find_if(row.units.begin(), row.units.end(),
                                    [&](const Unit &u) { return u.firstColumn <= column && column <= u.lastColumn; });
        }
        if (covering != row.units.end()) {
            xf = unitXf(records, *covering);
            row.units.erase(covering);
        }
    }
    if (change.kind == CellChange::Kind::Blank && !xf)
        return;
    Unit unit;
    unit.firstColumn = unit.lastColumn = column;
    unit.hasOwned = true;
    const std::uint16_t format = xf.value_or(defaultXf);
    switch (change.kind) {
    case CellChange::Kind::Blank:
        unit.owned = RecordBytes(BiffRecord::Blank).u16(0).u16(column).u16(format).take();
        break;
    case CellChange::Kind::Number:
        unit.owned = RecordBytes(BiffRecord::Number).u16(0).u16(column).u16(format).f64(change.number).take();
        break;
    case CellChange::Kind::Text:
        unit.owned =
            RecordBytes(BiffRecord::LabelSst).u16(0).u16(column).u16(format).u32(sst.indexOf(change.text)).take();
        break;
    }
    row.units.push_back(std::move(unit));
}

} // namespace

void rebuildSheet(const SourceRecords &records, SstTable &sst, std::uint16_t defaultXf, std::size_t begin,
                  std::size_t end, const SheetRows &edit, SheetOutput &out)
{
    ParsedSheet sheet = parseSheet(records, begin, end);

    std::vector<bool> moved(65536, false);
    std::vector<std::uint32_t> edited;
    std::vector<const RowPlacement *> targets(RowTable::RowLimit, nullptr);
    for (const RowPlacement &p : edit.rows) {
        if (p.target > 0xFFFF || p.source > 0xFFFF)
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "A worksheet row beyond 65536 cannot be written"));
        targets[p.target] = &p;
        if (p.source != std::int64_t(p.target)) {
            moved[p.target] = true;
            if (p.source >= 0)
                moved[std::size_t(p.source)] = true;
        }
        if (p.source >= 0)
            for (const CellChange &c : p.changes)
                edited.push_back((std::uint32_t(p.source) << 16) | c.column);
    }
    std::sort(edited.begin(), edited.end());
    breakFormulas(records, sst, sheet, moved, edited);
    std::vector<std::int32_t> newRow(RowTable::RowLimit, -1);
    for (const RowPlacement &p : edit.rows)
        if (p.source >= 0 && p.source != std::int64_t(p.target))
            newRow[std::size_t(p.source)] = std::int32_t(p.target);
    followMovedRows(records, sheet, newRow);

    // Each source row goes to one place, so its cells are moved there, not copied; a row that
    // two placements name (no caller of ours does) is copied for the first.
    std::vector<std::uint8_t> uses(RowTable::RowLimit, 0);
    for (const RowPlacement &p : edit.rows)
        if (p.source >= 0 && uses[std::size_t(p.source)] < 2)
            ++uses[std::size_t(p.source)];
    RowTable rows;
    for (const std::uint32_t row : sheet.rows.rows())
        if (!moved[row] && !targets[row])
            rows[row] = std::move(sheet.rows[row]);
    for (std::uint32_t target = 0; target < RowTable::RowLimit; ++target) {
        const RowPlacement *placement = targets[target];
        if (!placement)
            continue;
        SheetRow row;
        if (placement->source >= 0) {
            const auto source = std::uint32_t(placement->source);
            if (SheetRow *from = sheet.rows.find(source))
                row = --uses[source] == 0 ? std::move(*from) : *from;
        }
        std::uint16_t rowXf = defaultXf;
        if (row.rowRecord) {
            const std::uint8_t *d = records.data(*row.rowRecord);
            if (rd16(d + 12) & 0x0080) // the row has a format of its own
                rowXf = rd16(d + 14) & 0x0FFF;
        }
        for (const CellChange &change : placement->changes)
            applyChange(records, sst, row, change, rowXf);
        if (row.rowRecord || !row.units.empty())
            rows[target] = std::move(row);
        else
            rows.erase(target);
    }
    for (const std::uint32_t row : rows.rows()) {
        std::vector<Unit> &units = rows[row].units;
        if (!std::is_sorted(units.begin(), units.end(),
                            [](const Unit &a, const Unit &b) { return a.firstColumn < b.firstColumn; }))
            std::stable_sort(units.begin(), units.end(),
                             [](const Unit &a, const Unit &b) { return a.firstColumn < b.firstColumn; });
    }

    std::uint32_t rowMin = 0, rowEnd = 0;
    std::uint16_t columnMin = 0xFFFF, columnEnd = 0;
    bool anyCell = false;
    for (const std::uint32_t row : rows.rows()) {
        const SheetRow &data = rows.at(row);
        if (data.units.empty())
            continue;
        if (!anyCell)
            rowMin = row;
        anyCell = true;
        rowEnd = row + 1;
        columnMin = std::min(columnMin, data.units.front().firstColumn);
        for (const Unit &u : data.units)
            columnEnd = std::max<std::uint16_t>(columnEnd, std::uint16_t(u.lastColumn + 1));
    }
    if (!anyCell)
        columnMin = 0;

    std::optional<std::size_t> indexAt;
    std::optional<std::size_t> defColWidthAt;
    auto writeOther = [&](std::size_t i) {
        const Record &r = records[i];
        if (r.id == BiffRecord::Index && !indexAt) {
            indexAt = out.bytes.position();
            out.bytes.begin(BiffRecord::Index);
            out.bytes.zeros(16 + 4 * ((rows.size() + RowsPerBlock - 1) / RowsPerBlock));
            out.bytes.end();
            return;
        }
        if (r.id == BiffRecord::Index)
            return;
        if (r.id == BiffRecord::Dimensions) {
            writeDimensions(out.bytes, rowMin, rowEnd, columnMin, columnEnd);
            return;
        }
        if (r.id == BiffRecord::DefColWidth && !defColWidthAt)
            defColWidthAt = out.bytes.position();
        if (r.id == BiffRecord::LabelSst)
            ++out.labelSstCount;
        const std::size_t at = out.bytes.position() + 4;
        out.bytes.raw(records.whole(i));
        // A comment, a merged range or a hyperlink of one row goes where its row went.
        auto follow = [&](std::size_t field) {
            const std::int32_t to = newRow[rd16(out.bytes.data() + at + field)];
            if (to >= 0)
                out.bytes.patchU16(at + field, std::uint16_t(to));
        };
        auto followRange = [&](std::size_t field) {
            if (rd16(out.bytes.data() + at + field) == rd16(out.bytes.data() + at + field + 2)) {
                follow(field);
                follow(field + 2);
            }
        };
        if (r.id == BiffRecord::Note && r.length >= 4) {
            follow(0);
        } else if (r.id == BiffRecord::HLink && r.length >= 8) {
            followRange(0);
        } else if (r.id == BiffRecord::MergeCells && r.length >= 2) {
            const std::size_t count = std::min<std::size_t>(rd16(out.bytes.data() + at), (r.length - 2u) / 8);
            for (std::size_t k = 0; k < count; ++k)
                followRange(2 + 8 * k);
        }
    };

    std::vector<std::size_t> dbCells;
    for (std::size_t k = 0; k < sheet.tableAt && k < sheet.others.size(); ++k)
        writeOther(sheet.others[k]);
    writeCellTable(records, rows, sheet.hadIndex, out, dbCells);
    for (std::size_t k = sheet.tableAt; k < sheet.others.size(); ++k)
        writeOther(sheet.others[k]);

    if (indexAt) {
        const std::size_t data = *indexAt + 4;
        if (rows.size() > 0) {
            const std::vector<std::uint32_t> present = rows.rows();
            out.bytes.patchU32(data + 4, present.front());
            out.bytes.patchU32(data + 8, present.back() + 1);
        }
        if (defColWidthAt) {
            out.bytes.patchU32(data + 12, std::uint32_t(*defColWidthAt));
            out.relativeFields.push_back(data + 12);
        }
        for (std::size_t k = 0; k < dbCells.size(); ++k) {
            out.bytes.patchU32(data + 16 + 4 * k, std::uint32_t(dbCells[k]));
            out.relativeFields.push_back(data + 16 + 4 * k);
        }
    }
}

} // namespace biff8
