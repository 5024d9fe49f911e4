// Fuzz target: takes the bytes as the "Workbook" stream of a well-formed compound
// file, so mutations reach the BIFF8 records (shared strings, CONTINUE, formulas)
// directly instead of mostly breaking the container. Refusals are SheetsError;
// anything else is a bug.
#include "cfb_writer.h"
#include "excel_reader.h"
#include "sheets_error.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Short streams are padded with zero bytes, which read as empty records of number 0.
    std::vector<std::uint8_t> stream(data, data + size);
    if (stream.size() < cfb::kMiniStreamCutoff)
        stream.resize(cfb::kMiniStreamCutoff, 0);
    TMSExcel reader;
    try {
        reader.LoadFromMemory(cfb::writeCompoundFile(u"Workbook", stream));
    } catch (const SheetsError &) {
    }
    volatile std::int32_t sink = reader.Sheets.Count();
    for (std::int32_t s = 0; s < reader.Sheets.Count(); ++s) {
        const TSpreadSheetCells &cells = reader.Sheets.Sheet(s).Cells;
        for (std::int32_t r = 0; r < cells.Count(); ++r)
            for (const auto &entry : cells.Row(r).Cells())
                sink = sink + static_cast<std::int32_t>(cells.GetCell(entry.Column, r).kind());
    }
    return 0;
}
