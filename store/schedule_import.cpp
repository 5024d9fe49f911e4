/*
 * Writes a whole workbook into the store as one transaction: the schedule's record, its template,
 * then each worksheet with its rows and their parts, and last the history entry and the
 * notification. A name already in use is either refused or its schedule is kept under the same id
 * and refilled. Each level needs the key of the one above, so the order is fixed: insertRows
 * collects the new row ids before it can write any part. An exception on the way skips the commit.
 */
#include "store/schedule_import.h"

#include "store/batch_insert.h"
#include "store/row_columns.h"
#include "store/row_saves.h"
#include "store/store_connection.h"
#include "store/store_error.h"
#include "store/store_history.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace ScheduleImport {

namespace {

[[noreturn]] void refuseExisting(StoreConnection &connection, const QString &name)
{
    throw ScheduleExists(QCoreApplication::translate("Store", "The store \"%1\" already holds a schedule \"%2\"")
                             .arg(connection.address().displayText(), name));
}

// Returns 0 when no schedule has the name; importWorkbook takes 0 to mean "new".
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
    // Indexed by list_order, which is the row's index in `rows`: the row at index 2 gets its id in
    // idOfOrder[2], in whatever sequence the keys come back.
    std::vector<qint64> idOfOrder(rows.size(), 0);
    {
        // The keys come back with the places they were given to: RETURNING promises no order.
        BatchInsert insert(
            connection,
            QStringLiteral("INSERT INTO employee_rows (worksheet_id, list_order, revision, %1)").arg(rowColumnList()),
            3 + RowColumnCount, QStringLiteral("RETURNING id, list_order"), [&](QSqlQuery &returned) {
                const qint64 at = returned.value(1).toLongLong();
                if (at >= 0 && size_t(at) < idOfOrder.size())
                    idOfOrder[size_t(at)] = returned.value(0).toLongLong();
            });
        for (size_t i = 0; i < rows.size(); ++i) {
            const ScheduleRow &row = rows[i];
            // The values have to follow the column list of the statement: the three fixed ones,
            // the fields in table order, then line_form and verbatim_line, 14 in all. This repeats
            // the order of bindRow, so a change there belongs here too.
            insert.add(worksheetId);
            insert.add(qint64(i));
            insert.add(revision);
            for (const RowColumn &column : RowColumns)
                insert.add(dialect.textValue(row.*column.member));
            insert.add(lineFormCode(row.form()));
            insert.add(row.form() == LineForm::Verbatim ? dialect.textValue(row.verbatimLine())
                                                        : QVariant(QMetaType::fromType<QString>()));
            insert.endRow();
        }
        // Has to come before the parts: they refer to ids that the callback has put into
        // idOfOrder.
        insert.finish();
    }
    // Most parts have no transfer: their rows leave those columns to their defaults.
    BatchInsert plain(connection, QStringLiteral("INSERT INTO vacation_parts (row_id, part, days, period, kind)"), 5);
    BatchInsert full(connection, QStringLiteral("INSERT INTO vacation_parts (row_id, part, %1)").arg(partColumnList()),
                     2 + PartColumnCount);
    for (size_t i = 0; i < rows.size(); ++i) {
        for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
            const VacationPart &part = rows[i].part(k);
            if (isEmptyPart(part))
                continue;
            // One filled transfer field is enough for the full statement. A part with days and an
            // expected start goes to `full`, with its other fields sent as they are; one with only
            // days, period and kind goes to `plain`.
            const bool transferred =
                !part.actualStart.isEmpty() || !part.transferBasis.isEmpty() || !part.expectedStart.isEmpty();
            BatchInsert &insert = transferred ? full : plain;
            insert.add(idOfOrder[i]);
            insert.add(k);
            if (transferred) {
                for (const PartColumn &column : PartColumns)
                    insert.add(dialect.textValue(part.*column.member));
            } else {
                // These three follow the order written out in the statement of `plain`, not the
                // PartColumns table.
                insert.add(dialect.textValue(part.days));
                insert.add(dialect.textValue(part.period));
                insert.add(dialect.textValue(part.kind));
            }
            insert.endRow();
        }
    }
    plain.finish();
    full.finish();
}

} // namespace

