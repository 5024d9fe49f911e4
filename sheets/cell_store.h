// The cell store: what a workbook reader delivered, as an ordered list of sheets,
// each with its caption, column widths and a grid of cell values addressed by
// 0-based column and row.
#pragma once

#include "sheets/cell_value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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
static_assert(sizeof(SheetCell) == 16, "a stored cell's fields sit in its value's padding");

// One row: its cells as (column, cell) entries in column order, so a row costs what it holds
// whatever its column numbers are. The entries themselves lie in the sheet's blocks
// (SheetCells); a row is a view of its run of them.
class SheetRow {
public:
    struct Entry {
        Entry(std::int32_t column, std::int32_t row, CellValue value, CellAlignment alignment, CellType type,
              std::int32_t formatIndex)
            : column(column), row(row), cell{std::move(value), alignment, type, formatIndex}
        {}

        std::int32_t column;
        std::int32_t row; // the row's place in the sheet (it fills what would be padding)
        SheetCell cell;
    };

    explicit SheetRow(std::int32_t index) : index(index), initialIndex(index), m_position(index) {}

    std::int32_t index;
    RowStatus status = RowStatus::Normal;
    std::uint8_t flag = 1;
    std::int32_t initialIndex;

    // nullptr when the row holds no cell at column.
    const SheetCell *cell(std::int32_t column) const;
    // The stored cells in column order; valid until the sheet is next changed.
    std::span<const Entry> cells() const { return {m_first, m_count}; }
    bool isEmpty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }

private:
    friend class SheetCells;
    std::int32_t m_position; // the row's number now (index keeps the one it was made with)
    Entry *m_first = nullptr;
    std::uint32_t m_count = 0;
};

// The rows of one sheet. Row numbers run densely from 0 to count() - 1, but only rows that
// hold a cell are kept, so a sheet costs what it holds: a file cannot make us allocate 65,536
// rows per sheet with one cell each. The cells of all rows lie side by side in blocks of a few
// thousand, each row's in one run: rows and cells normally arrive in order and are appended
// there, with no allocation of their own. A cell that arrives out of order waits in a list of
// its own, and the next read puts everything in order (the latest value of a cell winning).
class SheetCells {
public:
    using Entry = SheetRow::Entry;

    SheetCells() = default;
    SheetCells(const SheetCells &other);
    SheetCells &operator=(const SheetCells &other);
    SheetCells(SheetCells &&other) noexcept = default;
    SheetCells &operator=(SheetCells &&other) noexcept = default;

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
    template <class Visit>
    void forEachRow(Visit &&visit) const
    {
        sort();
        for (const SheetRow &row : m_rows)
            visit(row.m_position, row);
    }

    void ensureRow(std::int32_t row);
    // Stores nothing at all for a Null value; a negative index fails with the list's index error.
    void setCell(std::int32_t col, std::int32_t row, const CellValue &value, CellAlignment alignment,
                 std::int32_t formatIndex, CellType cellType);
    // The same, the value moved in rather than copied.
    void setCell(std::int32_t col, std::int32_t row, CellValue &&value, CellAlignment alignment,
                 std::int32_t formatIndex, CellType cellType);
    // Null where no cell is stored; a negative row fails with the list's index error.
    CellValue getCell(std::int32_t col, std::int32_t row) const;
    // The whole cell, nullptr where none is stored.
    const SheetCell *findCell(std::int32_t col, std::int32_t row) const;
    // Removes the row; later rows move up without renumbering their index.
    void deleteRow(std::int32_t index);
    void clear();

private:
    void sort() const;
    // Lays out entries (in row, then column order, each cell once) anew, rows keeping what
    // they were made with.
    void layOut(std::vector<Entry> entries) const;
    template <class Value>
    void store(std::int32_t col, std::int32_t row, Value &&value, CellAlignment alignment, std::int32_t formatIndex,
               CellType cellType);
    template <class Value>
    void append(SheetRow &row, std::int32_t col, Value &&value, CellAlignment alignment, std::int32_t formatIndex,
                CellType cellType);

    mutable std::vector<std::vector<Entry>> m_blocks; // each filled up to its capacity at most
    mutable std::vector<SheetRow> m_rows;             // in row order
    mutable std::vector<Entry> m_late;                // cells that came out of order
    std::int32_t m_count = 0;
};

class Sheet {
public:
    explicit Sheet(std::u16string caption) : caption(std::move(caption)) {}

    SheetCells cells;
    std::u16string caption;
    std::vector<std::optional<std::int32_t>> columnWidths; // by column; empty where none was given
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
