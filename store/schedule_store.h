// A schedule store: one connection to an SQLite file or a PostgreSQL database, its tables brought
// to this program's version when it opens, and the operations on its schedules, each one
// transaction. What the command line and the window call; the pieces behind it each have a file
// of their own (the address, the connection, the schema, the import, the saves, the history, the
// access rules).
#pragma once

#include "store/row_saves.h"
#include "store/schedule_import.h"
#include "store/store_address.h"
#include "store/store_connection.h"
#include "store/store_history.h"
#include "store/stored_schedule.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class ScheduleStore {
public:
    // Opens the store and migrates its tables. Throws StoreError (see StoreConnection).
    explicit ScheduleStore(const StoreAddress &address, const StoreOptions &options = {});

    const StoreAddress &address() const { return m_connection->address(); }
    StoreConnection &connection() { return *m_connection; }

    QStringList scheduleNames();
    qint64 scheduleId(const QString &name);

    // The workbook as the schedule `name`; see ScheduleImport::importWorkbook.
    qint64 importWorkbook(const QString &name, const ImportedWorkbook &workbook, ImportMode mode = ImportMode::Refuse);
    // The schedule with each row's version, in one snapshot; the template is read apart, by
    // templateOf, when a document or an export needs it.
    StoredSchedule open(const QString &name);
    ScheduleTemplate templateOf(qint64 scheduleId);

    // A card's save of one row against the version it was shown at; returns the row's new stamp.
    RowStamp saveRow(qint64 scheduleId, const RowStamp &shown, const ScheduleRow &row,
                     const QString &basis = QString());
    // Many rows in one transaction: a recalculation, or with planningYear a year switch.
    std::vector<RowStamp> saveRows(qint64 scheduleId, const std::vector<RowEdit> &edits,
                                   const QString &basis = QString(), std::optional<int> planningYear = std::nullopt,
                                   const SaveProgress &progress = {});
    // An employee moved up or down: two neighbouring rows exchange places.
    std::pair<RowStamp, RowStamp> moveRows(qint64 scheduleId, const RowEdit &first, const RowEdit &second,
                                           const QString &basis = QString());
    void approve(qint64 scheduleId);

    // The schedule's history, or one row's.
    std::vector<HistoryEntry> history(qint64 scheduleId, qint64 rowId = 0);
    qint64 revisionOf(qint64 scheduleId);
    ScheduleChanges changesSince(qint64 scheduleId, qint64 revision);

private:
    std::unique_ptr<StoreConnection> m_connection;
};
