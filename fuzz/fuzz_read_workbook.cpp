// Fuzz target: reads arbitrary bytes as a workbook with the memory form of the
// reader, then walks everything it stored. A SheetsError is the reader's way of
// refusing bad input; any other exception, a crash, a sanitizer report or a hang
// is a bug.
#include "sheets/excel_reader.h"
#include "sheets/sheets_error.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace {

// Touches every stored value, so reads of what the reader built are checked too.
std::size_t walkStore(const CellStore &sheets)
{
    std::size_t seen = 0;
    for (std::int32_t s = 0; s < sheets.count(); ++s) {
        const SheetCells &cells = sheets.sheet(s).cells;
        seen += sheets.sheet(s).caption.size();
        for (std::int32_t r = 0; r < cells.count(); ++r) {
            for (const auto &entry : cells.row(r).cells()) {
                const CellValue value = cells.getCell(entry.column, r);
                seen += static_cast<std::size_t>(value.kind()) + static_cast<std::size_t>(entry.cell.type);
            }
        }
        seen += static_cast<std::size_t>(cells.rowCount) + static_cast<std::size_t>(cells.colCount);
    }
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ExcelReader reader;
    try {
        reader.loadFromSource(std::make_shared<MemoryByteSource>(std::span<const std::uint8_t>(data, size)));
    } catch (const SheetsError &) {
        // Refused input; what was stored before the fault stays and is walked below.
    }
    volatile std::size_t sink = walkStore(reader.sheets);
    (void)sink;
    return 0;
}
