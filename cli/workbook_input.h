// The workbook load of the subcommands that read one: exactly the window's load, with what it
// could not take in said on standard error.
#pragma once

#include "calendar/production_calendar.h"
#include "import/workbook_loader.h"
#include "records/schedule.h"

namespace Cli {

LoadResult loadWorkbookArgument(const QString &path);
// The same with each worksheet and row handed to `sink` as the load makes it.
void loadWorkbookArgument(const QString &path, LoadSink &sink);

// The schedule of the workbook at `path`, or for "-" of the record lines on standard input, one
// a line.
Schedule scheduleOf(const QString &path);

// Recalculates the schedule as the list page's button does. A row that cannot be computed ends the
// command with its message, naming the workbook (unless the lines came from standard input), the
// worksheet, the row and the employee.
void recalculateNamingFailure(Schedule &schedule, const ProductionCalendar &calendar, const QString &source);

} // namespace Cli
