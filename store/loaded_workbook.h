// Between a workbook's load and the store: what an import takes of a loaded workbook, and a stored
// schedule given as a load's result, so that the documents and a save take it as they take a file.
#pragma once

#include "import/workbook_loader.h"
#include "store/schedule_import.h"
#include "store/stored_schedule.h"

// A loaded workbook as an import takes it.
ImportedWorkbook importedWorkbookOf(const LoadResult &loaded, int planningYear);

// A stored schedule as a load's result: its schedule, its worksheets' entries, and its template
// with the schedule the template's load made (what a save or a document needs).
LoadResult loadResultOf(const StoredSchedule &stored, const ScheduleTemplate &workbook);
