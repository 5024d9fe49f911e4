// The cell store's lists and the counting rules of SetCell.
#include "cell_store.h"

#include "sheets_error.h"

#include <algorithm>

void ThrowListIndexError(std::int64_t index)
{
    throw SheetsError("List index out of bounds (" + std::to_string(index) + ")");
}

const char *CellTypeName(TSheetCellType type)
{
    static const char *const names[] = {"ictUnknown", "ictEmpty",   "ictString", "ictInteger",
                                        "ictDecimal", "ictDateTime", "ictBoolean", "ictMemo",
                                        "ictDate",    "ictTime"};
    return type <= ictTime ? names[type] : "ictUnknown";
}

void TSpreadSheetRow::sort() const
{
    if (sorted_)
        return;
    // Stable, so among entries of one column the latest stays last and wins.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry &a, const Entry &b) { return a.Column < b.Column; });
    auto out = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        auto next = it + 1;
        if (next != entries_.end() && next->Column == it->Column)
            continue;
        if (out != it)
            *out = std::move(*it);
        ++out;
    }
    entries_.erase(out, entries_.end());
    sorted_ = true;
}

void TSpreadSheetRow::Set(std::int32_t column, const TCellValue &value, TAlignment alignment,
                          TSheetCellType type, std::int32_t formatIndex)
{
    if (entries_.empty() || (sorted_ && entries_.back().Column < column)) {
        entries_.emplace_back(column, value, alignment, type, formatIndex);
        return;
    }
    TSheetCell &cell = Put(column);
    cell.Value = value;
    cell.Alignment = alignment;
    cell.CellType = type;
    cell.FormatIndex = formatIndex;
}

const std::vector<TSpreadSheetRow::Entry> &TSpreadSheetRow::Cells() const
{
    sort();
    return entries_;
}

const TSheetCell *TSpreadSheetRow::Cell(std::int32_t column) const
{
    sort();
    auto it = std::lower_bound(entries_.begin(), entries_.end(), column,
                               [](const Entry &e, std::int32_t c) { return e.Column < c; });
    return it != entries_.end() && it->Column == column ? &it->Cell : nullptr;
}

TSheetCell &TSpreadSheetRow::Put(std::int32_t column)
{
    if (sorted_ && !entries_.empty()) {
        Entry &last = entries_.back();
        if (last.Column == column)
            return last.Cell;
        if (last.Column > column) {
            auto it = std::lower_bound(entries_.begin(), entries_.end(), column,
                                       [](const Entry &e, std::int32_t c) { return e.Column < c; });
            if (it->Column == column)
                return it->Cell;
            // Inserting in the middle would make a row filled backwards quadratic.
            sorted_ = false;
        }
    }
    entries_.emplace_back(column);
    return entries_.back().Cell;
}

void TSpreadSheetRow::Absorb(TSpreadSheetRow &&later)
{
    for (Entry &entry : later.entries_)
        entries_.push_back(std::move(entry));
    sorted_ = false;
}

void TSpreadSheetCells::sort() const
{
    if (sorted_)
        return;
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Slot &a, const Slot &b) { return a.Position < b.Position; });
    auto out = rows_.begin();
    for (auto it = rows_.begin(); it != rows_.end(); ++it) {
        if (it != rows_.begin() && (out - 1)->Position == it->Position) {
            (out - 1)->Row.Absorb(std::move(it->Row));
            continue;
        }
        if (out != it)
            *out = std::move(*it);
        ++out;
    }
    rows_.erase(out, rows_.end());
    sorted_ = true;
}

const TSpreadSheetRow *TSpreadSheetCells::FindRow(std::int32_t index) const
{
    if (index < 0)
        ThrowListIndexError(index);
    sort();
    auto it = std::lower_bound(rows_.begin(), rows_.end(), index,
                               [](const Slot &slot, std::int32_t i) { return slot.Position < i; });
    return it != rows_.end() && it->Position == index ? &it->Row : nullptr;
}

const TSpreadSheetRow &TSpreadSheetCells::Row(std::int32_t index) const
{
    if (index < 0 || index >= Count())
        ThrowListIndexError(index);
    static const TSpreadSheetRow empty(-1);
    const TSpreadSheetRow *row = FindRow(index);
    return row ? *row : empty;
}

