// A worksheet's cell table as the rewrite holds it: each row's ROW record and cells, read from
// the source stream and written back, in blocks of 32 rows with a DBCELL after each when the
// sheet has an INDEX.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/biff8_writer.h"
#include "sheets/internal/biff_source_records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace biff8 {

// One cell of a row, or the run of cells of a MULRK or MULBLANK: the source records it is made
// of, or records written anew.
struct Unit {
    std::uint16_t firstColumn = 0;
    std::uint16_t lastColumn = 0;
    std::size_t firstRecord = 0;
    std::size_t recordCount = 0;
    std::vector<std::uint8_t> owned; // whole records; used instead of the source's when set
    bool hasOwned = false;
};

struct SheetRow {
    std::optional<std::size_t> rowRecord; // the ROW record whose height and format it keeps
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
    std::vector<std::uint32_t> rows() const;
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
    std::size_t tableAt = 0; // the table comes before others[tableAt]
    bool hadIndex = false;
    RowTable rows;
};

// A sheet of the new stream, with offsets from its own start: the globals before it are
// written only once every sheet is.
struct SheetOutput {
    RecordStream bytes;
    std::vector<std::size_t> relativeFields; // u32 fields holding an offset from the sheet's start
    std::uint32_t labelSstCount = 0;
};

inline constexpr std::size_t RowsPerBlock = 32;

// The sheet from its BOF (begin) to past its EOF (end). Records of a substream inside it (a
// chart's) stay among the others.
ParsedSheet parseSheet(const SourceRecords &records, std::size_t begin, std::size_t end);

// The rows and their cells, each cell record at the row it is written under; with an index,
// a DBCELL after each block, whose offsets go to dbCells for the INDEX.
void writeCellTable(const SourceRecords &records, const RowTable &rows, bool withIndex, SheetOutput &out,
                    std::vector<std::size_t> &dbCells);

} // namespace biff8
