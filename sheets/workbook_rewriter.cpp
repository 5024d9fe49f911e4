#include "sheets/workbook_rewriter.h"

#include "sheets/byte_source.h"
#include "sheets/internal/biff8_writer.h"
#include "sheets/internal/cfb_directory.h"
#include "sheets/internal/compound_file.h"
#include "sheets/internal/cfb_writer.h"
#include "sheets/sheets_error.h"
#include "sheets/internal/sst_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace biff8 {

namespace {

namespace id {
constexpr std::uint16_t Bof = 0x0809, Eof = 0x000A, BoundSheet = 0x0085, Sst = 0x00FC,
                        ExtSst = 0x00FF, Continue = 0x003C, Index = 0x020B, DbCell = 0x00D7,
                        Dimensions = 0x0200, Row = 0x0208, DefColWidth = 0x0055, Window2 = 0x023E,
                        Blank = 0x0201, Number = 0x0203, Label = 0x0204, BoolErr = 0x0205,
                        Formula = 0x0006, String = 0x0207, Rk = 0x027E, MulRk = 0x00BD,
                        MulBlank = 0x00BE, LabelSst = 0x00FD, RString = 0x00D6, ShrFmla = 0x04BC,
                        Array = 0x0221, Table = 0x0236, Note = 0x001C, MergeCells = 0x00E5,
                        HLink = 0x01B8;
}

constexpr std::uint16_t GlobalsKind = 0x0005;
constexpr std::uint16_t Biff8Version = 0x0600;
constexpr std::size_t RowsPerBlock = 32;
constexpr std::size_t RowRecordSize = 20;  // header included
constexpr std::uint8_t PtgExp = 0x01, PtgTbl = 0x02;

[[noreturn]] void cannotRewrite(const char *why)
{
    throw SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook cannot be rewritten record by record: %1"), {std::string(why)});
}

std::uint16_t rd16(const std::uint8_t *p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t rd32(const std::uint8_t *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

bool isBofId(std::uint16_t n) { return n == 0x0009 || n == 0x0209 || n == 0x0409 || n == 0x0809; }

bool isCellId(std::uint16_t n)
{
    switch (n) {
    case id::Blank: case id::Number: case id::Label: case id::BoolErr: case id::Formula:
    case id::Rk: case id::MulRk: case id::MulBlank: case id::LabelSst: case id::RString:
        return true;
    default:
        return false;
    }
}

// Records that belong to the cell before them: a formula's string result and the shared
// formula, array or table whose first cell it is, and what continues any of them.
bool isAttachmentId(std::uint16_t n)
{
    return n == id::String || n == id::ShrFmla || n == id::Array || n == id::Table || n == id::Continue;
}

struct Record {
    std::uint16_t id = 0;
    std::uint16_t length = 0;
    std::size_t offset = 0;  // of the header
};

class SourceRecords {
public:
    explicit SourceRecords(std::span<const std::uint8_t> stream) : m_stream(stream)
    {
        std::size_t pos = 0;
        while (stream.size() - pos >= 4) {
            const std::uint16_t length = rd16(stream.data() + pos + 2);
            if (stream.size() - pos - 4 < length)
                break;  // a record cut short ends what can be read
            m_records.push_back({rd16(stream.data() + pos), length, pos});
            pos += 4 + std::size_t(length);
        }
    }

    std::size_t size() const { return m_records.size(); }
    const Record &operator[](std::size_t i) const { return m_records[i]; }
    const std::uint8_t *data(std::size_t i) const { return m_stream.data() + m_records[i].offset + 4; }
    std::span<const std::uint8_t> whole(std::size_t i) const
    {
        return m_stream.subspan(m_records[i].offset, 4 + std::size_t(m_records[i].length));
    }
    std::optional<std::size_t> at(std::size_t offset) const
    {
        const auto it = std::lower_bound(m_records.begin(), m_records.end(), offset,
                                         [](const Record &r, std::size_t o) { return r.offset < o; });
        if (it == m_records.end() || it->offset != offset)
            return std::nullopt;
        return std::size_t(it - m_records.begin());
    }

private:
    std::span<const std::uint8_t> m_stream;
    std::vector<Record> m_records;
};

// Builds one record's bytes, header included.
class RecordBytes {
public:
    explicit RecordBytes(std::uint16_t recordId) { u16(recordId); u16(0); }
    RecordBytes &u8(std::uint8_t v) { m_bytes.push_back(v); return *this; }
    RecordBytes &u16(std::uint16_t v) { u8(std::uint8_t(v)); return u8(std::uint8_t(v >> 8)); }
    RecordBytes &u32(std::uint32_t v) { u16(std::uint16_t(v)); return u16(std::uint16_t(v >> 16)); }
    RecordBytes &f64(double v)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        u32(std::uint32_t(bits));
        return u32(std::uint32_t(bits >> 32));
    }
    RecordBytes &raw(const std::uint8_t *p, std::size_t n) { m_bytes.insert(m_bytes.end(), p, p + n); return *this; }
    std::vector<std::uint8_t> take()
    {
        const std::size_t length = m_bytes.size() - 4;
        m_bytes[2] = std::uint8_t(length);
        m_bytes[3] = std::uint8_t(length >> 8);
        return std::move(m_bytes);
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

// One cell of a row, or the run of cells of a MULRK or MULBLANK: the source records it is made
// of, or records written anew.
struct Unit {
    std::uint16_t firstColumn = 0;
    std::uint16_t lastColumn = 0;
    std::size_t firstRecord = 0;
    std::size_t recordCount = 0;
    std::vector<std::uint8_t> owned;  // whole records; used instead of the source's when set
    bool hasOwned = false;
};

struct SheetRow {
    std::optional<std::size_t> rowRecord;  // the ROW record whose height and format it keeps
    std::vector<Unit> units;
};

// The rows of a sheet by their number: a slot for each of the 65,536 a sheet can have, so a
// table of tens of thousands of rows costs no tree.
class RowTable {
public:
    SheetRow &operator[](std::uint32_t row)
    {
        if (m_slots.empty()) {
            m_slots.resize(RowLimit);
            m_present.assign(RowLimit, false);
        }
        if (!m_present[row]) {
            m_present[row] = true;
            ++m_count;
        }
        return m_slots[row];
    }
    bool has(std::uint32_t row) const { return !m_present.empty() && m_present[row]; }
    SheetRow *find(std::uint32_t row) { return has(row) ? &m_slots[row] : nullptr; }
    void erase(std::uint32_t row)
    {
        if (has(row)) {
            m_present[row] = false;
            m_slots[row] = SheetRow();
            --m_count;
        }
    }
    std::size_t size() const { return m_count; }
    // The row numbers present, in order.
    std::vector<std::uint32_t> rows() const
    {
        std::vector<std::uint32_t> out;
        out.reserve(m_count);
        for (std::uint32_t r = 0; r < m_present.size(); ++r)
            if (m_present[r])
                out.push_back(r);
        return out;
    }
    const SheetRow &at(std::uint32_t row) const { return m_slots[row]; }

    static constexpr std::uint32_t RowLimit = 65536;

private:
    std::vector<SheetRow> m_slots;
    std::vector<bool> m_present;
    std::size_t m_count = 0;
};

// A sheet's records: those around the cell table in order, where the table stands among them,
// and the rows of the table.
struct ParsedSheet {
    std::vector<std::size_t> others;
    std::size_t tableAt = 0;  // the table comes before others[tableAt]
    bool hadIndex = false;
    RowTable rows;
};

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
            length = 0;  // operators
        } else if (ptg == 0x17) {  // string constant
            if (i + 2 > size)
                return changed;
            length = 2 + std::size_t(rgce[i]) * ((rgce[i + 1] & 1) ? 2 : 1);
        } else if (ptg == 0x19) {  // attribute; a choose carries its jump table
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
            case 0x01: length = 2; break;   // function
            case 0x02: length = 3; break;   // function with a count
            case 0x03: length = 4; break;   // name
            case 0x04:                      // reference
                if (i + 4 > size)
                    return changed;
                remap(rgce + i);
                length = 4;
                break;
            case 0x05:                      // area
                if (i + 8 > size)
                    return changed;
                if (rgce[i] == rgce[i + 2] && rgce[i + 1] == rgce[i + 3]) {
                    remap(rgce + i);
                    remap(rgce + i + 2);
                }
                length = 8;
                break;
            case 0x07: case 0x08: length = 6; break;
            case 0x09: length = 2; break;
            case 0x0A: case 0x0C: length = 4; break;
            case 0x0B: case 0x0D: length = 8; break;
            case 0x19: length = 6; break;   // external name
            case 0x1A: case 0x1C: length = 6; break;   // references to other sheets
            case 0x1B: case 0x1D: length = 10; break;
            default: return changed;        // arrays, memory areas: data beyond the tokens
            }
        } else {
            return changed;  // shared or table formula, or a token we do not know
        }
        i += length;
    }
    return changed;
}

