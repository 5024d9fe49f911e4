// Saving the schedule into a copy of the loaded workbook. The workbook is written back as the
// user had it; only the employee rows change: from row 5 they follow the list's order, each row
// moving with its employee, and the cells the schedule owns (order number, days, periods, kinds,
// and columns 2 to 4 where a row changed them) take the row's values. An Excel 97-2003 file is
// rewritten record by record, an Excel 2007 one part by part; an older one is converted to
// Excel 97-2003.
#pragma once

#include "import/operation_progress.h"
#include "import/workbook_loader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// What a save wrote, for its confirmation.
struct SaveReport {
    QString target;
    int employees = 0;      // rows that hold an employee
    int worksheets = 0;     // sheets in the saved file, the skipped one included
    bool converted = false; // the source was not an Excel 97-2003 workbook and was converted
    bool rebuilt = false;   // an Excel 97-2003 workbook the rewrite could not keep, written anew
    QString backup;         // a save into the workbook itself: where the workbook as it was is kept

    // "Записано в «график.xls»: сотрудников — 27, листов — 5." (after a save into the workbook
    // itself: the counts and the name of its backup) and, for a converted or rebuilt file, a
    // sentence that says so.
    QString message() const;
};

struct SavedWorkbook {
    QByteArray bytes;
    SaveReport report; // without its target
};

// Whether the loaded workbook is an Excel 2007 one (a zip package), which the save keeps as such.
bool isXlsxWorkbook(const WorkbookSource &source);

// The saved workbook's bytes. The rows that changed are found against the schedule the source
// holds (source.stored); without source bytes (nothing loaded from a file) the schedule is laid
// out in a workbook of its own (scheduleWorkbook). The bytes are read back before they are
// returned: when a load of them would not give the schedule's rows (save_read_back.h), an Excel
// 97-2003 workbook rewritten record by record is written anew from its values, and if that does
// not read back either, CoreError names the worksheet and rows that differ. Throws CoreError for
// the program's own refusals and the reader's SheetsError when the workbook cannot be read or
// written, which the window and the command line translate where they report it.
// `progress` hears how far the save has gone (the file written is its last tenth) and may stop it
// (OperationCancelled) until the file replaces anything; a stopped save has written nothing.
SavedWorkbook scheduleIntoWorkbook(const WorkbookSource &source, const Schedule &schedule,
                                   const std::vector<SheetEntry> &sheets, int planningYear,
                                   const OperationProgress &progress = {});

// scheduleIntoWorkbook written to target atomically, after checkSaveTarget's refusals. `written`,
// when given, receives the file as the save left it, to go on with: its bytes, the schedule as it
// is laid out in it (scheduleAsSaved) and its fingerprint.
SaveReport saveWorkbook(const QString &target, const QStringList &protectedFiles, const WorkbookSource &source,
                        const Schedule &schedule, const std::vector<SheetEntry> &sheets, int planningYear,
                        WorkbookSource *written = nullptr, const OperationProgress &progress = {});

// scheduleIntoWorkbook written over the loaded workbook at path itself, after checkSaveTarget's
// refusals (protectedFiles: its working copy), through replaceWorkbookFile: nothing is written
// when the workbook on disk is no longer the one `onDisk` describes. With keepBackup (the first
// such save after a load) the workbook as it stood goes to backupPathOf(path) first; the report
// names that backup whenever there is one. `written` as for saveWorkbook.
SaveReport saveWorkbookInPlace(const QString &path, const QStringList &protectedFiles, const FileFingerprint &onDisk,
                               bool keepBackup, const WorkbookSource &source, const Schedule &schedule,
                               const std::vector<SheetEntry> &sheets, int planningYear,
                               WorkbookSource *written = nullptr, const OperationProgress &progress = {});

// The schedule as a save lays it out: the rows of a worksheet in its rows from the fifth on, in
// the list's order, so each row names the worksheet row it is written to.
Schedule scheduleAsSaved(const Schedule &schedule);
