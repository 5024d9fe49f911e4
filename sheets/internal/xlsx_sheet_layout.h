// Where a worksheet part's rows, cells and the elements around them stand in its XML: the
// rewrite copies the text between them as it is and writes only what changes.
#pragma once

#include "sheets/internal/private.h"

#include <cstdint>
#include <string>
#include <vector>

namespace xlsx {

struct Slice {
    std::size_t begin = 0, end = 0; // [begin, end) of the document
};

struct CellInfo {
    std::int64_t row = 0; // the row the reader reads it in: its reference's, or its row element's
    std::int32_t column = 0;
    Slice whole;
    Slice startTag;
    std::string style; // the "s" attribute, empty when none
    std::string type;  // the "t" attribute
    bool hasFormula = false;
    std::string sharedIndex;   // "si" of a shared formula, empty for any other
    bool sharedMaster = false; // the cell that holds the shared formula's text
    bool plainFormula = false; // a formula of this cell alone (not shared, not an array's)
    Slice formulaText;         // where the formula's text stands in the document
    std::string formula;       // that text, unescaped
    std::string value;         // the text of <v>
    std::string inlineText;
    bool hasInline = false;
};

struct RowInfo {
    std::int64_t number = 0; // from 0
    Slice whole;
    Slice startTag;
    std::size_t firstCell = 0, cellCount = 0; // in the sheet's one list of cells
};

struct SheetLayout {
    std::vector<RowInfo> rows;
    std::vector<CellInfo> cells;
    // Elements after the cells that name a place by its "ref": merged ranges and hyperlinks.
    struct Anchored {
        Slice startTag;
        std::string ref;
    };
    std::vector<Anchored> anchored;
    Slice sheetDataStart, sheetDataEnd, dimension;
    bool sawSheetData = false, hasDimension = false;
    // Every cell stands in the row element of its row, each column once, the rows in ascending
    // order, no cell outside a row: what any writer makes. A damaged part may not, and the
    // reader then goes by the cells' references.
    bool cellsInTheirRows = true;
};

// One pass over the part's XML; a cell's formula and value are kept for formula cells only.
// Throws SheetsError for XML the reader refuses, or a row or column beyond the worksheet's.
SheetLayout readSheetLayout(const std::string &xml, const std::string &partName);

// The part with its rows written anew as the reader reads them, for a layout whose cells do not
// all stand in their rows: each cell, with its reference, in the row element of its row (the
// later of two cells at one place, as the reader keeps it), the rows in ascending order, each row
// element with the attributes of the first element that stood for it.
std::string withCellsInTheirRows(const std::string &xml, const SheetLayout &layout);

} // namespace xlsx
