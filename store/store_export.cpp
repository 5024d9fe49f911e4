/*
 * Turns a stored schedule and its template into a load result, as if just read from a workbook,
 * and passes it with the stored planning year to the workbook save, into memory or a file.
 */
#include "store/store_export.h"

#include "store/loaded_workbook.h"

SavedWorkbook exportedWorkbook(const StoredSchedule &stored, const ScheduleTemplate &workbook)
{
    const LoadResult loaded = loadResultOf(stored, workbook);
    return scheduleIntoWorkbook(loaded.source, loaded.schedule, loaded.sheets, stored.planningYear);
}

SaveReport exportWorkbook(const QString &target, const QStringList &protectedFiles, const StoredSchedule &stored,
                          const ScheduleTemplate &workbook)
{
    const LoadResult loaded = loadResultOf(stored, workbook);
    return saveWorkbook(target, protectedFiles, loaded.source, loaded.schedule, loaded.sheets, stored.planningYear);
}
