/*
 * Converts both ways between a loaded workbook and what the store takes and gives. On the way back
 * the stored schedule is the base, and the template's own loaded schedule fills in what the store
 * does not keep.
 */
#include "store/loaded_workbook.h"

#include <QFileInfo>
#include <QHash>
#include <QPair>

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
    // Only worksheets with a header become entries.
    for (const Worksheet &sheet : stored.schedule.worksheets) {
        if (sheet.hasHeader)
            result.sheets.push_back(SheetEntry{sheet.name, sheet.sheetIndex.toInt()});
    }
    result.source.bytes = workbook.bytes;
    result.source.stored = workbook.loadedSchedule;
    // The store keeps neither the service worksheets nor what columns 7 to 9 hold that is no
    // part's: they come from the template as it was imported, so that an export keeps them.
    const Schedule &imported = workbook.loadedSchedule;
    result.schedule.earlierMoves = imported.earlierMoves;
    result.schedule.noticeRegisterRows = imported.noticeRegisterRows;
    result.schedule.servicePlaces = imported.servicePlaces;
    // Maps a row's place, its sheet index and source row, to the imported row. The pointers lead
    // into the caller's template, which must stay unchanged while they are used.
    QHash<QPair<QString, QString>, const ScheduleRow *> importedRows;
    imported.forEachRow([&](RowRef, const ScheduleRow &row) {
        if (!row.unplaced.isEmpty())
            importedRows.insert({row.sheetIndex, row.sourceRow}, &row);
    });
    if (!importedRows.isEmpty()) {
        // A stored row takes the unplaced content only if its place matches an imported row that
        // had some; other rows are left as they are.
        result.schedule.forEachRow([&](RowRef, ScheduleRow &row) {
            if (const ScheduleRow *was = importedRows.value({row.sheetIndex, row.sourceRow}))
                row.unplaced = was->unplaced;
        });
    }
    return result;
}
