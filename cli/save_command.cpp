// `otpusk save [--year YEAR] FILE OUT`: loads FILE as the window does, recalculates every record
// and saves the schedule into a copy of the workbook at OUT as "Записать как…" does.
// `otpusk save [--year YEAR] FILE --in-place`: the same written into FILE itself as "Запись" does,
// the workbook as it was kept beside it as its backup.
#include "cli/year_option.h"
#include "cli/workbook_input.h"
#include "cli/command_line.h"
#include "calendar/recalculate_all.h"
#include "import/workbook_file.h"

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
    // The rows that change are found against the schedule as loaded.
    WorkbookFile workbook(loaded);
    recalculateNamingFailure(loaded.schedule, calendar, args.at(0));
    // Nothing but a race can write the workbook between this load and the save in place: the
    // rename that ends the save looks for one.
    if (inPlace)
        workbook.save(loaded.schedule, year);
    else
        workbook.saveAs(args.at(1), loaded.schedule, year);
    return Ok;
}

} // namespace Cli
