// The cell store: what a workbook reader delivered, as an ordered list of sheets,
// each with its caption, column widths and a grid of cell values addressed by
// 0-based column and row.
#pragma once

#include "sheets/cell_value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class CellAlignment : std::uint8_t { Left = 0, Right = 1, Center = 2 };

enum class CellType : std::uint8_t {
    Unknown = 0,
    Empty = 1,
    String = 2,
    Integer = 3,
    Decimal = 4,
    DateTime = 5,
    Boolean = 6,
    Memo = 7,
    Date = 8,
    Time = 9,
};

// The enumerator's name, e.g. "ictString".
const char *cellTypeName(CellType type);

enum class RowStatus : std::uint8_t { Normal, Deleted, Error };

struct SheetCell {
    // The fields after it sit in the value's padding: a large workbook stores
    // millions of cells.
    [[no_unique_address]] CellValue value;
    CellAlignment alignment = CellAlignment::Left;
    CellType type = CellType::Unknown;
    std::int32_t formatIndex = -1;

    void assign(const SheetCell &other) { *this = other; }
};

// One row. Its cells are kept as (column, cell) entries, so a row costs what it
// holds whatever its column numbers are. Entries normally arrive in column order
// and are appended; one that arrives out of order is appended too and the row is
// put in order (the latest value of a column winning) the next time it is read.
class SheetRow {
public:
    struct Entry {
        Entry(std::int32_t column, const CellValue &value, CellAlignment alignment, CellType type,
              std::int32_t formatIndex)
            : column(column), cell{value, alignment, type, formatIndex}
        {
        }
        Entry(std::int32_t column) : column(column) {}

        std::int32_t column;
        SheetCell cell;
    };

    explicit SheetRow(std::int32_t index) : index(index), initialIndex(index) {}

    std::int32_t index;
    RowStatus status = RowStatus::Normal;
    std::uint8_t flag = 1;
    std::int32_t initialIndex;

    // nullptr when the row holds no cell at column.
    const SheetCell *cell(std::int32_t column) const;
    // The stored cells in column order.
    const std::vector<Entry> &cells() const;
    // The cell at column, created empty when absent.
    SheetCell &put(std::int32_t column);
    // Appends the entries of a later copy of this row, which win over earlier ones.
    void absorb(SheetRow &&later);
    // Stores a cell at column, replacing what was there.
    void set(std::int32_t column, const CellValue &value, CellAlignment alignment, CellType type,
             std::int32_t formatIndex);
    bool isEmpty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    void reserve(std::size_t count) { m_entries.reserve(count); }

private:
    void sort() const;

    mutable std::vector<Entry> m_entries;
    mutable bool m_sorted = true;
};

// The rows of one sheet. Row numbers run densely from 0 to count() - 1, but only
// rows that hold a cell are kept, so a sheet costs what it holds: a file cannot
// make us allocate 65,536 rows per sheet with one cell each. Rows normally arrive
// in order; one that arrives out of order is appended and the rows are put in
// order (cells of one row merged, the latest value winning) the next time they
// are read.
class SheetCells {
public:
    std::int32_t dimColCount = 0;
    std::int32_t dimRowCount = 0;
    std::int32_t colCount = 0;
    std::int32_t rowCount = 0;
    bool autoCount = true;

    // One more than the highest row number created.
    std::int32_t count() const { return m_count; }
    // The row at index (0 <= index < count()); a row that holds no cell reads as an
    // empty row.
    const SheetRow &row(std::int32_t index) const;
    // nullptr for a row that holds no cell.
    const SheetRow *findRow(std::int32_t index) const;
    // Calls visit(index, row) for every row that holds a cell, in row order: a walk of a sheet
    // that costs what the sheet holds, not a search per row number.
    template <class Visit> void forEachRow(Visit &&visit) const
    {
        sort();
        for (const Slot &slot : m_rows)
            visit(slot.position, static_cast<const SheetRow &>(slot.row));
    }

    void ensureRow(std::int32_t row);
    // Stores nothing at all for a Null value; a negative index fails with the list's index error.
    void setCell(std::int32_t col, std::int32_t row, const CellValue &value, CellAlignment alignment,
                 std::int32_t formatIndex, CellType cellType);
    // Null where no cell is stored; a negative row fails with the list's index error.
    CellValue getCell(std::int32_t col, std::int32_t row) const;
    // The whole cell, nullptr where none is stored.
    const SheetCell *findCell(std::int32_t col, std::int32_t row) const;
    // Removes the row; later rows move up without renumbering their index.
    void deleteRow(std::int32_t index);
    void clear();

private:
    struct Slot {
        std::int32_t position;
        SheetRow row;
    };
    void sort() const;
    SheetRow &rowForWriting(std::int32_t row);

    mutable std::vector<Slot> m_rows;
    mutable bool m_sorted = true;
    std::int32_t m_count = 0;
};

class Sheet {
public:
    explicit Sheet(std::u16string caption) : caption(std::move(caption)) {}

    SheetCells cells;
    std::u16string caption;
    std::vector<std::optional<std::int32_t>> columnWidths;  // by column; empty where none was given
    // The first and last row (from 0) of the cells a damaged file gives after the record that ends
    // the sheet: the reader keeps them, a reader that stops at that record does not see them.
    // -1 when there are none.
    std::int32_t firstRowAfterEnd = -1;
    std::int32_t lastRowAfterEnd = -1;
};

class CellStore {
public:
    std::int32_t count() const { return static_cast<std::int32_t>(m_sheets.size()); }
    // Captioned "Sheet" + (index + 1).
    std::int32_t addSheet();
    // A negative index is taken as 0; an index past the end appends exactly one sheet.
    Sheet &getSheet(std::int32_t index);
    // The sheet at index, which must exist (no sheet is appended).
    const Sheet &sheet(std::int32_t index) const;
    void deleteSheet(std::int32_t index);
    void clear();
    ~CellStore() { clear(); }

private:
    std::vector<std::unique_ptr<Sheet>> m_sheets;
};

// The message of a list index failure, e.g. "List index out of bounds (-1)".
[[noreturn]] void throwListIndexError(std::int64_t index);
