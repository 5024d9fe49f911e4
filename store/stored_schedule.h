// A schedule as the store gives it: the model's Schedule, and beside each worksheet and row the
// store's key and version, so that a save names the row it changes and the version it was shown.
// Also what a window that keeps a schedule open asks for when a colleague's change is announced.
#pragma once

#include "records/schedule.h"
#include "store/row_stamp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class StoreConnection;

struct StoredSchedule {
    qint64 id = 0;
    QString name;
    int planningYear = 0;
    qint64 revision = 0;  // the schedule's count of changes when it was read
    QString templateName; // the file name of the workbook it was imported from
    QString approvedBy;   // empty until a personnel officer approves it
    QString approvedAt;   // ISO 8601, UTC
    Schedule schedule;
    std::vector<qint64> worksheetIds;          // beside schedule.worksheets
    std::vector<std::vector<RowStamp>> stamps; // beside each worksheet's rows

    RowStamp stamp(RowRef ref) const;
    // Where the row of this key stands, or an invalid RowRef.
    RowRef find(qint64 rowId) const;
};

// The workbook a schedule was imported from, which the export writes the schedule back into, and
// the schedule its load makes, which the export tells the changed rows by.
struct ScheduleTemplate {
    QByteArray bytes;
    Schedule loadedSchedule;
};

// One row that changed after a revision, as it is now.
struct ChangedRow {
    qint64 worksheetId = 0;
    int listOrder = 0; // its place among its worksheet's rows, from 0
    RowStamp stamp;
    ScheduleRow row;
};

struct ScheduleChanges {
    qint64 revision = 0;       // the schedule's revision now
    bool reloadNeeded = false; // the schedule was replaced by an import: read it anew
    std::vector<ChangedRow> rows;
};

namespace StoredSchedules {

// The names of the store's schedules, sorted by their characters.
QStringList names(StoreConnection &connection);
// The key of the schedule of this name; throws StoreError naming the schedule and the store
// when there is none.
qint64 idOf(StoreConnection &connection, const QString &name);
// Reads the whole schedule in one snapshot.
StoredSchedule read(StoreConnection &connection, const QString &name);
// Reads the workbook's bytes and loads them again for their schedule (the reader's SheetsError for
// bytes it cannot read). Without a workbook (a schedule made by no import of a file), both empty.
ScheduleTemplate templateOf(StoreConnection &connection, qint64 scheduleId);
// The schedule's revision, -1 for a schedule the store does not have.
qint64 revisionOf(StoreConnection &connection, qint64 scheduleId);
// The rows changed by revisions after `revision`.
ScheduleChanges changesSince(StoreConnection &connection, qint64 scheduleId, qint64 revision);

} // namespace StoredSchedules