qint64 importWorkbook(StoreConnection &connection, const QString &name, const ImportedWorkbook &workbook,
                      ImportMode mode)
{
    const SqlDialect &dialect = connection.dialect();
    // A name of blanks alone is refused, but a name with blanks around it is looked up and stored
    // as given.
    if (name.trimmed().isEmpty())
        throw StoreError(QCoreApplication::translate("Store", "A schedule in a store needs a name: write STORE#NAME"));
    StoreTransaction transaction(connection, StoreTransaction::Kind::Write);
    qint64 id = existingId(connection, name);
    // Kept now because `id` is filled for a new schedule as well, and the history entry at the end
    // has to tell the two cases apart.
    const bool replacing = id != 0;
    qint64 revision = 1;
    if (id != 0 && mode == ImportMode::Refuse)
        refuseExisting(connection, name);
    if (id != 0) {
        // The schedule stays the one the windows and the history know; what it holds is new.
        QSqlQuery &update = connection.prepared(QStringLiteral(
            "UPDATE schedules SET planning_year = ?, template_name = ?, "
            "revision = revision + 1, replaced_revision = revision + 1, approved_by = NULL, approved_at = NULL "
            "WHERE id = ? RETURNING revision"));
        // In an UPDATE the right-hand sides see the old record, so both revision columns get the
        // same number: from 6, both become 7. The approval is cleared because it was given to the
        // former contents.
        update.addBindValue(workbook.planningYear);
        update.addBindValue(dialect.textValue(workbook.templateName));
        update.addBindValue(id);
        connection.exec(update);
        revision = update.next() ? update.value(0).toLongLong() : 1;
        update.finish();
        // The old worksheets go before the new ones are inserted below; the schedule's own record
        // and id remain.
        QSqlQuery &remove = connection.prepared(QStringLiteral("DELETE FROM worksheets WHERE schedule_id = ?"));
        remove.addBindValue(id);
        connection.exec(remove);
    } else {
        QSqlQuery &insert = connection.prepared(QStringLiteral(
            "INSERT INTO schedules (name, planning_year, template_name, revision) VALUES (?, ?, ?, 1) RETURNING id"));
        insert.addBindValue(dialect.textValue(name));
        insert.addBindValue(workbook.planningYear);
        insert.addBindValue(dialect.textValue(workbook.templateName));
        // Run directly and not through connection.exec, so that the error can be looked at here: a
        // name already taken becomes ScheduleExists, as in the earlier check, and other errors go
        // to connection.fail.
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

    // A schedule has one template record, so a replacing import overwrites the workbook kept
    // before.
    QSqlQuery &keep =
        connection.prepared(QStringLiteral("INSERT INTO schedule_templates (schedule_id, workbook) VALUES (?, ?) "
                                           "ON CONFLICT (schedule_id) DO UPDATE SET workbook = excluded.workbook"));
    keep.addBindValue(id);
    keep.addBindValue(workbook.templateBytes);
    connection.exec(keep);

    for (size_t s = 0; s < workbook.schedule.worksheets.size(); ++s) {
        const Worksheet &sheet = workbook.schedule.worksheets[s];
        QSqlQuery &insert =
            connection.prepared(QStringLiteral("INSERT INTO worksheets (schedule_id, sheet_order, sheet_index, name, "
                                               "row_count, has_header, verbatim_header) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id"));
        insert.addBindValue(id);
        // The worksheet's place in the workbook, counted from 0; sheet_index beside it is the text
        // the sheet itself carries.
        insert.addBindValue(int(s));
        insert.addBindValue(dialect.textValue(sheet.sheetIndex));
        insert.addBindValue(dialect.textValue(sheet.name));
        insert.addBindValue(dialect.textValue(sheet.rowCount));
        insert.addBindValue(sheet.hasHeader ? 1 : 0);
        // A null header is stored as NULL, while one that is empty but not null goes through
        // textValue: the test is isNull, not isEmpty.
        insert.addBindValue(sheet.verbatimHeader.isNull() ? QVariant(QMetaType::fromType<QString>())
                                                          : dialect.textValue(sheet.verbatimHeader));
        connection.exec(insert);
        const qint64 worksheetId = insert.next() ? insert.value(0).toLongLong() : 0;
        insert.finish();
        // The rows carry the schedule's revision of this import: 1 for a new schedule, the
        // counted-up one for a replaced.
        insertRows(connection, worksheetId, sheet.rows, revision);
    }

    HistoryWriter history(connection);
    HistoryContext context;
    context.scheduleId = id;
    // The template's name stands as the entry's new value; there is no old value and no basis.
    history.add(context, 0, QLatin1String(replacing ? HistoryField::Replaced : HistoryField::Imported), QString(),
                workbook.templateName, QString());
    history.write();
    // Sent before the commit, so that the news belongs to the same transaction as the import.
    notifyChange(connection, id, revision);
    transaction.commit();
    return id;
}

} // namespace ScheduleImport
