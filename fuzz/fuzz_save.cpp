// Fuzz target: the save of a loaded workbook, with its read-back. The bytes are loaded as the
// program loads them; each worksheet's employees are then put in reverse order and every other
// one gets a new first period, so that rows move and cells change, and the schedule is saved into
// the workbook. The save either gives bytes that load back as the list (it checks that itself) or
// refuses with CoreError or the reader's SheetsError; anything else is a bug.
#include "import/load_xls.h"
#include "import/workbook_save.h"
#include "records/core_error.h"
#include "records/field_numbers.h"
#include "records/record_fields.h"
#include "records/record_lines.h"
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

// The list as a user might leave it: each worksheet's lines reversed, every other one changed.
QStringList edited(const QStringList &records)
{
    QStringList out;
    QStringList sheet;
    auto flush = [&] {
        std::reverse(sheet.begin(), sheet.end());
        for (qsizetype i = 0; i < sheet.size(); ++i) {
            if (i % 2 == 0) {
                RecordFields fields = splitRecord(sheet.at(i));
                fields.setField(Field::period(1), QStringLiteral("01.07.2013-14.07.2013"));
                sheet[i] = joinFields24(fields);
            }
        }
        out += sheet;
        sheet.clear();
    };
    for (const QString &line : records) {
        if (isHeaderLine(splitRecord(line))) {
            flush();
            out.append(line);
        } else {
            sheet.append(line);
        }
    }
    flush();
    return out;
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
    if (loaded.records.size() > 5000)
        return 0;
    const WorkbookSource workbook{QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), loaded.records};
    try {
        const SavedWorkbook saved = scheduleIntoWorkbook(workbook, edited(loaded.records), loaded.sheets, 2013);
        volatile qsizetype sink = saved.bytes.size();
        (void)sink;
    } catch (const CoreError &) {
    } catch (const SheetsError &) {
    }
    return 0;
}
