// The history of a schedule: each change of a field, written in the transaction that made it,
// with who made it (the server's user on PostgreSQL, the login on SQLite), when, which employee
// and part, the old and the new text, and the basis document of a move.
#pragma once

#include "records/schedule_row.h"

#include <QString>
#include <vector>

class StoreConnection;

struct HistoryEntry {
    QString when; // ISO 8601, UTC: 2027-03-01T09:30:00Z
    QString who;
    QString worksheet; // the worksheet's name at the change
    QString row;       // the worksheet row the employee was loaded from
    QString employee;  // the full name at the change
    int part = 0;      // the vacation part, 1..5; 0 for a field of the row or the schedule
    QString field;     // a column's name (row_columns.h) or an event of the schedule
    QString oldValue;
    QString newValue;
    QString basis;
    qint64 rowId = 0; // 0 once the row is gone (the schedule was imported anew)
};

// What a history line says beyond the change itself.
struct HistoryContext {
    qint64 scheduleId = 0;
    qint64 rowId = 0;
    QString worksheet;
    QString row;
    QString employee;
};

// Collects a transaction's history lines and writes them in a few statements.
class HistoryWriter {
public:
    explicit HistoryWriter(StoreConnection &connection);
    // One line per field of `before` that `after` changes; parts' lines carry `basis`, or when it is
    // empty, the part's own transfer basis.
    void addChanges(const HistoryContext &context, const ScheduleRow &before, const ScheduleRow &after,
                    const QString &basis);
    void add(const HistoryContext &context, int part, const QString &field, const QString &oldValue,
             const QString &newValue, const QString &basis);
    bool isEmpty() const { return m_entries.empty(); }
    // Writes what was added and forgets it.
    void write();

private:
    StoreConnection &m_connection;
    QString m_who;
    std::vector<std::pair<HistoryContext, HistoryEntry>> m_entries;
};

namespace StoreHistory {

// The schedule's history, oldest first; of one row when rowId is not 0.
std::vector<HistoryEntry> read(StoreConnection &connection, qint64 scheduleId, qint64 rowId = 0);

} // namespace StoreHistory
