// Fuzz target: the whole load of `otpusk records` from the bytes of a workbook to the record
// lines: the reader its content asks for, reading from memory, then the worksheets turned into
// header and employee lines, with the limit on their number. Refusals are SheetsError (the
// reader) and CoreError (the loader); anything else, a crash, a sanitizer report, a hang or a run
// out of memory is a bug.
#include "records/core_error.h"
#include "import/load_xls.h"
#include "sheets/sheets_error.h"
#include "sheets/workbook_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto source = std::make_shared<MemoryByteSource>(std::span<const std::uint8_t>(data, size));
    const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(*source));
    try {
        reader->loadFromSource(source);
    } catch (const SheetsError &) {
        return 0;
    }
    try {
        const LoadResult result = loadSheets(reader->sheets);
        volatile qsizetype sink = 0;
        for (const QString &line : result.records)
            sink = sink + line.size();
        (void)sink;
    } catch (const CoreError &) {
    }
    return 0;
}