struct SheetOutput {
    RecordStream bytes;
    std::vector<std::size_t> relativeFields;  // u32 fields holding an offset from the sheet's start
    std::uint32_t labelSstCount = 0;
};

class Rewriter {
public:
    Rewriter(std::span<const std::uint8_t> stream) : m_records(stream) {}

    std::vector<std::uint8_t> run(std::span<const SheetRows> edits);

private:
    void readGlobals();
    std::size_t sheetEnd(std::size_t begin, std::size_t limit) const;
    void copySheet(std::size_t begin, std::size_t end, SheetOutput &out) const;
    void rebuildSheet(std::size_t begin, std::size_t end, const SheetRows &edit, SheetOutput &out);
    ParsedSheet parseSheet(std::size_t begin, std::size_t end) const;
    void followMovedRows(ParsedSheet &sheet, const std::vector<std::int32_t> &newRow) const;
    void breakFormulas(ParsedSheet &sheet, const std::vector<bool> &moved,
                       const std::vector<std::uint32_t> &edited);
    std::vector<std::uint8_t> formulaValue(const Unit &unit);
    void applyChange(SheetRow &row, const CellChange &change, std::uint16_t defaultXf);
    std::uint16_t unitXf(const Unit &unit) const;
    void writeUnit(const Unit &unit, std::uint32_t row, SheetOutput &out) const;
    void writeTable(const RowTable &rows, bool withIndex, SheetOutput &out,
                    std::vector<std::size_t> &dbCells) const;

