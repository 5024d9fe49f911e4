/*
 * Forwards each store operation to the code that carries it out, handing over the one connection
 * the constructor opened. The tables are migrated before the constructor returns, so these calls
 * meet the current schema. A schedule is named by its text to find, import or open it; the other
 * operations on a schedule take its numeric key, and row saves also take the stamps the caller was
 * shown, so a caller keeps both between calls.
 */
#include "store/schedule_store.h"

#include "store/schema.h"

ScheduleStore::ScheduleStore(const StoreAddress &address, const StoreOptions &options)
    : m_connection(std::make_unique<StoreConnection>(address, options))
{
    // A throw here ends the constructor and destroys the connection already made, so no
    // ScheduleStore exists over tables that could not be migrated.
    StoreSchema::migrate(*m_connection);
}

QStringList ScheduleStore::scheduleNames()
{
    return StoredSchedules::names(*m_connection);
}

qint64 ScheduleStore::scheduleId(const QString &name)
{
    return StoredSchedules::idOf(*m_connection, name);
}

qint64 ScheduleStore::importWorkbook(const QString &name, const ImportedWorkbook &workbook, ImportMode mode)
{
    return ScheduleImport::importWorkbook(*m_connection, name, workbook, mode);
}

StoredSchedule ScheduleStore::open(const QString &name)
{
    return StoredSchedules::read(*m_connection, name);
}

ScheduleTemplate ScheduleStore::templateOf(qint64 scheduleId)
{
    return StoredSchedules::templateOf(*m_connection, scheduleId);
}

RowStamp ScheduleStore::saveRow(qint64 scheduleId, const RowStamp &shown, const ScheduleRow &row, const QString &basis)
{
    // A single row takes the same path as many, as a list of one edit; front() relies on save
    // returning a stamp for it.
    return RowSaves::save(*m_connection, scheduleId, {RowEdit{shown, row}}, basis).front();
}

std::vector<RowStamp> ScheduleStore::saveRows(qint64 scheduleId, const std::vector<RowEdit> &edits,
                                              const QString &basis, std::optional<int> planningYear,
                                              const SaveProgress &progress)
{
    return RowSaves::save(*m_connection, scheduleId, edits, basis, planningYear, progress);
}

std::pair<RowStamp, RowStamp> ScheduleStore::moveRows(qint64 scheduleId, const RowEdit &first, const RowEdit &second,
                                                      const QString &basis)
{
    return RowSaves::move(*m_connection, scheduleId, first, second, basis);
}

void ScheduleStore::approve(qint64 scheduleId)
{
    RowSaves::approve(*m_connection, scheduleId);
}

std::vector<HistoryEntry> ScheduleStore::history(qint64 scheduleId, qint64 rowId)
{
    return StoreHistory::read(*m_connection, scheduleId, rowId);
}

qint64 ScheduleStore::revisionOf(qint64 scheduleId)
{
    return StoredSchedules::revisionOf(*m_connection, scheduleId);
}

ScheduleChanges ScheduleStore::changesSince(qint64 scheduleId, qint64 revision)
{
    return StoredSchedules::changesSince(*m_connection, scheduleId, revision);
}
