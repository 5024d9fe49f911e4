// Fuzz target: the save of a loaded workbook, with its read-back. The bytes are loaded as the
// program loads them; each worksheet's rows are then put in reverse order and every other one
// gets a new first period, so that rows move and cells change, and the schedule is saved into
// the workbook. The save either gives bytes that load back as the list (it checks that itself) or
// refuses with CoreError or the reader's SheetsError; anything else is a bug.
#include "import/load_xls.h"
#include "import/workbook_save.h"
#include "records/core_error.h"
#include "sheets/sheets_error.h"
#include "sheets/workbook_reader.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>

namespace {

// The schedule as a user might leave it: each worksheet's rows reversed, every other one changed.
Schedule edited(Schedule schedule)
{
    for (Worksheet &sheet : schedule.worksheets) {
        std::reverse(sheet.rows.begin(), sheet.rows.end());
        for (size_t i = 0; i < sheet.rows.size(); i += 2) {
            sheet.rows[i].part(1).period = QStringLiteral("01.07.2013-14.07.2013");
            sheet.rows[i].setForm(LineForm::Fields24);
        }
    }
    return schedule;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto source = std::make_shared<MemoryByteSource>(std::span<const std::uint8_t>(data, size));
    const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(*source));
    LoadResult loaded;
    try {
        reader->loadFromSource(source);
        loaded = loadSheets(reader->sheets);
    } catch (const SheetsError &) {
        return 0;
    } catch (const CoreError &) {
        return 0;
    }
    // Large schedules are the benchmarks' business; a fuzzed one is kept quick.
    if (loaded.schedule.rowCount() > 5000)
        return 0;
    const WorkbookSource workbook{QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), loaded.schedule};
    try {
        const SavedWorkbook saved = scheduleIntoWorkbook(workbook, edited(loaded.schedule), loaded.sheets, 2013);
        volatile qsizetype sink = saved.bytes.size();
        (void)sink;
    } catch (const CoreError &) {
    } catch (const SheetsError &) {
    }
    return 0;
}