    SourceRecords m_records;
    SstTable m_sst;
    std::size_t m_globalsEnd = 0;            // first record of the first sheet
    std::vector<std::size_t> m_boundSheets;  // record index of each BOUNDSHEET
    std::vector<std::size_t> m_sheetStarts;  // record index of each sheet's BOF
    std::uint16_t m_defaultXf = 15;
};

void Rewriter::readGlobals()
{
    if (m_records.size() == 0 || m_records[0].id != id::Bof || m_records[0].length < 4 ||
        rd16(m_records.data(0)) != Biff8Version || rd16(m_records.data(0) + 2) != GlobalsKind)
        cannotRewrite("it does not start with BIFF8 workbook globals");
    std::size_t xfCount = 0;
    std::optional<std::size_t> sst;
    std::size_t i = 1;
    for (; i < m_records.size() && m_records[i].id != id::Eof; ++i) {
        const Record &r = m_records[i];
        if (r.id == id::BoundSheet) {
            if (r.length < 8)
                cannotRewrite("a BOUNDSHEET record is too short");
            m_boundSheets.push_back(i);
        } else if (r.id == 0x00E0) {
            ++xfCount;
        } else if (r.id == id::Sst && !sst) {
            sst = i;
        }
    }
    m_globalsEnd = i < m_records.size() ? i + 1 : i;
    // Without the sixteen XFs every writer puts first, the first one is the only safe choice.
    m_defaultXf = xfCount > 15 ? 15 : 0;

    std::size_t previous = 0;
    for (const std::size_t b : m_boundSheets) {
        const std::uint32_t offset = rd32(m_records.data(b));
        const auto start = m_records.at(offset);
        if (!start || *start < m_globalsEnd || m_records[*start].id != id::Bof ||
            (!m_sheetStarts.empty() && *start <= previous))
            cannotRewrite("a BOUNDSHEET record does not point at the BOF of the next sheet");
        m_sheetStarts.push_back(*start);
        previous = *start;
    }

    if (sst) {
        std::vector<std::span<const std::uint8_t>> pieces{{m_records.data(*sst), m_records[*sst].length}};
        for (std::size_t c = *sst + 1; c < m_records.size() && m_records[c].id == id::Continue; ++c)
            pieces.emplace_back(m_records.data(c), m_records[c].length);
        m_sst = SstTable::parse(pieces);
    }
}

