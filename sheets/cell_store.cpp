// The cell store's lists and the counting rules of setCell.
#include "sheets/cell_store.h"

#include "sheets/sheets_error.h"

#include <algorithm>

void throwListIndexError(std::int64_t index)
{
    throw SheetsError(SHEETS_MESSAGE("SheetsError", "List index out of bounds (%1)"), {std::to_string(index)});
}

const char *cellTypeName(CellType type)
{
    static const char *const names[] = {"ictUnknown", "ictEmpty",   "ictString", "ictInteger",
                                        "ictDecimal", "ictDateTime", "ictBoolean", "ictMemo",
                                        "ictDate",    "ictTime"};
    return type <= CellType::Time ? names[static_cast<int>(type)] : "ictUnknown";
}

void SheetRow::sort() const
{
    if (m_sorted)
        return;
    // Stable, so among entries of one column the latest stays last and wins.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry &a, const Entry &b) { return a.column < b.column; });
    auto out = m_entries.begin();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        auto next = it + 1;
        if (next != m_entries.end() && next->column == it->column)
            continue;
        if (out != it)
            *out = std::move(*it);
        ++out;
    }
    m_entries.erase(out, m_entries.end());
    m_sorted = true;
}

void SheetRow::set(std::int32_t column, const CellValue &value, CellAlignment alignment,
                          CellType type, std::int32_t formatIndex)
{
    if (m_entries.empty() || (m_sorted && m_entries.back().column < column)) {
        m_entries.emplace_back(column, value, alignment, type, formatIndex);
        return;
    }
    SheetCell &cell = put(column);
    cell.value = value;
    cell.alignment = alignment;
    cell.type = type;
    cell.formatIndex = formatIndex;
}

const std::vector<SheetRow::Entry> &SheetRow::cells() const
{
    sort();
    return m_entries;
}

const SheetCell *SheetRow::cell(std::int32_t column) const
{
    sort();
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), column,
                               [](const Entry &e, std::int32_t c) { return e.column < c; });
    return it != m_entries.end() && it->column == column ? &it->cell : nullptr;
}

SheetCell &SheetRow::put(std::int32_t column)
{
    if (m_sorted && !m_entries.empty()) {
        Entry &last = m_entries.back();
        if (last.column == column)
            return last.cell;
        if (last.column > column) {
            auto it = std::lower_bound(m_entries.begin(), m_entries.end(), column,
                                       [](const Entry &e, std::int32_t c) { return e.column < c; });
            if (it->column == column)
                return it->cell;
            // Inserting in the middle would make a row filled backwards quadratic.
            m_sorted = false;
        }
    }
    m_entries.emplace_back(column);
    return m_entries.back().cell;
}

void SheetRow::absorb(SheetRow &&later)
{
    for (Entry &entry : later.m_entries)
        m_entries.push_back(std::move(entry));
    m_sorted = false;
}

void SheetCells::sort() const
{
    if (m_sorted)
        return;
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Slot &a, const Slot &b) { return a.position < b.position; });
    auto out = m_rows.begin();
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        if (it != m_rows.begin() && (out - 1)->position == it->position) {
            (out - 1)->row.absorb(std::move(it->row));
            continue;
        }
        if (out != it)
            *out = std::move(*it);
        ++out;
    }
    m_rows.erase(out, m_rows.end());
    m_sorted = true;
}

const SheetRow *SheetCells::findRow(std::int32_t index) const
{
    if (index < 0)
        throwListIndexError(index);
    sort();
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), index,
                               [](const Slot &slot, std::int32_t i) { return slot.position < i; });
    return it != m_rows.end() && it->position == index ? &it->row : nullptr;
}

const SheetRow &SheetCells::row(std::int32_t index) const
{
    if (index < 0 || index >= count())
        throwListIndexError(index);
    static const SheetRow empty(-1);
    const SheetRow *row = findRow(index);
    return row ? *row : empty;
}

void SheetCells::ensureRow(std::int32_t row)
{
    if (row < 0)
        throwListIndexError(row);
    m_count = std::max(m_count, row + 1);
}

SheetRow &SheetCells::rowForWriting(std::int32_t row)
{
    if (!m_rows.empty()) {
        Slot &last = m_rows.back();
        if (last.position == row)
            return last.row;
        if (m_sorted && last.position > row) {
            auto it = std::lower_bound(m_rows.begin(), m_rows.end(), row,
                                       [](const Slot &slot, std::int32_t i) { return slot.position < i; });
            if (it->position == row)
                return it->row;
            // Inserting in the middle would make rows that come backwards quadratic.
            m_sorted = false;
        }
    }
    const std::size_t cellsAbove = m_rows.empty() ? 0 : m_rows.back().row.size();
    m_rows.push_back(Slot{row, SheetRow(row)});
    // Rows of a sheet are mostly alike: sizing a new row like the one before it
    // saves the doubling growth (and its slack) on every row.
    m_rows.back().row.reserve(cellsAbove);
    return m_rows.back().row;
}

void SheetCells::setCell(std::int32_t col, std::int32_t row, const CellValue &value,
                                CellAlignment alignment, std::int32_t formatIndex,
                                CellType cellType)
{
    if (value.isNull())
        return;
    if (col < 0)
        throwListIndexError(col);
    ensureRow(row);
    rowForWriting(row).set(col, value, alignment, cellType, formatIndex);
    if (autoCount) {
        colCount = std::max(colCount, col + 1);
        rowCount = std::max(rowCount, row + 1);
    }
}

const SheetCell *SheetCells::findCell(std::int32_t col, std::int32_t row) const
{
    if (row < 0)
        throwListIndexError(row);
    if (row >= count() || col < 0)
        return nullptr;
    const SheetRow *found = findRow(row);
    return found ? found->cell(col) : nullptr;
}

CellValue SheetCells::getCell(std::int32_t col, std::int32_t row) const
{
    const SheetCell *cell = findCell(col, row);
    return cell ? cell->value : CellValue();
}

void SheetCells::deleteRow(std::int32_t index)
{
    if (index < 0 || index >= count())
        throwListIndexError(index);
    sort();
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), index,
                               [](const Slot &slot, std::int32_t i) { return slot.position < i; });
    if (it != m_rows.end() && it->position == index)
        it = m_rows.erase(it);
    for (; it != m_rows.end(); ++it)
        --it->position;
    --m_count;
}

void SheetCells::clear()
{
    while (!m_rows.empty())
        m_rows.pop_back();
    m_sorted = true;
    m_count = 0;
    dimColCount = dimRowCount = colCount = rowCount = 0;
}

std::int32_t CellStore::addSheet()
{
    const auto index = count();
    m_sheets.push_back(std::make_unique<Sheet>(u"Sheet" + [&] {
        std::string digits = std::to_string(index + 1);
        return std::u16string(digits.begin(), digits.end());
    }()));
    return index;
}

Sheet &CellStore::getSheet(std::int32_t index)
{
    if (index < 0)
        index = 0;
    if (index >= count())
        index = addSheet();
    return *m_sheets[static_cast<std::size_t>(index)];
}

const Sheet &CellStore::sheet(std::int32_t index) const
{
    if (index < 0 || index >= count())
        throwListIndexError(index);
    return *m_sheets[static_cast<std::size_t>(index)];
}

void CellStore::deleteSheet(std::int32_t index)
{
    if (index < 0 || index >= count())
        throwListIndexError(index);
    m_sheets.erase(m_sheets.begin() + index);
}

void CellStore::clear()
{
    while (!m_sheets.empty())
        m_sheets.pop_back();
}