void TSpreadSheetCells::EnsureRow(std::int32_t row)
{
    if (row < 0)
        ThrowListIndexError(row);
    count_ = std::max(count_, row + 1);
}

TSpreadSheetRow &TSpreadSheetCells::rowForWriting(std::int32_t row)
{
    if (!rows_.empty()) {
        Slot &last = rows_.back();
        if (last.Position == row)
            return last.Row;
        if (sorted_ && last.Position > row) {
            auto it = std::lower_bound(rows_.begin(), rows_.end(), row,
                                       [](const Slot &slot, std::int32_t i) { return slot.Position < i; });
            if (it->Position == row)
                return it->Row;
            // Inserting in the middle would make rows that come backwards quadratic.
            sorted_ = false;
        }
    }
    const std::size_t cellsAbove = rows_.empty() ? 0 : rows_.back().Row.Size();
    rows_.push_back(Slot{row, TSpreadSheetRow(row)});
    // Rows of a sheet are mostly alike: sizing a new row like the one before it
    // saves the doubling growth (and its slack) on every row.
    rows_.back().Row.Reserve(cellsAbove);
    return rows_.back().Row;
}

void TSpreadSheetCells::SetCell(std::int32_t col, std::int32_t row, const TCellValue &value,
                                TAlignment alignment, std::int32_t formatIndex,
                                TSheetCellType cellType)
{
    if (value.isNull())
        return;
    if (col < 0)
        ThrowListIndexError(col);
    EnsureRow(row);
    rowForWriting(row).Set(col, value, alignment, cellType, formatIndex);
    if (AutoCount) {
        ColCount = std::max(ColCount, col + 1);
        RowCount = std::max(RowCount, row + 1);
    }
}

const TSheetCell *TSpreadSheetCells::FindCell(std::int32_t col, std::int32_t row) const
{
    if (row < 0)
        ThrowListIndexError(row);
    if (row >= Count() || col < 0)
        return nullptr;
    const TSpreadSheetRow *found = FindRow(row);
    return found ? found->Cell(col) : nullptr;
}

TCellValue TSpreadSheetCells::GetCell(std::int32_t col, std::int32_t row) const
{
    const TSheetCell *cell = FindCell(col, row);
    return cell ? cell->Value : TCellValue();
}

void TSpreadSheetCells::DeleteRow(std::int32_t index)
{
    if (index < 0 || index >= Count())
        ThrowListIndexError(index);
    sort();
    auto it = std::lower_bound(rows_.begin(), rows_.end(), index,
                               [](const Slot &slot, std::int32_t i) { return slot.Position < i; });
    if (it != rows_.end() && it->Position == index)
        it = rows_.erase(it);
    for (; it != rows_.end(); ++it)
        --it->Position;
    --count_;
}

void TSpreadSheetCells::Clear()
{
    while (!rows_.empty())
        rows_.pop_back();
    sorted_ = true;
    count_ = 0;
    DimColCount = DimRowCount = ColCount = RowCount = 0;
}

std::int32_t TSpreadSheets::AddSheet()
{
    const auto index = Count();
    sheets_.push_back(std::make_unique<TSpreadSheet>(u"Sheet" + [&] {
        std::string digits = std::to_string(index + 1);
        return std::u16string(digits.begin(), digits.end());
    }()));
    return index;
}

TSpreadSheet &TSpreadSheets::GetSheet(std::int32_t index)
{
    if (index < 0)
        index = 0;
    if (index >= Count())
        index = AddSheet();
    return *sheets_[static_cast<std::size_t>(index)];
}

const TSpreadSheet &TSpreadSheets::Sheet(std::int32_t index) const
{
    if (index < 0 || index >= Count())
        ThrowListIndexError(index);
    return *sheets_[static_cast<std::size_t>(index)];
}

void TSpreadSheets::DeleteSheet(std::int32_t index)
{
    if (index < 0 || index >= Count())
        ThrowListIndexError(index);
    sheets_.erase(sheets_.begin() + index);
}

void TSpreadSheets::Clear()
{
    while (!sheets_.empty())
        sheets_.pop_back();
}