std::size_t Rewriter::sheetEnd(std::size_t begin, std::size_t limit) const
{
    int depth = 0;
    for (std::size_t i = begin; i < limit; ++i) {
        if (isBofId(m_records[i].id))
            ++depth;
        else if (m_records[i].id == id::Eof && --depth == 0)
            return i + 1;
    }
    return limit;
}

void Rewriter::copySheet(std::size_t begin, std::size_t end, SheetOutput &out) const
{
    const std::size_t base = m_records[begin].offset;
    const std::size_t size = m_records[end - 1].offset + 4 + m_records[end - 1].length - base;
    for (std::size_t i = begin; i < end; ++i) {
        const Record &r = m_records[i];
        const std::size_t at = out.bytes.position() + 4;
        out.bytes.raw(m_records.whole(i));
        if (r.id == id::LabelSst)
            ++out.labelSstCount;
        if (r.id != id::Index || r.length < 16)
            continue;
        // The INDEX names its DEFCOLWIDTH and DBCELL records by their place in the stream,
        // which moves with the sheet.
        for (std::size_t field = 12; field + 4 <= r.length; field += 4) {
            const std::uint32_t value = rd32(m_records.data(i) + field);
            if (value >= base && value - base < size) {
                out.bytes.patchU32(at + field, std::uint32_t(value - base));
                out.relativeFields.push_back(at + field);
            } else {
                out.bytes.patchU32(at + field, 0);
            }
        }
    }
}

