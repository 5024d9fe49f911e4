// A sheet written anew with its rows placed: the cell table rebuilt from the rows the caller
// places and the rows that stay, the records around it copied, and the records that describe
// the table (DIMENSIONS, INDEX) or name one of its rows (NOTE, MERGECELLS, HLINK) made to fit.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/biff_cell_table.h"
#include "sheets/internal/biff_source_records.h"
#include "sheets/internal/sst_table.h"
#include "sheets/workbook_rewriter.h"

#include <cstdint>

namespace biff8 {

// The sheet from its BOF (begin) to past its EOF (end), with edit's rows placed. New texts join
// sst; a changed cell that replaces none takes its row's format, else defaultXf. Throws
// SheetsError for a row beyond the sheet's 65,536.
void rebuildSheet(const SourceRecords &records, SstTable &sst, std::uint16_t defaultXf, std::size_t begin,
                  std::size_t end, const SheetRows &edit, SheetOutput &out);

} // namespace biff8
