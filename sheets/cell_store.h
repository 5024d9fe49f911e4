// The cell store: what a workbook reader delivered, as an ordered list of sheets,
// each with its caption, column widths and a grid of cell values addressed by
// 0-based column and row.
#pragma once

#include "cell_value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum TAlignment : std::uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

enum TSheetCellType : std::uint8_t {
    ictUnknown = 0,
    ictEmpty = 1,
    ictString = 2,
    ictInteger = 3,
    ictDecimal = 4,
    ictDateTime = 5,
    ictBoolean = 6,
    ictMemo = 7,
    ictDate = 8,
    ictTime = 9,
};

// The enumerator's name, e.g. "ictString".
const char *CellTypeName(TSheetCellType type);

enum TSheetRowStatus : std::uint8_t { rsNormal, rsDeleted, rsError };
using TSheetRowStatuses = std::uint8_t;  // a set: bit (1 << status)
constexpr TSheetRowStatuses RowStatusSet(TSheetRowStatus s) { return TSheetRowStatuses(1u << s); }

struct TSheetCell {
    // The fields after it sit in the value's padding: a large workbook stores
    // millions of cells.
    [[no_unique_address]] TCellValue Value;
    TAlignment Alignment = taLeftJustify;
    TSheetCellType CellType = ictUnknown;
    std::int32_t FormatIndex = -1;

    void Assign(const TSheetCell &other) { *this = other; }
};

// One row. Its cells are kept as (column, cell) entries, so a row costs what it
// holds whatever its column numbers are. Entries normally arrive in column order
// and are appended; one that arrives out of order is appended too and the row is
// put in order (the latest value of a column winning) the next time it is read.
class TSpreadSheetRow {
public:
    struct Entry {
        Entry(std::int32_t column, const TCellValue &value, TAlignment alignment, TSheetCellType type,
              std::int32_t formatIndex)
            : Column(column), Cell{value, alignment, type, formatIndex}
        {
        }
        Entry(std::int32_t column) : Column(column) {}

        std::int32_t Column;
        TSheetCell Cell;
    };

    explicit TSpreadSheetRow(std::int32_t index) : Index(index), InitialIndex(index) {}

    std::int32_t Index;
    TSheetRowStatus Status = rsNormal;
    std::uint8_t Flag = 1;
    std::int32_t InitialIndex;

    // nullptr when the row holds no cell at column.
    const TSheetCell *Cell(std::int32_t column) const;
    // The stored cells in column order.
    const std::vector<Entry> &Cells() const;
    // The cell at column, created empty when absent.
    TSheetCell &Put(std::int32_t column);
    // Appends the entries of a later copy of this row, which win over earlier ones.
    void Absorb(TSpreadSheetRow &&later);
    // Stores a cell at column, replacing what was there.
    void Set(std::int32_t column, const TCellValue &value, TAlignment alignment, TSheetCellType type,
             std::int32_t formatIndex);
    bool IsEmpty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    void Reserve(std::size_t count) { entries_.reserve(count); }

private:
    void sort() const;

    mutable std::vector<Entry> entries_;
    mutable bool sorted_ = true;
};

// The rows of one sheet. Row numbers run densely from 0 to Count() - 1, but only
// rows that hold a cell are kept, so a sheet costs what it holds: a file cannot
// make us allocate 65,536 rows per sheet with one cell each. Rows normally arrive
// in order; one that arrives out of order is appended and the rows are put in
// order (cells of one row merged, the latest value winning) the next time they
// are read.
class TSpreadSheetCells {
public:
    std::int32_t DimColCount = 0;
    std::int32_t DimRowCount = 0;
    std::int32_t ColCount = 0;
    std::int32_t RowCount = 0;
    bool AutoCount = true;

    // One more than the highest row number created.
    std::int32_t Count() const { return count_; }
    // The row at index (0 <= index < Count()); a row that holds no cell reads as an
    // empty row.
    const TSpreadSheetRow &Row(std::int32_t index) const;
    // nullptr for a row that holds no cell.
    const TSpreadSheetRow *FindRow(std::int32_t index) const;

    void EnsureRow(std::int32_t row);
    // Stores nothing at all for a Null value; a negative index fails with the list's index error.
    void SetCell(std::int32_t col, std::int32_t row, const TCellValue &value, TAlignment alignment,
                 std::int32_t formatIndex, TSheetCellType cellType);
    // Null where no cell is stored; a negative row fails with the list's index error.
    TCellValue GetCell(std::int32_t col, std::int32_t row) const;
    // The whole cell, nullptr where none is stored.
    const TSheetCell *FindCell(std::int32_t col, std::int32_t row) const;
    // Removes the row; later rows move up without renumbering their Index.
    void DeleteRow(std::int32_t index);
    void Clear();

private:
    struct Slot {
        std::int32_t Position;
        TSpreadSheetRow Row;
    };
    void sort() const;
    TSpreadSheetRow &rowForWriting(std::int32_t row);

    mutable std::vector<Slot> rows_;
    mutable bool sorted_ = true;
    std::int32_t count_ = 0;
};

class TSpreadSheet {
public:
    explicit TSpreadSheet(std::u16string caption) : Caption(std::move(caption)) {}

    TSpreadSheetCells Cells;
    std::u16string Caption;
    std::vector<std::optional<std::int32_t>> ColumnWidths;  // by column; empty where none was given
};

class TSpreadSheets {
public:
    std::int32_t Count() const { return static_cast<std::int32_t>(sheets_.size()); }
    // Captioned "Sheet" + (index + 1).
    std::int32_t AddSheet();
    // A negative index is taken as 0; an index past the end appends exactly one sheet.
    TSpreadSheet &GetSheet(std::int32_t index);
    // The sheet at index, which must exist (no sheet is appended).
    const TSpreadSheet &Sheet(std::int32_t index) const;
    void DeleteSheet(std::int32_t index);
    void Clear();
    ~TSpreadSheets() { Clear(); }

private:
    std::vector<std::unique_ptr<TSpreadSheet>> sheets_;
};

// The message of a list index failure, e.g. "List index out of bounds (-1)".
[[noreturn]] void ThrowListIndexError(std::int64_t index);