ParsedSheet Rewriter::parseSheet(std::size_t begin, std::size_t end) const
{
    ParsedSheet sheet;
    std::optional<std::size_t> tableAt;
    std::optional<std::size_t> dimensionsAt;
    std::optional<std::size_t> window2At;
    Unit *last = nullptr;  // the unit later attachments belong to
    // The cells of each row counted first, so each row's list is made once at its size.
    std::vector<std::uint16_t> cellsInRow(RowTable::RowLimit, 0);
    for (std::size_t i = begin; i < end; ++i)
        if (isCellId(m_records[i].id) && m_records[i].length >= 6) {
            std::uint16_t &n = cellsInRow[rd16(m_records.data(i))];
            n = std::uint16_t(std::min(n + 1, 0xFFFF));
        }
    int depth = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const Record &r = m_records[i];
        const std::uint8_t *d = m_records.data(i);
        if (isBofId(r.id))
            ++depth;
        if (depth != 1 || isBofId(r.id) || r.id == id::Eof) {
            if (r.id == id::Eof)
                --depth;
            sheet.others.push_back(i);
            last = nullptr;
            continue;
        }
        if (last && isAttachmentId(r.id)) {
            last->recordCount = i + 1 - last->firstRecord;
            continue;
        }
        last = nullptr;
        const bool multi = r.id == id::MulRk || r.id == id::MulBlank;
        if (isCellId(r.id) && r.length >= (multi ? 8 : 6)) {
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
        if (r.id == id::Row && r.length >= 16) {
            if (!tableAt)
                tableAt = sheet.others.size();
            sheet.rows[rd16(d)].rowRecord = i;
            continue;
        }
        if (r.id == id::DbCell)
            continue;
        if (r.id == id::Index)
            sheet.hadIndex = true;
        if (r.id == id::Dimensions)
            dimensionsAt = sheet.others.size();
        if (r.id == id::Window2 && !window2At)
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

std::uint16_t Rewriter::unitXf(const Unit &unit) const
{
    const std::uint8_t *d = unit.hasOwned ? unit.owned.data() + 4 : m_records.data(unit.firstRecord);
    return rd16(d + 4);
}

std::vector<std::uint8_t> Rewriter::formulaValue(const Unit &unit)
{
    const std::uint8_t *d = m_records.data(unit.firstRecord);
    const std::uint16_t column = rd16(d + 2);
    const std::uint16_t xf = rd16(d + 4);
    const std::uint8_t *value = d + 6;
    if (rd16(value + 6) != 0xFFFF)
        return RecordBytes(id::Number).u16(0).u16(column).u16(xf).raw(value, 8).take();
    switch (value[0]) {
    case 1:
    case 2:
        return RecordBytes(id::BoolErr).u16(0).u16(column).u16(xf).u8(value[2]).u8(value[0] == 2).take();
    case 0: {
        std::vector<std::span<const std::uint8_t>> pieces;
        for (std::size_t i = unit.firstRecord + 1; i < unit.firstRecord + unit.recordCount; ++i) {
            const std::uint16_t n = m_records[i].id;
            if (n == id::String || (n == id::Continue && !pieces.empty()))
                pieces.emplace_back(m_records.data(i), m_records[i].length);
            else if (!pieces.empty())
                break;
        }
        const std::u16string text = continuedText(pieces);
        return RecordBytes(id::LabelSst).u16(0).u16(column).u16(xf).u32(m_sst.indexOf(text)).take();
    }
    default:
        return RecordBytes(id::LabelSst).u16(0).u16(column).u16(xf).u32(m_sst.indexOf(u"")).take();
    }
}

void Rewriter::breakFormulas(ParsedSheet &sheet, const std::vector<bool> &moved,
                             const std::vector<std::uint32_t> &edited)
{
    // edited is sorted: few cells are formulas, so a search per formula is all it costs.
    auto isEdited = [&](std::uint32_t cell) { return std::binary_search(edited.begin(), edited.end(), cell); };
    auto key = [](std::uint32_t row, std::uint32_t column) { return (row << 16) | column; };
    for (const std::uint32_t row : sheet.rows.rows()) {
        for (Unit &unit : sheet.rows[row].units) {
            const Record &r = m_records[unit.firstRecord];
            if (r.id != id::Formula || r.length < 20)
                continue;
            const std::uint8_t *d = m_records.data(unit.firstRecord);
            const bool ownMoved = moved[row] || isEdited(key(row, unit.firstColumn));
            bool broken = false;
            if (r.length >= 27 && rd16(d + 20) >= 5 && (d[22] == PtgExp || d[22] == PtgTbl)) {
                const std::uint16_t masterRow = rd16(d + 23);
                const std::uint16_t masterColumn = rd16(d + 25);
                broken = ownMoved || moved[masterRow] || isEdited(key(masterRow, masterColumn));
            }
            bool isMaster = false;
            for (std::size_t i = unit.firstRecord + 1; i < unit.firstRecord + unit.recordCount; ++i) {
                const std::uint16_t n = m_records[i].id;
                isMaster = isMaster || n == id::ShrFmla || n == id::Array || n == id::Table;
            }
            if (broken || (isMaster && ownMoved)) {
                unit.owned = formulaValue(unit);
                unit.hasOwned = true;
            }
        }
    }
}

void Rewriter::followMovedRows(ParsedSheet &sheet, const std::vector<std::int32_t> &newRow) const
{
    for (const std::uint32_t row : sheet.rows.rows()) {
        for (Unit &unit : sheet.rows[row].units) {
            if (unit.hasOwned || m_records[unit.firstRecord].id != id::Formula || m_records[unit.firstRecord].length < 22)
                continue;
            const std::uint8_t *d = m_records.data(unit.firstRecord);
            const std::size_t size = std::min<std::size_t>(rd16(d + 20), m_records[unit.firstRecord].length - 22u);
            std::vector<std::uint8_t> copy;
            for (std::size_t i = unit.firstRecord; i < unit.firstRecord + unit.recordCount; ++i) {
                const auto whole = m_records.whole(i);
                copy.insert(copy.end(), whole.begin(), whole.end());
            }
            if (followMovedRowsIn(copy.data() + 4 + 22, size, newRow)) {
                unit.owned = std::move(copy);
                unit.hasOwned = true;
            }
        }
    }
}

void Rewriter::applyChange(SheetRow &row, const CellChange &change, std::uint16_t defaultXf)
{
    const std::uint16_t column = change.column;
    auto covering = std::find_if(row.units.begin(), row.units.end(), [&](const Unit &u) {
        return u.firstColumn <= column && column <= u.lastColumn;
    });
    std::optional<std::uint16_t> xf;
    if (covering != row.units.end()) {
        if (covering->firstColumn != covering->lastColumn && !covering->hasOwned) {
            // A MULRK or MULBLANK loses one of its cells: its others become single records.
            const Unit multi = *covering;
            const std::uint8_t *d = m_records.data(multi.firstRecord);
            const bool rk = m_records[multi.firstRecord].id == id::MulRk;
            const std::size_t entry = rk ? 6 : 2;
            const std::size_t count = (m_records[multi.firstRecord].length - 6) / entry;
            row.units.erase(covering);
            for (std::size_t k = 0; k < count; ++k) {
                const auto c = std::uint16_t(multi.firstColumn + k);
                const std::uint8_t *e = d + 4 + k * entry;
                Unit single;
                single.firstColumn = single.lastColumn = c;
                single.hasOwned = true;
                single.owned = rk ? RecordBytes(id::Rk).u16(0).u16(c).raw(e, 6).take()
                                  : RecordBytes(id::Blank).u16(0).u16(c).raw(e, 2).take();
                row.units.push_back(std::move(single));
            }
            covering = std::find_if(row.units.begin(), row.units.end(), [&](const Unit &u) {
                return u.firstColumn <= column && column <= u.lastColumn;
            });
        }
        if (covering != row.units.end()) {
            xf = unitXf(*covering);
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
        unit.owned = RecordBytes(id::Blank).u16(0).u16(column).u16(format).take();
        break;
    case CellChange::Kind::Number:
        unit.owned = RecordBytes(id::Number).u16(0).u16(column).u16(format).f64(change.number).take();
        break;
    case CellChange::Kind::Text:
        unit.owned = RecordBytes(id::LabelSst).u16(0).u16(column).u16(format).u32(m_sst.indexOf(change.text)).take();
        break;
    }
    row.units.push_back(std::move(unit));
}

void Rewriter::writeUnit(const Unit &unit, std::uint32_t row, SheetOutput &out) const
{
    auto writeRecord = [&](std::span<const std::uint8_t> whole) {
        const std::size_t at = out.bytes.position();
        out.bytes.raw(whole);
        const std::uint16_t n = rd16(whole.data());
        if (isCellId(n))
            out.bytes.patchU16(at + 4, std::uint16_t(row));
        if (n == id::LabelSst)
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
        writeRecord(m_records.whole(i));
}

void Rewriter::writeTable(const RowTable &rows, bool withIndex,
                          SheetOutput &out, std::vector<std::size_t> &dbCells) const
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
                out.bytes.raw(m_records.whole(*data->rowRecord).first(RowRecordSize));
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
                writeUnit(unit, ordered[k].first, out);
        }
        if (!withIndex)
            continue;
        const std::size_t dbCellAt = out.bytes.position();
        dbCells.push_back(dbCellAt);
        out.bytes.begin(id::DbCell);
        out.bytes.u32(std::uint32_t(dbCellAt - firstRowAt));
        std::size_t previous = firstRowAt + RowRecordSize;
        for (const std::size_t at : firstCells) {
            out.bytes.u16(std::uint16_t(std::min<std::size_t>(at - previous, 0xFFFF)));
            previous = at;
        }
        out.bytes.end();
    }
}

void Rewriter::rebuildSheet(std::size_t begin, std::size_t end, const SheetRows &edit, SheetOutput &out)
{
    ParsedSheet sheet = parseSheet(begin, end);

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
    breakFormulas(sheet, moved, edited);
    std::vector<std::int32_t> newRow(RowTable::RowLimit, -1);
    for (const RowPlacement &p : edit.rows)
        if (p.source >= 0 && p.source != std::int64_t(p.target))
            newRow[std::size_t(p.source)] = std::int32_t(p.target);
    followMovedRows(sheet, newRow);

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
        std::uint16_t defaultXf = m_defaultXf;
        if (row.rowRecord) {
            const std::uint8_t *d = m_records.data(*row.rowRecord);
            if (rd16(d + 12) & 0x0080)  // the row has a format of its own
                defaultXf = rd16(d + 14) & 0x0FFF;
        }
        for (const CellChange &change : placement->changes)
            applyChange(row, change, defaultXf);
        if (row.rowRecord || !row.units.empty())
            rows[target] = std::move(row);
        else
            rows.erase(target);
    }
    for (const std::uint32_t row : rows.rows()) {
        std::vector<Unit> &units = rows[row].units;
        if (!std::is_sorted(units.begin(), units.end(), [](const Unit &a, const Unit &b) { return a.firstColumn < b.firstColumn; }))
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
        const Record &r = m_records[i];
        if (r.id == id::Index && !indexAt) {
            indexAt = out.bytes.position();
            out.bytes.begin(id::Index);
            out.bytes.zeros(16 + 4 * ((rows.size() + RowsPerBlock - 1) / RowsPerBlock));
            out.bytes.end();
            return;
        }
        if (r.id == id::Index)
            return;
        if (r.id == id::Dimensions) {
            writeDimensions(out.bytes, rowMin, rowEnd, columnMin, columnEnd);
            return;
        }
        if (r.id == id::DefColWidth && !defColWidthAt)
            defColWidthAt = out.bytes.position();
        if (r.id == id::LabelSst)
            ++out.labelSstCount;
        const std::size_t at = out.bytes.position() + 4;
        out.bytes.raw(m_records.whole(i));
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
        if (r.id == id::Note && r.length >= 4) {
            follow(0);
        } else if (r.id == id::HLink && r.length >= 8) {
            followRange(0);
        } else if (r.id == id::MergeCells && r.length >= 2) {
            const std::size_t count = std::min<std::size_t>(rd16(out.bytes.data() + at), (r.length - 2u) / 8);
            for (std::size_t k = 0; k < count; ++k)
                followRange(2 + 8 * k);
        }
    };

    std::vector<std::size_t> dbCells;
    for (std::size_t k = 0; k < sheet.tableAt && k < sheet.others.size(); ++k)
        writeOther(sheet.others[k]);
    writeTable(rows, sheet.hadIndex, out, dbCells);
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

std::vector<std::uint8_t> Rewriter::run(std::span<const SheetRows> edits)
{
    readGlobals();
    std::vector<const SheetRows *> editOf(m_sheetStarts.size(), nullptr);
    for (const SheetRows &e : edits) {
        if (e.sheet >= m_sheetStarts.size())
            cannotRewrite("a sheet to change is not in the workbook");
        editOf[e.sheet] = &e;
    }

    // The sheets first: the texts they add must be in the string table the globals hold.
    std::vector<SheetOutput> sheets(m_sheetStarts.size());
    for (std::size_t s = 0; s < m_sheetStarts.size(); ++s) {
        const std::size_t limit = s + 1 < m_sheetStarts.size() ? m_sheetStarts[s + 1] : m_records.size();
        const std::size_t end = sheetEnd(m_sheetStarts[s], limit);
        if (editOf[s])
            rebuildSheet(m_sheetStarts[s], end, *editOf[s], sheets[s]);
        else
            copySheet(m_sheetStarts[s], end, sheets[s]);
    }
    std::uint32_t references = 0;
    for (const SheetOutput &s : sheets)
        references += s.labelSstCount;

    RecordStream out;
    std::size_t total = m_records[m_globalsEnd - 1].offset + 16;
    for (const SheetOutput &s : sheets)
        total += s.bytes.position();
    out.reserve(total + m_sst.size() * 16);

    std::vector<std::size_t> sheetOffsetFields;
    bool sstWritten = false;
    for (std::size_t i = 0; i < m_globalsEnd; ++i) {
        const Record &r = m_records[i];
        if (r.id == id::Sst && !sstWritten) {
            m_sst.write(out, references);
            sstWritten = true;
            while (i + 1 < m_globalsEnd && m_records[i + 1].id == id::Continue)
                ++i;
            continue;
        }
        if (r.id == id::ExtSst || r.id == id::Sst)
            continue;
        if (r.id == id::Eof && !sstWritten && m_sst.size() > 0) {
            m_sst.write(out, references);
            sstWritten = true;
        }
        if (r.id == id::BoundSheet)
            sheetOffsetFields.push_back(out.position() + 4);
        out.raw(m_records.whole(i));
    }
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const std::size_t base = out.position();
        out.patchU32(sheetOffsetFields[s], std::uint32_t(base));
        std::vector<std::uint8_t> bytes = sheets[s].bytes.take();
        out.raw(bytes);
        for (const std::size_t field : sheets[s].relativeFields)
            out.patchU32(base + field, rd32(out.data() + base + field) + std::uint32_t(base));
    }
    if (out.position() < cfb::MiniStreamCutoff)
        out.zeros(cfb::MiniStreamCutoff - out.position());
    return out.take();
}

} // namespace

