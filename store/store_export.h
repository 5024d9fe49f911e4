// A stored schedule written back into the workbook it was imported from, with the program's own
// save: every sheet, format and column it does not read stay as they were, and the employee rows
// follow the schedule.
#pragma once

#include "import/workbook_save.h"
#include "store/stored_schedule.h"

// The workbook's bytes and what was written (see scheduleIntoWorkbook). Throws CoreError for the
// save's refusals and the reader's SheetsError for a template it cannot read.
SavedWorkbook exportedWorkbook(const StoredSchedule &stored, const ScheduleTemplate &workbook);

// exportedWorkbook written to target atomically; protectedFiles (the store's own file) are refused.
SaveReport exportWorkbook(const QString &target, const QStringList &protectedFiles, const StoredSchedule &stored,
                          const ScheduleTemplate &workbook);
