// Saving into an Office Open XML workbook: the package is copied part for part, and only
// the worksheets whose employee rows change are rewritten. In those, each target row takes
// the cells and the look of the row it comes from and then the new content of the changed
// cells, written as numbers or inline strings so that the shared strings part stays as it
// was; the sheet's dimension follows what it now holds.
#pragma once

#include "sheets/row_plan.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace xlsx {

// A worksheet the save adds after the workbook's own sheets, with its rows (every source -1).
struct AddedWorksheet {
    std::u16string name;
    std::vector<RowPlacement> rows;
};

// The rewritten package, with the added worksheets as new parts listed in the workbook. A formula's references to single cells of rows that moved follow
// them, so a formula beside an employee still reads that employee's cells; a shared or array
// formula that a move cuts off from its text is written as its last result. When formula
// cells move, the workbook's calculation chain, which lists them by place, is left out for
// Excel to rebuild.
// Throws SheetsError when the package is refused by the reader's checks, a sheet named is not a
// worksheet, or an added one's name cannot be a worksheet's or is taken.
std::vector<std::uint8_t> rewriteWorkbook(std::span<const std::uint8_t> package, std::span<const SheetRows> sheets,
                                          std::span<const AddedWorksheet> added = {});

// The number of sheets of the workbook in the package (every kind, as the reader lists them).
std::size_t sheetCount(std::span<const std::uint8_t> package);

// The worksheet part's XML with the rows placed (the heart of rewriteWorkbook); formulasDropped,
// when given, tells whether a formula cell moved or was written as its result.
std::string rewriteWorksheet(const std::string &xml, const std::string &partName, const SheetRows &rows,
                             bool *formulasDropped = nullptr);

} // namespace xlsx
