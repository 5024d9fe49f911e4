// Saving the schedule into a copy of the loaded workbook. The workbook is written back as the
// user had it; only the employee rows change: from row 5 they follow the list's order, each row
// moving with its employee, and the cells the schedule owns (order number, days, periods, kinds,
// and columns 2 to 4 where a line changed them) take the line's values. An Excel 97-2003 file is
// rewritten record by record, an Excel 2007 one part by part; an older one is converted to
// Excel 97-2003.
#pragma once

#include "import/workbook_loader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// What a save wrote, for its confirmation.
struct SaveReport {
    QString target;
    int employees = 0;   // employee lines with a name
    int worksheets = 0;  // sheets in the saved file, the skipped one included
    bool converted = false;  // the source was not an Excel 97-2003 workbook and was converted
    bool rebuilt = false;    // an Excel 97-2003 workbook the rewrite could not keep, written anew

    // "Записано в «график.xls»: сотрудников — 27, листов — 5." and, for a converted or rebuilt file, a
    // sentence that says so.
    QString message() const;
};

struct SavedWorkbook {
    QByteArray bytes;
    SaveReport report;  // without its target
};

// Whether the loaded workbook is an Excel 2007 one (a zip package), which the save keeps as such.
bool isXlsxWorkbook(const WorkbookSource &source);

// The saved workbook's bytes. Without source bytes (nothing loaded from a file) the schedule is
// laid out in a workbook of its own (scheduleWorkbook). The bytes are read back before they are
// returned: when a load of them would not give the list's lines (save_read_back.h), an Excel
// 97-2003 workbook rewritten record by record is written anew from its values, and if that does
// not read back either, CoreError names the worksheet and rows that differ. Throws CoreError for
// the program's own refusals and the reader's SheetsError when the workbook cannot be read or
// written, which the window and the command line translate where they report it.
SavedWorkbook scheduleIntoWorkbook(const WorkbookSource &source, const QStringList &records,
                                   const std::vector<SheetEntry> &sheets, int planningYear);

// scheduleIntoWorkbook written to target atomically, after checkSaveTarget's refusals.
SaveReport saveWorkbook(const QString &target, const QStringList &protectedFiles,
                        const WorkbookSource &source, const QStringList &records,
                        const std::vector<SheetEntry> &sheets, int planningYear);
