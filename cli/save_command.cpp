// `otpusk save [--year YEAR] FILE OUT`: loads FILE as the window does, recalculates every record
// and saves the schedule into a copy of the workbook at OUT as "Записать как…" does.
// `otpusk save [--year YEAR] FILE --in-place`: the same written into FILE itself as "Запись" does,
// the workbook as it was kept beside it as its backup.
#include "cli/year_option.h"
#include "cli/workbook_input.h"
#include "cli/command_line.h"
#include "calendar/recalculate_all.h"
#include "import/workbook_save.h"
#include "records/record_line.h"

namespace Cli {

int runSave(const QStringList &arguments)
{
    QStringList args = arguments;
    const int year = takeYearOption(args);
    const bool inPlace = args.removeAll(QStringLiteral("--in-place")) > 0;
    if (args.size() != (inPlace ? 1 : 2))
        throw UsageError(QStringLiteral("usage: otpusk save [--year YEAR] FILE OUT | FILE --in-place"));
    const ProductionCalendar &calendar = calendarOfYear(year);
    LoadResult loaded = loadWorkbookArgument(args.at(0));
    Schedule schedule = RecordLine::scheduleOf(loaded.records);
    recalculateNamingFailure(schedule, calendar, args.at(0));
    loaded.records = RecordLine::linesOf(schedule);
    if (inPlace) {
        // Nothing but a race can write the workbook between this load and the save: the rename
        // that ends the save looks for one.
        saveWorkbookInPlace(loaded.sourcePath, {loaded.workPath}, loaded.source.onDisk, true, loaded.source,
                            loaded.records, loaded.sheets, year);
    } else {
        saveWorkbook(args.at(1), {loaded.sourcePath, loaded.workPath}, loaded.source, loaded.records, loaded.sheets,
                     year);
    }
    return Ok;
}

} // namespace Cli
