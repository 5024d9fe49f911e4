#include "store/loaded_workbook.h"

#include <QFileInfo>

ImportedWorkbook importedWorkbookOf(const LoadResult &loaded, int planningYear)
{
    ImportedWorkbook workbook;
    workbook.schedule = loaded.schedule;
    workbook.templateBytes = loaded.source.bytes;
    workbook.templateName = QFileInfo(loaded.sourcePath).fileName();
    workbook.planningYear = planningYear;
    return workbook;
}

LoadResult loadResultOf(const StoredSchedule &stored, const ScheduleTemplate &workbook)
{
    LoadResult result;
    result.schedule = stored.schedule;
    for (const Worksheet &sheet : stored.schedule.worksheets) {
        if (sheet.hasHeader)
            result.sheets.push_back(SheetEntry{sheet.name, sheet.sheetIndex.toInt()});
    }
    result.source.bytes = workbook.bytes;
    result.source.stored = workbook.loadedSchedule;
    return result;
}
