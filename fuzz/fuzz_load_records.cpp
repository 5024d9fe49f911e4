// Fuzz target: the whole load of `otpusk records` from the bytes of a workbook to the record
// lines: the reader its content asks for, reading from memory, then the worksheets turned into
// the schedule's rows, with the limit on their number, each written as its line as the command
// prints it. Refusals are SheetsError (the
// reader) and CoreError (the loader); anything else, a crash, a sanitizer report, a hang or a run
// out of memory is a bug.
#include "import/load_xls.h"
#include "records/core_error.h"
#include "records/record_line.h"
#include "sheets/sheets_error.h"
#include "sheets/workbook_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace {

// What `otpusk records` does with each worksheet and row the load makes.
class LineLengths : public LoadSink {
public:
    void worksheet(Worksheet &&header) override { m_length += RecordLine::headerLineOf(header).size(); }
    void row(ScheduleRow &&row) override { m_length += RecordLine::lineOf(row).size(); }
    qsizetype length() const { return m_length; }

private:
    qsizetype m_length = 0;
};

} // namespace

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
        LineLengths lines;
        loadSheets(reader->sheets, lines);
        volatile qsizetype sink = lines.length();
        (void)sink;
    } catch (const CoreError &) {
    }
    return 0;
}