bool isBiff8WorkbookStream(std::span<const std::uint8_t> stream)
{
    return stream.size() >= 8 && rd16(stream.data()) == id::Bof && rd16(stream.data() + 2) >= 4 &&
           rd16(stream.data() + 4) == Biff8Version && rd16(stream.data() + 6) == GlobalsKind;
}

std::size_t sheetCount(std::span<const std::uint8_t> stream)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (stream.size() - pos >= 4) {
        const std::uint16_t n = rd16(stream.data() + pos);
        const std::size_t length = rd16(stream.data() + pos + 2);
        if (n == id::Eof)
            break;
        count += n == id::BoundSheet;
        pos += 4 + std::min(length, stream.size() - pos - 4);
    }
    return count;
}

std::vector<std::uint8_t> rewriteWorkbookStream(std::span<const std::uint8_t> stream,
                                                std::span<const SheetRows> sheets)
{
    Rewriter rewriter(stream);
    return rewriter.run(sheets);
}

std::optional<CompoundRewrite> rewriteCompoundFile(std::span<const std::uint8_t> file,
                                                  std::span<const SheetRows> sheets, bool &biff8)
{
    biff8 = false;
    const CompoundFile compound(std::make_shared<MemoryByteSource>(file));
    const std::vector<CompoundElement> elements = compound.elements();
    std::vector<std::vector<std::uint8_t>> streams(elements.size());
    std::optional<std::size_t> workbook;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const CompoundElement &e = elements[i];
        if (e.isStorage)
            continue;
        auto stream = compound.openElement(e.entryId);
        streams[i].resize(std::size_t(stream->size()));
        streams[i].resize(stream->read(streams[i].data(), streams[i].size()));
        if (e.parent < 0 && cfb::foldName(e.name) == u"WORKBOOK" && !workbook)
            workbook = i;
    }
    if (!workbook || !isBiff8WorkbookStream(streams[*workbook]))
        return std::nullopt;
    biff8 = true;

    std::vector<std::uint8_t> rewritten;
    try {
        rewritten = rewriteWorkbookStream(streams[*workbook], sheets);
    } catch (const SheetsError &) {
        return std::nullopt;
    }
    CompoundRewrite result;
    std::vector<cfb::TreeEntry> entries;
    entries.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const CompoundElement &e = elements[i];
        cfb::TreeEntry entry;
        entry.name = e.name;
        entry.isStorage = e.isStorage;
        entry.parent = e.parent;
        entry.data = i == *workbook ? std::span<const std::uint8_t>(rewritten) : std::span<const std::uint8_t>(streams[i]);
        entry.classId = e.classId;
        entry.stateBits = e.stateBits;
        entry.created = e.created;
        entry.modified = e.modified;
        entries.push_back(std::move(entry));
    }
    const CompoundElement root = compound.root();
    result.bytes = cfb::writeCompoundFile(cfb::RootEntry{root.classId, root.modified}, entries);
    result.worksheets = int(sheetCount(rewritten));
    return result;
}

}
