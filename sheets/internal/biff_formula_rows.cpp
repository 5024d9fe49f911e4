#include "sheets/internal/biff_formula_rows.h"

#include <algorithm>

namespace biff8 {

namespace {

constexpr std::uint8_t PtgExp = 0x01, PtgTbl = 0x02;

// Follows a formula's references to rows that moved: a reference (PtgRef, or a PtgArea of one
// row) to a cell of a moved row points at the row it went to, as a reference follows cells
// that are cut and pasted, so a formula beside an employee's days still adds up that
// employee's days. newRow maps a source row to its target, -1 where the row stays. Areas over
// several rows, references to other sheets and tokens we do not walk are left as they are.
// Returns false when nothing changed.
bool followMovedRowsIn(std::uint8_t *rgce, std::size_t size, const std::vector<std::int32_t> &newRow)
{
    bool changed = false;
    auto remap = [&](std::uint8_t *rowField) {
        const std::uint16_t row = std::uint16_t(rowField[0] | (rowField[1] << 8));
        const std::int32_t to = newRow[row];
        if (to >= 0 && to != row) {
            rowField[0] = std::uint8_t(to);
            rowField[1] = std::uint8_t(to >> 8);
            changed = true;
        }
    };
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t ptg = rgce[i++];
        std::size_t length = 0;
        if (ptg >= 0x03 && ptg <= 0x16) {
            length = 0;           // operators
        } else if (ptg == 0x17) { // string constant
            if (i + 2 > size)
                return changed;
            length = 2 + std::size_t(rgce[i]) * ((rgce[i + 1] & 1) ? 2 : 1);
        } else if (ptg == 0x19) { // attribute; a choose carries its jump table
            if (i + 3 > size)
                return changed;
            const std::size_t count = std::size_t(rgce[i + 1] | (rgce[i + 2] << 8));
            length = 3 + ((rgce[i] & 0x04) ? 2 * (count + 1) : 0);
        } else if (ptg == 0x1C || ptg == 0x1D) {
            length = 1;
        } else if (ptg == 0x1E) {
            length = 2;
        } else if (ptg == 0x1F) {
            length = 8;
        } else if (ptg >= 0x20 && ptg < 0x80) {
            switch (ptg & 0x1F) {
            case 0x01:
                length = 2;
                break; // function
            case 0x02:
                length = 3;
                break; // function with a count
            case 0x03:
                length = 4;
                break; // name
            case 0x04: // reference
                if (i + 4 > size)
                    return changed;
                remap(rgce + i);
                length = 4;
                break;
            case 0x05: // area
                if (i + 8 > size)
                    return changed;
                if (rgce[i] == rgce[i + 2] && rgce[i + 1] == rgce[i + 3]) {
                    remap(rgce + i);
                    remap(rgce + i + 2);
                }
                length = 8;
                break;
            case 0x07:
            case 0x08:
                length = 6;
                break;
            case 0x09:
                length = 2;
                break;
            case 0x0A:
            case 0x0C:
                length = 4;
                break;
            case 0x0B:
            case 0x0D:
                length = 8;
                break;
            case 0x19:
                length = 6;
                break; // external name
            case 0x1A:
            case 0x1C:
                length = 6;
                break; // references to other sheets
            case 0x1B:
            case 0x1D:
                length = 10;
                break;
            default:
                return changed; // arrays, memory areas: data beyond the tokens
            }
        } else {
            return changed; // shared or table formula, or a token we do not know
        }
        i += length;
    }
    return changed;
}

// The formula cell as the value it last computed: a number, a boolean or error, or a text (its
// STRING record's) as a shared string.
std::vector<std::uint8_t> formulaValue(const SourceRecords &records, SstTable &sst, const Unit &unit)
{
    const std::uint8_t *d = records.data(unit.firstRecord);
    const std::uint16_t column = rd16(d + 2);
    const std::uint16_t xf = rd16(d + 4);
    const std::uint8_t *value = d + 6;
    if (rd16(value + 6) != 0xFFFF)
        return RecordBytes(BiffRecord::Number).u16(0).u16(column).u16(xf).raw(value, 8).take();
    switch (value[0]) {
    case 1:
    case 2:
        return RecordBytes(BiffRecord::BoolErr).u16(0).u16(column).u16(xf).u8(value[2]).u8(value[0] == 2).take();
    case 0: {
        std::vector<std::span<const std::uint8_t>> pieces;
        for (std::size_t i = unit.firstRecord + 1; i < unit.firstRecord + unit.recordCount; ++i) {
            const std::uint16_t n = records[i].id;
            if (n == BiffRecord::String || (n == BiffRecord::Continue && !pieces.empty()))
                pieces.emplace_back(records.data(i), records[i].length);
            else if (!pieces.empty())
                break;
        }
        const std::u16string text = continuedText(pieces);
        return RecordBytes(BiffRecord::LabelSst).u16(0).u16(column).u16(xf).u32(sst.indexOf(text)).take();
    }
    default:
        return RecordBytes(BiffRecord::LabelSst).u16(0).u16(column).u16(xf).u32(sst.indexOf(u"")).take();
    }
}

} // namespace

