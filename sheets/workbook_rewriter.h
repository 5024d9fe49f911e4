// Rewrites the workbook stream of an Excel 97-2003 file (BIFF8) record by record: every record
// is copied as it stands except the cells of the rows a caller places anew, the shared string
// table their new texts join, and the records that point into the stream (BOUNDSHEET, INDEX,
// DBCELL, EXTSST) or describe the cell table (ROW, DIMENSIONS).
#pragma once

#include "sheets/row_plan.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace biff8 {

// True when the stream begins with the BOF of BIFF8 workbook globals.
bool isBiff8WorkbookStream(std::span<const std::uint8_t> stream);

// The number of BOUNDSHEET records of the stream's globals (its worksheets, chart sheets and
// macro sheets).
std::size_t sheetCount(std::span<const std::uint8_t> stream);

// The new stream, padded to the compound file's mini-stream cutoff. References to a moved row
// follow it: in formulas (a reference to one cell or to a range of one row), and the comments,
// merged ranges and hyperlinks of one row. A formula that a move or a change would cut off from
// the shared formula or array it belongs to is written as its last result. Throws SheetsError
// when the stream is not BIFF8 globals followed by the sheets its BOUNDSHEET records point at,
// or a sheet named in sheets does not exist.
std::vector<std::uint8_t> rewriteWorkbookStream(std::span<const std::uint8_t> stream,
                                                std::span<const SheetRows> sheets);

// A compound file with its workbook stream rewritten by rewriteWorkbookStream and every other
// stream and storage copied as it was, and the worksheets of the new stream.
struct CompoundRewrite {
    std::vector<std::uint8_t> bytes;
    int worksheets = 0;
};

// Nothing when the workbook stream is not BIFF8 (an Excel 5/95 "Book") or cannot be rewritten,
// also when another of the file's streams cannot be read; biff8 says which of the two it was. A
// compound file that does not hold together, or whose workbook stream cannot be read, throws
// SheetsError.
std::optional<CompoundRewrite> rewriteCompoundFile(std::span<const std::uint8_t> file,
                                                   std::span<const SheetRows> sheets, bool &biff8);

} // namespace biff8
