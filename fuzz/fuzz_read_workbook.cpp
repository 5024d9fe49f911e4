// Fuzz target: reads arbitrary bytes as a workbook with the memory form of the
// reader, then walks everything it stored. A SheetsError is the reader's way of
// refusing bad input; any other exception, a crash, a sanitizer report or a hang
// is a bug.
#include "excel_reader.h"
#include "sheets_error.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace {

// Touches every stored value, so reads of what the reader built are checked too.
std::size_t walkStore(const TSpreadSheets &sheets)
{
    std::size_t seen = 0;
    for (std::int32_t s = 0; s < sheets.Count(); ++s) {
        const TSpreadSheetCells &cells = sheets.Sheet(s).Cells;
        seen += sheets.Sheet(s).Caption.size();
        for (std::int32_t r = 0; r < cells.Count(); ++r) {
            for (const auto &entry : cells.Row(r).Cells()) {
                const TCellValue value = cells.GetCell(entry.Column, r);
                seen += static_cast<std::size_t>(value.kind()) + entry.Cell.CellType;
            }
        }
        seen += static_cast<std::size_t>(cells.RowCount) + static_cast<std::size_t>(cells.ColCount);
    }
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TMSExcel reader;
    try {
        reader.LoadFromSource(std::make_shared<MemoryByteSource>(std::span<const std::uint8_t>(data, size)));
    } catch (const SheetsError &) {
        // Refused input; what was stored before the fault stays and is walked below.
    }
    volatile std::size_t sink = walkStore(reader.Sheets);
    (void)sink;
    return 0;
}
