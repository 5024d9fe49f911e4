#include "sheets/internal/biff_cell_table.h"

#include <algorithm>
#include <array>

namespace biff8 {

namespace {

constexpr std::size_t RowRecordSize = 20; // header included

void writeUnit(const SourceRecords &records, const Unit &unit, std::uint32_t row, SheetOutput &out)
{
    auto writeRecord = [&](std::span<const std::uint8_t> whole) {
        const std::size_t at = out.bytes.position();
        out.bytes.raw(whole);
        const std::uint16_t n = rd16(whole.data());
        if (isCellRecord(n))
            out.bytes.patchU16(at + 4, std::uint16_t(row));
        if (n == BiffRecord::LabelSst)
            ++out.labelSstCount;
    };
    if (unit.hasOwned) {
        std::span<const std::uint8_t> rest(unit.owned);
        while (rest.size() >= 4) {
            const std::size_t size = 4 + std::size_t(rd16(rest.data() + 2));
            writeRecord(rest.first(size));
            rest = rest.subspan(size);
        }
        return;
    }
    for (std::size_t i = unit.firstRecord; i < unit.firstRecord + unit.recordCount; ++i)
        writeRecord(records.whole(i));
}

} // namespace

std::vector<std::uint32_t> RowTable::rows() const
{
    std::vector<std::uint32_t> out;
    out.reserve(m_count);
    for (std::uint32_t r = 0; r < m_present.size(); ++r)
        if (m_present[r])
            out.push_back(r);
    return out;
}

ParsedSheet parseSheet(const SourceRecords &records, std::size_t begin, std::size_t end)
{
    ParsedSheet sheet;
    std::optional<std::size_t> tableAt;
    std::optional<std::size_t> dimensionsAt;
    std::optional<std::size_t> window2At;
    Unit *last = nullptr; // the unit later attachments belong to
    // The cells of each row counted first, so each row's list is made once at its size.
    std::vector<std::uint16_t> cellsInRow(RowTable::RowLimit, 0);
    for (std::size_t i = begin; i < end; ++i)
        if (isCellRecord(records[i].id) && records[i].length >= 6) {
            std::uint16_t &n = cellsInRow[rd16(records.data(i))];
            n = std::uint16_t(std::min(n + 1, 0xFFFF));
        }
    int depth = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const Record &r = records[i];
        const std::uint8_t *d = records.data(i);
        if (BiffRecord::isBof(r.id))
            ++depth;
        if (depth != 1 || BiffRecord::isBof(r.id) || r.id == BiffRecord::Eof) {
            if (r.id == BiffRecord::Eof)
                --depth;
            sheet.others.push_back(i);
            last = nullptr;
            continue;
        }
        if (last && isCellAttachment(r.id)) {
            last->recordCount = i + 1 - last->firstRecord;
            continue;
        }
        last = nullptr;
        const bool multi = r.id == BiffRecord::MulRk || r.id == BiffRecord::MulBlank;
        if (isCellRecord(r.id) && r.length >= (multi ? 8 : 6)) {
            const std::uint32_t row = rd16(d);
            Unit unit;
            unit.firstColumn = rd16(d + 2);
            unit.lastColumn = multi ? rd16(d + r.length - 2) : unit.firstColumn;
            if (unit.lastColumn < unit.firstColumn)
                unit.lastColumn = unit.firstColumn;
            unit.firstRecord = i;
            unit.recordCount = 1;
            if (!tableAt)
                tableAt = sheet.others.size();
            std::vector<Unit> &units = sheet.rows[row].units;
            if (units.empty())
                units.reserve(cellsInRow[row]);
            units.push_back(std::move(unit));
            last = &units.back();
            continue;
        }
        if (r.id == BiffRecord::Row && r.length >= 16) {
            if (!tableAt)
                tableAt = sheet.others.size();
            sheet.rows[rd16(d)].rowRecord = i;
            continue;
        }
        if (r.id == BiffRecord::DbCell)
            continue;
        if (r.id == BiffRecord::Index)
            sheet.hadIndex = true;
        if (r.id == BiffRecord::Dimensions)
            dimensionsAt = sheet.others.size();
        if (r.id == BiffRecord::Window2 && !window2At)
            window2At = sheet.others.size();
        sheet.others.push_back(i);
    }
    if (tableAt)
        sheet.tableAt = *tableAt;
    else if (dimensionsAt)
        sheet.tableAt = *dimensionsAt + 1;
    else if (window2At)
        sheet.tableAt = *window2At;
    else
        sheet.tableAt = sheet.others.empty() ? 0 : sheet.others.size() - 1;
    return sheet;
}

void writeCellTable(const SourceRecords &records, const RowTable &rows, bool withIndex, SheetOutput &out,
                    std::vector<std::size_t> &dbCells)
{
    std::vector<std::pair<std::uint32_t, const SheetRow *>> ordered;
    ordered.reserve(rows.size());
    for (const std::uint32_t row : rows.rows())
        ordered.emplace_back(row, &rows.at(row));
    for (std::size_t block = 0; block < ordered.size(); block += RowsPerBlock) {
        const std::size_t blockEnd = std::min(ordered.size(), block + RowsPerBlock);
        const std::size_t firstRowAt = out.bytes.position();
        for (std::size_t k = block; k < blockEnd; ++k) {
            const auto [row, data] = ordered[k];
            std::uint16_t first = 0, end = 0;
            if (!data->units.empty()) {
                first = data->units.front().firstColumn;
                for (const Unit &u : data->units)
                    end = std::max<std::uint16_t>(end, std::uint16_t(u.lastColumn + 1));
            }
            const std::size_t at = out.bytes.position();
            if (data->rowRecord) {
                out.bytes.raw(records.whole(*data->rowRecord).first(RowRecordSize));
                out.bytes.patchU16(at + 2, 16);
            } else {
                // Default height, no format of its own.
                static constexpr std::array<std::uint8_t, RowRecordSize> plain = {
                    0x08, 0x02, 16, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0x00, 0x01, 0x0F, 0x00};
                out.bytes.raw(plain);
            }
            out.bytes.patchU16(at + 4, std::uint16_t(row));
            out.bytes.patchU16(at + 6, first);
            out.bytes.patchU16(at + 8, end);
        }
        std::vector<std::size_t> firstCells;
        for (std::size_t k = block; k < blockEnd; ++k) {
            firstCells.push_back(out.bytes.position());
            for (const Unit &unit : ordered[k].second->units)
                writeUnit(records, unit, ordered[k].first, out);
        }
        if (!withIndex)
            continue;
        const std::size_t dbCellAt = out.bytes.position();
        dbCells.push_back(dbCellAt);
        out.bytes.begin(BiffRecord::DbCell);
        out.bytes.u32(std::uint32_t(dbCellAt - firstRowAt));
        std::size_t previous = firstRowAt + RowRecordSize;
        for (const std::size_t at : firstCells) {
            out.bytes.u16(std::uint16_t(std::min<std::size_t>(at - previous, 0xFFFF)));
            previous = at;
        }
        out.bytes.end();
    }
}

} // namespace biff8
