// Fuzz target: the record-level rewrite of a workbook stream. The bytes are the stream; every
// sheet's rows from the fifth on are placed in reverse with new texts and numbers in the
// schedule's columns, and the result is read back. Refusals are SheetsError; anything else
// (a crash, a read out of bounds, a hang) is a bug.
#include "sheets/internal/cfb_writer.h"
#include "sheets/excel_reader.h"
#include "sheets/sheets_error.h"
#include "sheets/workbook_rewriter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::uint8_t> stream(data, data + size);
    std::vector<SheetRows> plan;
    for (std::size_t sheet = 0; sheet < 4; ++sheet) {
        SheetRows rows{sheet, {}};
        for (std::uint32_t k = 0; k < 24; ++k) {
            RowPlacement p{4 + k, std::int64_t(4 + (23 - k) + sheet), {}};
            p.changes.push_back({0, CellChange::Kind::Number, {}, double(k + 1)});
            p.changes.push_back({std::uint16_t(k % 12), CellChange::Kind::Text, u"Основной", 0});
            p.changes.push_back({std::uint16_t((k * 7) % 12), CellChange::Kind::Blank, {}, 0});
            rows.rows.push_back(std::move(p));
        }
        plan.push_back(std::move(rows));
    }
    std::vector<std::uint8_t> out;
    try {
        out = biff8::rewriteWorkbookStream(stream, plan);
    } catch (const SheetsError &) {
        try {
            out = biff8::rewriteWorkbookStream(stream, {});
        } catch (const SheetsError &) {
            return 0;
        }
    }
    ExcelReader reader;
    try {
        reader.loadFromMemory(cfb::writeCompoundFile(u"Workbook", out));
    } catch (const SheetsError &) {
    }
    return 0;
}