void breakFormulas(const SourceRecords &records, SstTable &sst, ParsedSheet &sheet, const std::vector<bool> &moved,
                   const std::vector<std::uint32_t> &edited)
{
    // edited is sorted: few cells are formulas, so a search per formula is all it costs.
    auto isEdited = [&](std::uint32_t cell) { return std::binary_search(edited.begin(), edited.end(), cell); };
    auto key = [](std::uint32_t row, std::uint32_t column) { return (row << 16) | column; };
    for (const std::uint32_t row : sheet.rows.rows()) {
        for (Unit &unit : sheet.rows[row].units) {
            const Record &r = records[unit.firstRecord];
            if (r.id != BiffRecord::Formula8 || r.length < 20)
                continue;
            const std::uint8_t *d = records.data(unit.firstRecord);
            const bool ownMoved = moved[row] || isEdited(key(row, unit.firstColumn));
            bool broken = false;
            if (r.length >= 27 && rd16(d + 20) >= 5 && (d[22] == PtgExp || d[22] == PtgTbl)) {
                const std::uint16_t masterRow = rd16(d + 23);
                const std::uint16_t masterColumn = rd16(d + 25);
                broken = ownMoved || moved[masterRow] || isEdited(key(masterRow, masterColumn));
            }
            bool isMaster = false;
            for (std::size_t i = unit.firstRecord + 1; i < unit.firstRecord + unit.recordCount; ++i) {
                const std::uint16_t n = records[i].id;
                isMaster = isMaster || n == BiffRecord::ShrFmla8 || n == BiffRecord::Array || n == BiffRecord::Table;
            }
            if (broken || (isMaster && ownMoved)) {
                unit.owned = formulaValue(records, sst, unit);
                unit.hasOwned = true;
            }
        }
    }
}

void followMovedRows(const SourceRecords &records, ParsedSheet &sheet, const std::vector<std::int32_t> &newRow)
{
    for (const std::uint32_t row : sheet.rows.rows()) {
        for (Unit &unit : sheet.rows[row].units) {
            if (unit.hasOwned || records[unit.firstRecord].id != BiffRecord::Formula8
                || records[unit.firstRecord].length < 22)
                continue;
            const std::uint8_t *d = records.data(unit.firstRecord);
            const std::size_t size = std::min<std::size_t>(rd16(d + 20), records[unit.firstRecord].length - 22u);
            std::vector<std::uint8_t> copy;
            for (std::size_t i = unit.firstRecord; i < unit.firstRecord + unit.recordCount; ++i) {
                const auto whole = records.whole(i);
                copy.insert(copy.end(), whole.begin(), whole.end());
            }
            if (followMovedRowsIn(copy.data() + 4 + 22, size, newRow)) {
                unit.owned = std::move(copy);
                unit.hasOwned = true;
            }
        }
    }
}

} // namespace biff8
