#include "store/schedule_import.h"

#include "store/row_columns.h"
#include "store/row_saves.h"
#include "store/store_connection.h"
#include "store/store_error.h"
#include "store/store_history.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <unordered_map>

namespace ScheduleImport {

namespace {

// Rows and parts go in by statements of many rows each: a schedule of 65,000 employees is a few
// hundred statements, not a few hundred thousand.
constexpr int RowsPerStatement = 200;
constexpr int PartsPerStatement = 400;

QString placeholders(int columns, int rows)
{
    const QString one =
        QLatin1Char('(') + QStringList(columns, QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
    return QStringList(rows, one).join(QStringLiteral(", "));
}

// The loaded lines kept compressed: they are read only by an export.
QByteArray packedLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return QByteArray();
    return qCompress(lines.join(QLatin1Char('\n')).toUtf8(), 1);
}

[[noreturn]] void refuseExisting(StoreConnection &connection, const QString &name)
{
    throw ScheduleExists(QCoreApplication::translate("Store", "The store \"%1\" already holds a schedule \"%2\"")
                             .arg(connection.address().displayText(), name));
}

qint64 existingId(StoreConnection &connection, const QString &name)
{
    QSqlQuery &query = connection.prepared(QStringLiteral("SELECT id FROM schedules WHERE name = ?"));
    query.addBindValue(connection.dialect().textValue(name));
    connection.exec(query);
    const qint64 id = query.next() ? query.value(0).toLongLong() : 0;
    query.finish();
    return id;
}

void insertRows(StoreConnection &connection, qint64 worksheetId, const std::vector<ScheduleRow> &rows, qint64 revision)
{
    const SqlDialect &dialect = connection.dialect();
    const QString columns = QStringLiteral("worksheet_id, list_order, revision, ") + rowColumnList();
    constexpr int RowValues = 3 + RowColumnCount;
    std::unordered_map<int, qint64> idOfOrder;
    idOfOrder.reserve(rows.size());
    for (size_t from = 0; from < rows.size(); from += RowsPerStatement) {
        const int count = int(std::min(rows.size() - from, size_t(RowsPerStatement)));
        // The keys come back with the places they were given to: RETURNING promises no order.
        QSqlQuery &insert =
            connection.prepared(QStringLiteral("INSERT INTO employee_rows (%1) VALUES %2 RETURNING id, list_order")
                                    .arg(columns, placeholders(RowValues, count)));
        for (size_t i = from; i < from + size_t(count); ++i) {
            insert.addBindValue(worksheetId);
            insert.addBindValue(int(i));
            insert.addBindValue(revision);
            bindRow(insert, dialect, rows[i]);
        }
        connection.exec(insert);
        while (insert.next())
            idOfOrder.emplace(insert.value(1).toInt(), insert.value(0).toLongLong());
        insert.finish();
    }

    const QString partColumns = QStringLiteral("row_id, part, ") + partColumnList();
    constexpr int PartValues = 2 + PartColumnCount;
    std::vector<std::tuple<qint64, int, const VacationPart *>> parts;
    for (size_t i = 0; i < rows.size(); ++i) {
        for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
            if (!isEmptyPart(rows[i].part(k)))
                parts.emplace_back(idOfOrder.at(int(i)), k, &rows[i].part(k));
        }
    }
    for (size_t from = 0; from < parts.size(); from += PartsPerStatement) {
        const int count = int(std::min(parts.size() - from, size_t(PartsPerStatement)));
        QSqlQuery &insert = connection.prepared(QStringLiteral("INSERT INTO vacation_parts (%1) VALUES %2")
                                                    .arg(partColumns, placeholders(PartValues, count)));
        for (size_t i = from; i < from + size_t(count); ++i) {
            const auto &[rowId, k, part] = parts[i];
            insert.addBindValue(rowId);
            insert.addBindValue(k);
            bindPart(insert, dialect, *part);
        }
        connection.exec(insert);
    }
}

} // namespace

