// Fuzz target: takes the bytes as the "Workbook" stream of a well-formed compound
// file, so mutations reach the BIFF8 records (shared strings, CONTINUE, formulas)
// directly instead of mostly breaking the container. Refusals are SheetsError;
// anything else is a bug.
#include "sheets/internal/cfb_writer.h"
#include "sheets/excel_reader.h"
#include "sheets/sheets_error.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Short streams are padded with zero bytes, which read as empty records of number 0.
    std::vector<std::uint8_t> stream(data, data + size);
    if (stream.size() < cfb::MiniStreamCutoff)
        stream.resize(cfb::MiniStreamCutoff, 0);
    ExcelReader reader;
    try {
        reader.loadFromMemory(cfb::writeCompoundFile(u"Workbook", stream));
    } catch (const SheetsError &) {
    }
    volatile std::int32_t sink = reader.sheets.count();
    for (std::int32_t s = 0; s < reader.sheets.count(); ++s) {
        const SheetCells &cells = reader.sheets.sheet(s).cells;
        for (std::int32_t r = 0; r < cells.count(); ++r)
            for (const auto &entry : cells.row(r).cells())
                sink = sink + static_cast<std::int32_t>(cells.getCell(entry.column, r).kind());
    }
    return 0;
}
