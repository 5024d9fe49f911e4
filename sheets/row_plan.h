// What a save changes in a worksheet it writes into, the same for the Excel 97-2003 rewrite and
// the Excel 2007 one: which source row each target row takes, and the new content of the cells
// the schedule owns in it. Rows and columns from 0, as the reader and the writers number them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A cell's new content. It keeps the format of the cell it replaces; an empty cell (Blank) stays
// as a formatted blank where the source had a cell, and is left out otherwise.
struct CellChange {
    enum class Kind : std::uint8_t { Blank, Text, Number };
    std::uint16_t column = 0;
    Kind kind = Kind::Blank;
    std::u16string text;
    double number = 0;
};

// Row target takes every cell, the height and the format of the source's row source (none when
// -1), then the changes. A source row that is placed elsewhere and not itself a target is left
// empty.
struct RowPlacement {
    std::uint32_t target = 0;
    std::int64_t source = -1;
    std::vector<CellChange> changes;
};

struct SheetRows {
    std::size_t sheet = 0; // the sheet's position in the workbook (among its BOUNDSHEET records in a .xls)
    std::vector<RowPlacement> rows;
};
