// Between a load's record lines, which the rest of the program still works on, and the store's
// Schedule values: the only place the store converts, to go once the core works on the model.
#pragma once

#include "import/workbook_loader.h"
#include "store/schedule_import.h"
#include "store/stored_schedule.h"

// A loaded workbook as an import takes it.
ImportedWorkbook importedWorkbookOf(const LoadResult &loaded, int planningYear);

// A stored schedule as a load's result: its record lines, its worksheets' entries, and its
// template with the lines the template's load made (what a save or a document needs).
LoadResult loadResultOf(const StoredSchedule &stored, const ScheduleTemplate &workbook);
