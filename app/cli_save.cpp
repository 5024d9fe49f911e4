// `otpusk save [--year YEAR] FILE OUT`: loads FILE as the window does, recalculates every record
// and saves the schedule into a copy of the workbook at OUT as the save button does.
#include "cli_options.h"
#include "cli_workbook.h"
#include "command_line.h"
#include "recalc_all.h"
#include "workbook_save.h"

namespace Cli {

int runSave(const QStringList &arguments)
{
    QStringList args = arguments;
    const int year = takeYearOption(args);
    if (args.size() != 2)
        throw UsageError(QStringLiteral("usage: otpusk save [--year YEAR] FILE OUT"));
    const ProductionCalendar &calendar = calendarOfYear(year);
    LoadResult loaded = loadWorkbook(args.at(0));
    RecalcScratch scratch;
    CalkDoc(loaded.records, calendar, scratch);
    SaveWorkbook(args.at(1), {loaded.SrcPath, loaded.WorkPath}, loaded.source, loaded.records,
                 loaded.sheets, year);
    return Ok;
}

} // namespace Cli
