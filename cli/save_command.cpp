// `otpusk save [--year YEAR] FILE OUT`: loads FILE as the window does, recalculates every record
// and saves the schedule into a copy of the workbook at OUT as the save button does.
#include "cli/year_option.h"
#include "cli/workbook_input.h"
#include "cli/command_line.h"
#include "calendar/recalculate_all.h"
#include "import/workbook_save.h"

namespace Cli {

int runSave(const QStringList &arguments)
{
    QStringList args = arguments;
    const int year = takeYearOption(args);
    if (args.size() != 2)
        throw UsageError(QStringLiteral("usage: otpusk save [--year YEAR] FILE OUT"));
    const ProductionCalendar &calendar = calendarOfYear(year);
    LoadResult loaded = loadWorkbookArgument(args.at(0));
    recalculateNamingFailure(loaded.records, calendar, args.at(0));
    saveWorkbook(args.at(1), {loaded.sourcePath, loaded.workPath}, loaded.source, loaded.records,
                 loaded.sheets, year);
    return Ok;
}

} // namespace Cli
