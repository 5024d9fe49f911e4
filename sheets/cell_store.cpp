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
    static const char *const names[] = {"ictUnknown",  "ictEmpty",   "ictString", "ictInteger", "ictDecimal",
                                        "ictDateTime", "ictBoolean", "ictMemo",   "ictDate",    "ictTime"};
    return type <= CellType::Time ? names[static_cast<int>(type)] : "ictUnknown";
}

namespace {

// Cells per block: large enough that blocks are few, small enough that the last one's unused
// room is a small part of a small sheet.
constexpr std::size_t BlockEntries = 4096;

bool beforeInSheet(const SheetRow::Entry &a, const SheetRow::Entry &b)
{
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}

} // namespace

const SheetCell *SheetRow::cell(std::int32_t column) const
{
    const Entry *first = m_first;
    const Entry *end = first + m_count;
    const Entry *it = std::lower_bound(first, end, column, [](const Entry &e, std::int32_t c) { return e.column < c; });
    return it != end && it->column == column ? &it->cell : nullptr;
}

SheetCells::SheetCells(const SheetCells &other)
    : dimColCount(other.dimColCount), dimRowCount(other.dimRowCount), colCount(other.colCount),
      rowCount(other.rowCount), autoCount(other.autoCount), m_count(other.m_count)
{
    other.sort();
    std::vector<Entry> entries;
    for (const SheetRow &row : other.m_rows)
        entries.insert(entries.end(), row.m_first, row.m_first + row.m_count);
    m_rows = other.m_rows;
    layOut(std::move(entries));
}

SheetCells &SheetCells::operator=(const SheetCells &other)
{
    if (this != &other)
        *this = SheetCells(other);
    return *this;
}

void SheetCells::layOut(std::vector<Entry> entries) const
{
    std::vector<SheetRow> rows;
    std::vector<std::vector<Entry>> blocks;
    std::size_t i = 0;
    while (i < entries.size()) {
        const std::int32_t position = entries[i].row;
        std::size_t end = i;
        while (end < entries.size() && entries[end].row == position)
            ++end;
        // A row made before keeps its index and status.
        const auto old = std::lower_bound(m_rows.begin(), m_rows.end(), position,
                                          [](const SheetRow &r, std::int32_t p) { return r.m_position < p; });
        SheetRow row = old != m_rows.end() && old->m_position == position ? *old : SheetRow(position);
        row.m_position = position;
        const std::size_t cells = end - i;
        if (blocks.empty() || blocks.back().capacity() - blocks.back().size() < cells) {
            blocks.emplace_back();
            blocks.back().reserve(std::max(BlockEntries, cells));
        }
        std::vector<Entry> &block = blocks.back();
        row.m_first = block.data() + block.size();
        row.m_count = std::uint32_t(cells);
        for (; i < end; ++i)
            block.push_back(std::move(entries[i]));
        rows.push_back(row);
    }
    m_rows = std::move(rows);
    m_blocks = std::move(blocks);
    m_late.clear();
}

void SheetCells::sort() const
{
    if (m_late.empty())
        return;
    std::vector<Entry> entries;
    std::size_t total = m_late.size();
    for (const SheetRow &row : m_rows)
        total += row.m_count;
    entries.reserve(total);
    for (const SheetRow &row : m_rows)
        for (Entry *e = row.m_first; e != row.m_first + row.m_count; ++e)
            entries.push_back(std::move(*e));
    for (Entry &e : m_late)
        entries.push_back(std::move(e));
    // Stable, and the late ones after the rest: among entries of one cell the latest is last.
    std::stable_sort(entries.begin(), entries.end(), beforeInSheet);
    auto out = entries.begin();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        auto next = it + 1;
        if (next != entries.end() && next->row == it->row && next->column == it->column)
            continue;
        if (out != it)
            *out = std::move(*it);
        ++out;
    }
    entries.erase(out, entries.end());
    // Rows that came out of order join the rows made in order.
    for (const Entry &e : entries) {
        const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), e.row,
                                         [](const SheetRow &r, std::int32_t p) { return r.m_position < p; });
        if (at == m_rows.end() || at->m_position != e.row)
            m_rows.insert(at, SheetRow(e.row));
    }
    layOut(std::move(entries));
}

