#include "store/store_export.h"

#include "store/record_line_bridge.h"

SavedWorkbook exportedWorkbook(const StoredSchedule &stored, const ScheduleTemplate &workbook)
{
    const LoadResult loaded = loadResultOf(stored, workbook);
    return scheduleIntoWorkbook(loaded.source, loaded.records, loaded.sheets, stored.planningYear);
}

SaveReport exportWorkbook(const QString &target, const QStringList &protectedFiles, const StoredSchedule &stored,
                          const ScheduleTemplate &workbook)
{
    const LoadResult loaded = loadResultOf(stored, workbook);
    return saveWorkbook(target, protectedFiles, loaded.source, loaded.records, loaded.sheets, stored.planningYear);
}