qint64 importWorkbook(StoreConnection &connection, const QString &name, const ImportedWorkbook &workbook,
                      ImportMode mode)
{
    const SqlDialect &dialect = connection.dialect();
    if (name.trimmed().isEmpty())
        throw StoreError(QCoreApplication::translate("Store", "A schedule in a store needs a name: write STORE#NAME"));
    StoreTransaction transaction(connection, StoreTransaction::Kind::Write);
    qint64 id = existingId(connection, name);
    const bool replacing = id != 0;
    qint64 revision = 1;
    if (id != 0 && mode == ImportMode::Refuse)
        refuseExisting(connection, name);
    if (id != 0) {
        // The schedule stays the one the windows and the history know; what it holds is new.
        QSqlQuery &update = connection.prepared(QStringLiteral(
            "UPDATE schedules SET planning_year = ?, template = ?, template_name = ?, loaded_records = ?, "
            "revision = revision + 1, replaced_revision = revision + 1, approved_by = NULL, approved_at = NULL "
            "WHERE id = ? RETURNING revision"));
        update.addBindValue(workbook.planningYear);
        update.addBindValue(workbook.templateBytes);
        update.addBindValue(dialect.textValue(workbook.templateName));
        update.addBindValue(packedLines(workbook.loadedRecords));
        update.addBindValue(id);
        connection.exec(update);
        revision = update.next() ? update.value(0).toLongLong() : 1;
        update.finish();
        QSqlQuery &remove = connection.prepared(QStringLiteral("DELETE FROM worksheets WHERE schedule_id = ?"));
        remove.addBindValue(id);
        connection.exec(remove);
    } else {
        QSqlQuery &insert = connection.prepared(QStringLiteral(
            "INSERT INTO schedules (name, planning_year, template, template_name, loaded_records, revision) "
            "VALUES (?, ?, ?, ?, ?, 1) RETURNING id"));
        insert.addBindValue(dialect.textValue(name));
        insert.addBindValue(workbook.planningYear);
        insert.addBindValue(workbook.templateBytes);
        insert.addBindValue(dialect.textValue(workbook.templateName));
        insert.addBindValue(packedLines(workbook.loadedRecords));
        if (!insert.exec()) {
            // Another import took the name between the look and the insert (on PostgreSQL: SQLite's
            // writers take turns from the transaction's start).
            if (insert.lastError().nativeErrorCode() == QLatin1String("23505"))
                refuseExisting(connection, name);
            connection.fail(insert.lastError());
        }
        id = insert.next() ? insert.value(0).toLongLong() : 0;
        insert.finish();
    }

    for (size_t s = 0; s < workbook.schedule.worksheets.size(); ++s) {
        const Worksheet &sheet = workbook.schedule.worksheets[s];
        QSqlQuery &insert =
            connection.prepared(QStringLiteral("INSERT INTO worksheets (schedule_id, sheet_order, sheet_index, name, "
                                               "row_count, has_header, verbatim_header) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id"));
        insert.addBindValue(id);
        insert.addBindValue(int(s));
        insert.addBindValue(dialect.textValue(sheet.sheetIndex));
        insert.addBindValue(dialect.textValue(sheet.name));
        insert.addBindValue(dialect.textValue(sheet.rowCount));
        insert.addBindValue(sheet.hasHeader ? 1 : 0);
        insert.addBindValue(sheet.verbatimHeader.isNull() ? QVariant(QMetaType::fromType<QString>())
                                                          : dialect.textValue(sheet.verbatimHeader));
        connection.exec(insert);
        const qint64 worksheetId = insert.next() ? insert.value(0).toLongLong() : 0;
        insert.finish();
        insertRows(connection, worksheetId, sheet.rows, revision);
    }

    HistoryWriter history(connection);
    HistoryContext context;
    context.scheduleId = id;
    history.add(context, 0, QLatin1String(replacing ? HistoryField::Replaced : HistoryField::Imported), QString(),
                workbook.templateName, QString());
    history.write();
    if (dialect.isPostgres()) {
        QSqlQuery &notify = connection.prepared(QStringLiteral("SELECT pg_notify(?, ?)"));
        notify.addBindValue(ChangeChannel);
        notify.addBindValue(QStringLiteral("%1 %2").arg(id).arg(revision));
        connection.exec(notify);
        notify.finish();
    }
    transaction.commit();
    return id;
}

} // namespace ScheduleImport
