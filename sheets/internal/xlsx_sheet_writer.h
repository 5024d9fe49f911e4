// The rows of a rewritten worksheet as text: a row kept as it stands, or a row placed at its
// target with the cells of its source and the changes, and the dimension of what the sheet now
// holds.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/xlsx_sheet_layout.h"
#include "sheets/xlsx_workbook_writer.h"

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <string>

namespace xlsx {

class SheetWriter {
public:
    // xml and layout stay the caller's and outlive the writer.
    SheetWriter(const std::string &xml, const SheetLayout &layout) : m_xml(xml), m_layout(layout) {}

    std::span<const CellInfo> cellsOf(const RowInfo &row) const
    {
        return std::span<const CellInfo>(m_layout.cells).subspan(row.firstCell, row.cellCount);
    }
    std::string view(const Slice &slice) const { return m_xml.substr(slice.begin, slice.end - slice.begin); }

    // The reference of the cells written so far, "A1" when there are none.
    std::string dimensionRef() const;

    // The row at placement's target: its source's attributes and cells (none when source is
    // null), the changes in column order. Empty when there is neither a source nor a cell;
    // lastOfSheet keeps the sheet's last row with an empty text.
    std::string placedRow(const RowPlacement &placement, const RowInfo *source, bool lastOfSheet);
    std::string keptRow(const RowInfo &row);

    bool formulasDropped = false;
    std::set<std::string> movedMasters;             // shared formulas whose master cell moves
    std::map<std::int64_t, std::int64_t> movedRows; // where each moved row went

private:
    void noteCell(std::int32_t column, std::int64_t row);
    std::string movedCell(const CellInfo &cell, std::int64_t sourceRow, std::int64_t targetRow,
                          const std::string &prefix);
    std::string lastResult(const CellInfo &cell, std::int64_t targetRow, const std::string &prefix);
    std::string changedCell(const CellChange &change, const CellInfo *source, std::int64_t targetRow,
                            const std::string &prefix);

    const std::string &m_xml;
    const SheetLayout &m_layout;
    bool m_any = false;
    std::int64_t m_minRow = std::numeric_limits<std::int64_t>::max(), m_maxRow = -1;
    std::int32_t m_minColumn = std::numeric_limits<std::int32_t>::max(), m_maxColumn = -1;
};

} // namespace xlsx
