// The save's proof that it wrote what it was given: the written bytes are read back with the
// program's own reader and loader, and every worksheet's rows are compared with the rows the save
// meant to write, before the file replaces anything.
#pragma once

#include "records/schedule.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

// What a load of the written workbook must give at one of a worksheet's rows: the schedule's row
// written there, with the loaded row whose cells it keeps (none when every cell is written anew),
// or a loaded row the save leaves where it was. A row the load gives with nothing in it is the same
// as no row (the load makes one for every row up to the last).
struct IntendedRow {
    RowRef written; // in the schedule saved; invalid for a loaded row left in its place
    RowRef kept;    // in the schedule as loaded; invalid when there is none
    bool isNone() const { return !written.isValid() && !kept.isValid(); }
};

// One worksheet as a load of the written workbook must give it.
struct IntendedSheet {
    static constexpr int FirstRow = 5;
    int sheetIndex = 0;            // the sheet index of the rows a load of the written file gives
    QString caption;               // the worksheet's name as the load gives it
    std::vector<IntendedRow> rows; // rows[0] is row 5

    void setRow(int row, IntendedRow intended);
    IntendedRow row(int row) const;
};

// The row a load gives of `row` written at worksheet row `rowNumber` of the sheet `sheetIndex`.
// `kept` is the loaded row of the source row whose cells the written row keeps, or null when
// every cell is written anew: a column the row leaves as it was loaded then reads back as it was
// loaded, and any other as the row's values (the days, periods and kinds as the load splits a
// cell of them). The result is in the loaded form.
ScheduleRow intendedRow(const ScheduleRow &row, int sheetIndex, int rowNumber, const ScheduleRow *kept);

// True when the row holds anything beyond its sheet, row, mark and line count.
bool rowHoldsAnything(const ScheduleRow &row);

// Reads `written` back from memory and throws CoreError naming the worksheet and the rows (and
// their employees) where it differs from `intended`, also when it cannot be read back at all.
// The intended rows point into `saved` (the schedule the save was given) and `loaded` (the
// schedule as loaded).
// `reading`, when given, hears how far the reader has read; what it throws passes as it is.
void checkReadBack(const QByteArray &written, const std::vector<IntendedSheet> &intended, const Schedule &saved,
                   const Schedule &loaded, const std::function<void(qint64 position, qint64 total)> &reading = {});