const SheetRow *SheetCells::findRow(std::int32_t index) const
{
    if (index < 0)
        throwListIndexError(index);
    sort();
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), index,
                               [](const SheetRow &row, std::int32_t i) { return row.m_position < i; });
    return it != m_rows.end() && it->m_position == index ? &*it : nullptr;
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

template <class Value>
void SheetCells::append(SheetRow &row, std::int32_t col, Value &&value, CellAlignment alignment,
                        std::int32_t formatIndex, CellType cellType)
{
    if (m_blocks.empty() || m_blocks.back().size() == m_blocks.back().capacity()) {
        // The row's run moves with it into the new block, which never moves again.
        std::vector<Entry> block;
        block.reserve(std::max<std::size_t>(BlockEntries, std::size_t(row.m_count) * 2 + 1));
        for (Entry *e = row.m_first; e != row.m_first + row.m_count; ++e)
            block.push_back(std::move(*e));
        if (row.m_count != 0)
            m_blocks.back().erase(m_blocks.back().end() - row.m_count, m_blocks.back().end());
        m_blocks.push_back(std::move(block));
        row.m_first = m_blocks.back().data();
    }
    std::vector<Entry> &block = m_blocks.back();
    if (row.m_count == 0)
        row.m_first = block.data() + block.size();
    block.emplace_back(col, row.m_position, std::forward<Value>(value), alignment, cellType, formatIndex);
    ++row.m_count;
}

void SheetCells::setCell(std::int32_t col, std::int32_t row, const CellValue &value, CellAlignment alignment,
                         std::int32_t formatIndex, CellType cellType)
{
    store(col, row, value, alignment, formatIndex, cellType);
}

void SheetCells::setCell(std::int32_t col, std::int32_t row, CellValue &&value, CellAlignment alignment,
                         std::int32_t formatIndex, CellType cellType)
{
    store(col, row, std::move(value), alignment, formatIndex, cellType);
}

template <class Value>
void SheetCells::store(std::int32_t col, std::int32_t row, Value &&value, CellAlignment alignment,
                       std::int32_t formatIndex, CellType cellType)
{
    if (value.isNull())
        return;
    if (col < 0)
        throwListIndexError(col);
    ensureRow(row);
    if (m_rows.empty() || m_rows.back().m_position < row)
        m_rows.emplace_back(row);
    SheetRow &last = m_rows.back();
    if (last.m_position == row && (last.m_count == 0 || last.m_first[last.m_count - 1].column < col)) {
        append(last, col, std::forward<Value>(value), alignment, formatIndex, cellType);
    } else if (last.m_position == row && last.m_first[last.m_count - 1].column == col) {
        SheetCell &cell = last.m_first[last.m_count - 1].cell;
        cell.value = std::forward<Value>(value);
        cell.alignment = alignment;
        cell.type = cellType;
        cell.formatIndex = formatIndex;
    } else {
        // Inserting in the middle would make a sheet filled backwards quadratic.
        m_late.emplace_back(col, row, std::forward<Value>(value), alignment, cellType, formatIndex);
    }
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
    std::vector<Entry> entries;
    for (const SheetRow &row : m_rows) {
        if (row.m_position == index)
            continue;
        for (Entry *e = row.m_first; e != row.m_first + row.m_count; ++e) {
            entries.push_back(std::move(*e));
            if (row.m_position > index)
                --entries.back().row;
        }
    }
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), index,
                                     [](const SheetRow &row, std::int32_t i) { return row.m_position < i; });
    auto it = at != m_rows.end() && at->m_position == index ? m_rows.erase(at) : at;
    for (; it != m_rows.end(); ++it)
        --it->m_position;
    layOut(std::move(entries));
    --m_count;
}

void SheetCells::clear()
{
    m_rows.clear();
    m_late.clear();
    while (!m_blocks.empty())
        m_blocks.pop_back();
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
