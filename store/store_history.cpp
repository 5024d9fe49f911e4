/*
 * Gathers the field changes of a transaction in memory, writes them to the history table in
 * batches, and reads them back oldest first. Comparing two versions of a row or adding a single
 * event only fills the list; nothing reaches the database until write() runs, so that call belongs
 * inside the transaction that makes the changes. The dialect decides how texts are bound and read,
 * and whether this code supplies the user's name.
 */
#include "store/store_history.h"

#include "store/row_columns.h"
#include "store/store_connection.h"

#include <QSqlQuery>

namespace {

// Lines written by one statement: enough to save round trips, few enough for any driver's limit
// on bound values.
constexpr size_t BatchLines = 200;

} // namespace

// The login is looked up only for a dialect that wants the name from the program; otherwise m_who
// stays empty and is never bound.
HistoryWriter::HistoryWriter(StoreConnection &connection)
    : m_connection(connection), m_who(connection.dialect().namesWho() ? loginName() : QString())
{}

void HistoryWriter::addChanges(const HistoryContext &context, const ScheduleRow &before, const ScheduleRow &after,
                               const QString &basis)
{
    // Fields of the row itself go in as part 0 and carry the basis just as given, even when it is
    // empty.
    for (const RowColumn &column : RowColumns) {
        if (before.*column.member != after.*column.member)
            add(context, 0, QLatin1String(column.name), before.*column.member, after.*column.member, basis);
    }
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        const VacationPart &was = before.part(k);
        const VacationPart &now = after.part(k);
        if (was == now)
            continue;
        // The fallback is the basis of the part as it is after the change. With an empty basis and
        // part 3 now holding transfer basis "A", each changed field of part 3 gets a line with
        // "A".
        const QString partBasis = basis.isEmpty() ? now.transferBasis : basis;
        for (const PartColumn &column : PartColumns) {
            if (was.*column.member != now.*column.member)
                add(context, k, QLatin1String(column.name), was.*column.member, now.*column.member, partBasis);
        }
    }
}

void HistoryWriter::add(const HistoryContext &context, int part, const QString &field, const QString &oldValue,
                        const QString &newValue, const QString &basis)
{
    // Only the change is filled in here. The row's identity stays in the context beside it, and
    // who made it is added in write().
    HistoryEntry entry;
    entry.part = part;
    entry.field = field;
    entry.oldValue = oldValue;
    entry.newValue = newValue;
    entry.basis = basis;
    m_entries.emplace_back(context, std::move(entry));
}

void HistoryWriter::write()
{
    const SqlDialect &dialect = m_connection.dialect();
    const bool namesWho = dialect.namesWho();
    // The time is not among the columns, and neither is the user when the dialect does not name
    // one: both are left to the database. The order here must match the placeholders and the
    // bindings below.
    const QString columns = QStringLiteral("schedule_id, row_id, worksheet, source_row, employee, part, field, "
                                           "old_value, new_value, basis")
                            + (namesWho ? QStringLiteral(", changed_by") : QString());
    const QString one = namesWho ? QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                 : QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // 450 lines go out as 200, 200 and 50. The statement's text depends on the count, so full
    // batches share one prepared statement and a shorter last one gets its own. An empty list
    // sends nothing.
    for (size_t from = 0; from < m_entries.size(); from += BatchLines) {
        const size_t count = std::min(BatchLines, m_entries.size() - from);
        QStringList values;
        values.reserve(qsizetype(count));
        for (size_t i = 0; i < count; ++i)
            values.append(one);
        QSqlQuery &insert = m_connection.prepared(
            QStringLiteral("INSERT INTO history (%1) VALUES %2").arg(columns, values.join(QStringLiteral(", "))));
        for (size_t i = from; i < from + count; ++i) {
            const auto &[context, entry] = m_entries[i];
            insert.addBindValue(context.scheduleId);
            // A line about the schedule as a whole has row id 0 and is stored with a typed NULL,
            // which read() turns back into 0.
            insert.addBindValue(context.rowId > 0 ? QVariant(context.rowId) : QVariant(QMetaType::fromType<qint64>()));
            insert.addBindValue(dialect.textValue(context.worksheet));
            insert.addBindValue(dialect.textValue(context.row));
            insert.addBindValue(dialect.textValue(context.employee));
            insert.addBindValue(entry.part);
            insert.addBindValue(entry.field);
            insert.addBindValue(dialect.textValue(entry.oldValue));
            insert.addBindValue(dialect.textValue(entry.newValue));
            insert.addBindValue(dialect.textValue(entry.basis));
            if (namesWho)
                insert.addBindValue(m_who);
        }
        m_connection.exec(insert);
    }
    // Reached only when every batch went in; if one throws, the list is kept.
    m_entries.clear();
}

namespace StoreHistory {

std::vector<HistoryEntry> read(StoreConnection &connection, qint64 scheduleId, qint64 rowId)
{
    const SqlDialect &dialect = connection.dialect();
    // With and without the row filter these are two different texts, hence two cached statements.
    // The values below are read by position, so the select list and the indexes must change
    // together.
    QSqlQuery &query = connection.prepared(
        QStringLiteral(
            "SELECT %1, changed_by, worksheet, source_row, employee, part, field, old_value, new_value, basis, "
            "row_id FROM history WHERE schedule_id = ?%2 ORDER BY id")
            .arg(dialect.timeText(QStringLiteral("changed_at")),
                 rowId > 0 ? QStringLiteral(" AND row_id = ?") : QString()));
    query.addBindValue(scheduleId);
    if (rowId > 0)
        query.addBindValue(rowId);
    connection.exec(query);
    std::vector<HistoryEntry> entries;
    while (query.next()) {
        HistoryEntry entry;
        entry.when = query.value(0).toString();
        entry.who = query.value(1).toString();
        entry.worksheet = dialect.textOf(query.value(2));
        entry.row = dialect.textOf(query.value(3));
        entry.employee = dialect.textOf(query.value(4));
        entry.part = query.value(5).toInt();
        entry.field = query.value(6).toString();
        entry.oldValue = dialect.textOf(query.value(7));
        entry.newValue = dialect.textOf(query.value(8));
        entry.basis = dialect.textOf(query.value(9));
        entry.rowId = query.isNull(10) ? 0 : query.value(10).toLongLong();
        entries.push_back(std::move(entry));
    }
    // The statement stays in the connection's cache, so its result is released here rather than
    // left open after the reading.
    query.finish();
    return entries;
}

} // namespace StoreHistory
