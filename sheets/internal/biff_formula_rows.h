// What becomes of a sheet's formula cells when rows move in a rewrite: a reference follows the
// row it points at, and a formula cut off from the shared formula, array or table it belongs
// to is written as its last result.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/biff_cell_table.h"
#include "sheets/internal/biff_source_records.h"
#include "sheets/internal/sst_table.h"

#include <cstdint>
#include <vector>

namespace biff8 {

// Writes as its last result each formula whose own row moves or cell changes while it holds a
// shared formula, array or table, and each that belongs to one whose first cell moves or
// changes. moved is by row; edited holds (row << 16) | column of the changed source cells,
// sorted. A text result joins the string table.
void breakFormulas(const SourceRecords &records, SstTable &sst, ParsedSheet &sheet, const std::vector<bool> &moved,
                   const std::vector<std::uint32_t> &edited);

// Points the references of the formulas left as formulas at the rows their rows went to;
// newRow maps a source row to its target, -1 where the row stays.
void followMovedRows(const SourceRecords &records, ParsedSheet &sheet, const std::vector<std::int32_t> &newRow);

} // namespace biff8
