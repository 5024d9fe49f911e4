/*
 * Changes a stored schedule inside one transaction, which the Change class opens together with a
 * new revision. save and move then read the stored rows, compare their versions with those shown,
 * and only after that write rows, parts and history; approve touches the schedule's own record and
 * no rows. A StoredRow is the working copy between these steps: writeRow compares against it and
 * then brings it up to the new text and version, from which the returned stamps are taken.
 * Change::commit has to be reached for anything to last.
 */
#include "store/row_saves.h"

#include "store/row_columns.h"
#include "store/store_connection.h"
#include "store/store_error.h"
#include "store/store_history.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <unordered_map>

void notifyChange(StoreConnection &connection, qint64 scheduleId, qint64 revision)
{
    if (!connection.dialect().isPostgres())
        return;
    // pg_notify is a function and so takes bound values, which the NOTIFY statement does not.
    // Schedule 7 at revision 42 is sent as "7 42".
    QSqlQuery &notify = connection.prepared(QStringLiteral("SELECT pg_notify(?, ?)"));
    notify.addBindValue(ChangeChannel);
    notify.addBindValue(QStringLiteral("%1 %2").arg(scheduleId).arg(revision));
    connection.exec(notify);
    notify.finish();
}

namespace RowSaves {

namespace {

// Fewer edits than this read their rows one by one; more read the whole schedule at once.
constexpr size_t ReadOneByOne = 16;

// A change of a schedule: the transaction, the schedule's new revision (counting it up locks the
// schedule, so that the program's writers of one schedule take turns), and the history it writes.
class Change {
public:
    // The members are built before the body runs, so the transaction is already open when the
    // revision is counted up. A throw from the body leaves no Change behind, and its members are
    // destroyed at once.
    Change(StoreConnection &connection, qint64 scheduleId)
        : m_connection(connection), m_transaction(connection, StoreTransaction::Kind::Write), m_history(connection),
          m_scheduleId(scheduleId)
    {
        QSqlQuery &bump = connection.prepared(
            QStringLiteral("UPDATE schedules SET revision = revision + 1 WHERE id = ? RETURNING revision"));
        bump.addBindValue(scheduleId);
        connection.exec(bump);
        // No returned row means that no schedule has this id, for instance because it was deleted
        // after a window opened it.
        if (!bump.next()) {
            bump.finish();
            throw StoreError(QCoreApplication::translate("Store", "The schedule is no longer in the store \"%1\"")
                                 .arg(connection.address().displayText()));
        }
        // The value is read before finish(), which gives up the result.
        m_revision = bump.value(0).toLongLong();
        bump.finish();
    }

    qint64 revision() const { return m_revision; }
    qint64 scheduleId() const { return m_scheduleId; }
    HistoryWriter &history() { return m_history; }

    // The order matters: the history and the notification have to go out while the transaction is
    // still open, so that they stand or fall with the rows. A Change that goes out of scope
    // without this call leaves the stored revision as it was.
    void commit()
    {
        m_history.write();
        notifyChange(m_connection, m_scheduleId, m_revision);
        m_transaction.commit();
    }

private:
    StoreConnection &m_connection;
    // Declared ahead of m_history, and so built before it and destroyed after it: the history
    // writer lives wholly within the transaction's lifetime.
    StoreTransaction m_transaction;
    HistoryWriter m_history;
    qint64 m_scheduleId;
    qint64 m_revision = 0;
};

// A row as the store holds it during one change. writeRow moves `version` and `row` on;
// `listOrder` stays the place that was read.
struct StoredRow {
    qint64 version = 0;
    qint64 worksheetId = 0;
    int listOrder = 0;
    QString worksheet;
    ScheduleRow row;
};

using StoredRows = std::unordered_map<qint64, StoredRow>;

// The stored rows of the schedule, all of them or those of `ids`, with their parts.
StoredRows readRows(StoreConnection &connection, qint64 scheduleId, const std::vector<qint64> &ids)
{
    const SqlDialect &dialect = connection.dialect();
    // Sixteen ids still go one by one, with two queries for each; seventeen are read by two
    // queries over the whole schedule, and the map then also holds rows nobody asked for. An empty
    // `ids` runs no query and gives an empty map.
    const bool whole = ids.size() > ReadOneByOne;
    StoredRows rows;
    // Five fixed columns come before the row's own, hence the 5 given to readRow below. A column
    // added in front has to move that index too.
    const QString rowSelect =
        QStringLiteral("SELECT r.id, r.version, r.worksheet_id, r.list_order, w.name, %1 FROM employee_rows r "
                       "JOIN worksheets w ON w.id = r.worksheet_id WHERE w.schedule_id = ?")
            .arg(rowColumnList(QStringLiteral("r.")));
    const QString partSelect =
        QStringLiteral("SELECT p.row_id, p.part, %1 FROM vacation_parts p JOIN employee_rows r ON r.id = p.row_id "
                       "JOIN worksheets w ON w.id = r.worksheet_id WHERE w.schedule_id = ?")
            .arg(partColumnList(QStringLiteral("p.")));
    // One row is found by its key in both tables: a join's condition on the row alone leaves the
    // planner free to walk every part of the schedule.
    const auto readWhere = [&](const QString &rowCondition, const QString &partCondition,
                               const std::optional<qint64> &id) {
        // The id is bound, not written into the text, so each pass of the loop over ids uses the
        // same two statement texts.
        QSqlQuery &query = connection.prepared(rowSelect + rowCondition);
        query.addBindValue(scheduleId);
        if (id)
            query.addBindValue(*id);
        connection.exec(query);
        while (query.next()) {
            StoredRow stored;
            stored.version = query.value(1).toLongLong();
            stored.worksheetId = query.value(2).toLongLong();
            stored.listOrder = query.value(3).toInt();
            stored.worksheet = dialect.textOf(query.value(4));
            readRow(query, 5, dialect, stored.row);
            rows.insert_or_assign(query.value(0).toLongLong(), std::move(stored));
        }
        query.finish();
        // Parts are read after the rows because they are placed into rows already in the map. A
        // part with no record keeps what a new ScheduleRow holds.
        QSqlQuery &parts = connection.prepared(partSelect + partCondition);
        parts.addBindValue(scheduleId);
        if (id)
            parts.addBindValue(*id);
        connection.exec(parts);
        while (parts.next()) {
            // A part whose row is not in the map, or whose number is outside 1 to MaxParts, is
            // passed over and not written out of range.
            const auto row = rows.find(parts.value(0).toLongLong());
            const int k = parts.value(1).toInt();
            if (row != rows.end() && k >= 1 && k <= ScheduleRow::MaxParts)
                readPart(parts, 2, dialect, row->second.row.part(k));
        }
        parts.finish();
    };
    if (whole) {
        readWhere(QString(), QString(), std::nullopt);
    } else {
        for (const qint64 id : ids)
            readWhere(QStringLiteral(" AND r.id = ?"), QStringLiteral(" AND p.row_id = ?"), id);
    }
    return rows;
}

// Refuses the change when a row is gone or changed since it was shown, naming all such rows.
void requireShownVersions(const std::vector<const RowEdit *> &edits, const StoredRows &stored)
{
    std::vector<RowConflict> conflicts;
    for (const RowEdit *edit : edits) {
        // A missing row ends the check at once with a plain StoreError, even if conflicts were
        // already collected: no comparison can be offered for a row that is gone.
        const auto found = stored.find(edit->shown.id);
        if (found == stored.end())
            throw StoreError(QCoreApplication::translate(
                "Store", "A row of the schedule is no longer in the store: the schedule was imported "
                         "anew after it was opened. Open it again"));
        // A row shown at version 3 and now stored at 4 gives a conflict that carries both texts
        // and a stamp with version 4, the one a new attempt has to be made against.
        if (found->second.version != edit->shown.version)
            conflicts.push_back(RowConflict{edit->shown, edit->row, RowStamp{edit->shown.id, found->second.version},
                                            found->second.row});
    }
    if (conflicts.empty())
        return;
    // The stored row names the person: the full name first, the personnel number when that is
    // blank, and "The row" when both are. The name is used only when there is a single conflict.
    const ScheduleRow &first = conflicts.front().stored;
    const QString who = first.fullName.trimmed().isEmpty() ? first.personnelNumber.trimmed() : first.fullName.trimmed();
    const QString message =
        conflicts.size() == 1
            ? QCoreApplication::translate(
                  "Store", "%1 was changed by someone else after it was shown; nothing is saved. Compare the two "
                           "versions and choose")
                  .arg(who.isEmpty() ? QCoreApplication::translate("Store", "The row") : who)
            : QCoreApplication::translate(
                  "Store", "%1 rows were changed by someone else after they were shown; nothing is saved. Compare the "
                           "versions and choose")
                  .arg(conflicts.size());
    // `first` refers into `conflicts`, so the message has to be complete before the list is moved
    // away.
    throw StoreConflict(message, std::move(conflicts));
}

// The source row number and the name come from the new row, but a name the edit blanks out falls
// back to the stored one, so that the history entry still tells whose row it was.
HistoryContext contextOf(const Change &change, qint64 id, const StoredRow &stored, const ScheduleRow &row)
{
    HistoryContext context;
    context.scheduleId = change.scheduleId();
    context.rowId = id;
    context.worksheet = stored.worksheet;
    context.row = row.sourceRow;
    context.employee = row.fullName.trimmed().isEmpty() ? stored.row.fullName : row.fullName;
    return context;
}

// Writes a row whose version was checked, and its parts that changed; version and revision move on.
void writeRow(StoreConnection &connection, Change &change, qint64 id, StoredRow &stored, const ScheduleRow &row)
{
    const SqlDialect &dialect = connection.dialect();
    // The values are bound in the order of the placeholders: the row's RowColumnCount values, then
    // revision, id and the version that was read. The version in the condition keeps the update
    // from touching a row that has moved on.
    QSqlQuery &update = connection.prepared(
        QStringLiteral(
            "UPDATE employee_rows SET (%1) = (%2), version = version + 1, revision = ? WHERE id = ? AND version = ?")
            .arg(rowColumnList(), QStringList(RowColumnCount, QStringLiteral("?")).join(QStringLiteral(", "))));
    bindRow(update, dialect, row);
    update.addBindValue(change.revision());
    update.addBindValue(id);
    update.addBindValue(stored.version);
    connection.exec(update);
    if (update.numRowsAffected() != 1) {
        // The version was checked under the schedule's lock: a row left alone is one the database's
        // rules keep from this user.
        throw StoreAccessDenied(QCoreApplication::translate(
                                    "Store", "You may not change the rows of the department \"%1\": it is not given to "
                                             "you. Nothing is saved")
                                    .arg(stored.worksheet));
    }
    // Parts are compared with the stored copy, so an untouched part costs no statement. This needs
    // `stored.row` to hold the old text until the loop ends.
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        const VacationPart &now = row.part(k);
        if (now == stored.row.part(k))
            continue;
        // An emptied part loses its record, in keeping with isEmptyPart: a part without text has
        // none in the table.
        if (isEmptyPart(now)) {
            QSqlQuery &remove =
                connection.prepared(QStringLiteral("DELETE FROM vacation_parts WHERE row_id = ? AND part = ?"));
            remove.addBindValue(id);
            remove.addBindValue(k);
            connection.exec(remove);
            continue;
        }
        // `excluded` is the record the INSERT proposed, so on a clash of row_id and part each part
        // column takes its new text. One statement thus serves both a new part and a changed one.
        QStringList assignments;
        for (const PartColumn &column : PartColumns)
            assignments.append(QStringLiteral("%1 = excluded.%1").arg(QLatin1String(column.name)));
        QSqlQuery &upsert = connection.prepared(
            QStringLiteral("INSERT INTO vacation_parts (row_id, part, %1) VALUES (?, ?, %2) "
                           "ON CONFLICT (row_id, part) DO UPDATE SET %3")
                .arg(partColumnList(), QStringList(PartColumnCount, QStringLiteral("?")).join(QStringLiteral(", ")),
                     assignments.join(QStringLiteral(", "))));
        upsert.addBindValue(id);
        upsert.addBindValue(k);
        bindPart(upsert, dialect, now);
        connection.exec(upsert);
    }
    // The working copy now matches the database, with version 3 become 4 as in the UPDATE. Callers
    // take their stamps from it without reading the row again.
    stored.row = row;
    ++stored.version;
}

// Changes the place alone. The version and the revision are left to the writeRow that follows in
// move.
void setListOrder(StoreConnection &connection, qint64 id, int listOrder)
{
    QSqlQuery &place = connection.prepared(QStringLiteral("UPDATE employee_rows SET list_order = ? WHERE id = ?"));
    place.addBindValue(listOrder);
    place.addBindValue(id);
    connection.exec(place);
}

} // namespace

std::vector<RowStamp> save(StoreConnection &connection, qint64 scheduleId, const std::vector<RowEdit> &edits,
                           const QString &basis, std::optional<int> planningYear, const SaveProgress &progress)
{
    // This comes before the rows are read: counting up the revision locks the schedule, so a
    // version checked below cannot be changed by another save of the same schedule before this one
    // ends.
    Change change(connection, scheduleId);
    std::vector<qint64> ids;
    std::vector<const RowEdit *> checked;
    ids.reserve(edits.size());
    for (const RowEdit &edit : edits) {
        ids.push_back(edit.shown.id);
        checked.push_back(&edit);
    }
    StoredRows stored = readRows(connection, scheduleId, ids);
    // After this every edit's id is known to be in the map, which is why the `at` calls below find
    // their rows.
    requireShownVersions(checked, stored);

    std::vector<RowStamp> stamps;
    stamps.reserve(edits.size());
    bool changed = false;
    for (const RowEdit &edit : edits) {
        StoredRow &row = stored.at(edit.shown.id);
        // A row in another line form than stored counts as changed, as the card shows it.
        if (!(row.row == edit.row)) {
            // The history is taken before writeRow, which overwrites `row.row` with the new text;
            // the other way round, old and new would be equal. If an id comes twice in the edits,
            // the second is compared with what the first wrote.
            change.history().addChanges(contextOf(change, edit.shown.id, row, edit.row), row.row, edit.row, basis);
            writeRow(connection, change, edit.shown.id, row, edit.row);
            changed = true;
        }
        // An unchanged row gets a stamp too, with the version it already had, so the result
        // matches the edits one for one.
        stamps.push_back(RowStamp{edit.shown.id, row.version});
        if (progress)
            progress(qsizetype(stamps.size()), qsizetype(edits.size()));
    }
    // Only a year that differs from the stored one is written. It counts as a change by itself, so
    // a year switch that alters no row still commits and gets its history entry, with the old and
    // the new year.
    if (planningYear) {
        QSqlQuery &year = connection.prepared(QStringLiteral("SELECT planning_year FROM schedules WHERE id = ?"));
        year.addBindValue(scheduleId);
        connection.exec(year);
        const int was = year.next() ? year.value(0).toInt() : 0;
        year.finish();
        if (was != *planningYear) {
            QSqlQuery &set = connection.prepared(QStringLiteral("UPDATE schedules SET planning_year = ? WHERE id = ?"));
            set.addBindValue(*planningYear);
            set.addBindValue(scheduleId);
            connection.exec(set);
            HistoryContext context;
            context.scheduleId = scheduleId;
            change.history().add(context, 0, QStringLiteral("planning_year"), QString::number(was),
                                 QString::number(*planningYear), basis);
            changed = true;
        }
    }
    // Nothing to write: the transaction ends without counting up the revision.
    if (changed)
        change.commit();
    return stamps;
}

std::pair<RowStamp, RowStamp> move(StoreConnection &connection, qint64 scheduleId, const RowEdit &first,
                                   const RowEdit &second, const QString &basis)
{
    // Checked before the transaction opens. With one id for both, the two edits would be written
    // over each other in the same row.
    if (first.shown.id == second.shown.id)
        throw StoreError(QCoreApplication::translate("Store", "A row cannot exchange places with itself"));
    Change change(connection, scheduleId);
    StoredRows stored = readRows(connection, scheduleId, {first.shown.id, second.shown.id});
    requireShownVersions({&first, &second}, stored);
    StoredRow &a = stored.at(first.shown.id);
    StoredRow &b = stored.at(second.shown.id);
    // list_order counts within a worksheet, so places taken from two worksheets cannot be
    // exchanged.
    if (a.worksheetId != b.worksheetId)
        throw StoreError(QCoreApplication::translate("Store", "Only rows of one worksheet exchange places"));
    // Places 4 and 7 go like this: the first row waits at -5, the second takes 4, the first takes
    // 7. Since places count from 0, -1 - orderA is negative even for place 0 and meets no regular
    // place.
    const int orderA = a.listOrder;
    const int orderB = b.listOrder;
    // The places are unique within a worksheet: one row waits on a free one while the other moves.
    setListOrder(connection, first.shown.id, -1 - orderA);
    setListOrder(connection, second.shown.id, orderA);
    setListOrder(connection, first.shown.id, orderB);
    for (auto [edit, row, from, to] :
         {std::tuple{&first, &a, orderA, orderB}, std::tuple{&second, &b, orderB, orderA}}) {
        // The history counts places from 1, so a move from list_order 4 to 7 is noted as 5 to 8.
        const HistoryContext context = contextOf(change, edit->shown.id, *row, edit->row);
        change.history().add(context, 0, QLatin1String(HistoryField::ListOrder), QString::number(from + 1),
                             QString::number(to + 1), basis);
        // As in save, the differences are noted while `row->row` still holds the old text.
        change.history().addChanges(context, row->row, edit->row, basis);
        // The place moved: the version moves on even when no field did.
        writeRow(connection, change, edit->shown.id, *row, edit->row);
    }
    change.commit();
    // writeRow has already moved both versions on, so these stamps fit the next save.
    return {RowStamp{first.shown.id, a.version}, RowStamp{second.shown.id, b.version}};
}

void approve(StoreConnection &connection, qint64 scheduleId)
{
    const SqlDialect &dialect = connection.dialect();
    Change change(connection, scheduleId);
    // Where the dialect names the user itself the login is bound as a value; otherwise the
    // database fills in current_user. The statement thus has two placeholders or one, and the
    // condition on the bind below has to stay the same as here.
    QSqlQuery &set = connection.prepared(
        QStringLiteral("UPDATE schedules SET approved_by = %1, approved_at = %2 WHERE id = ?")
            .arg(dialect.namesWho() ? QStringLiteral("?") : QStringLiteral("current_user"), dialect.nowDefault()));
    if (dialect.namesWho())
        set.addBindValue(loginName());
    set.addBindValue(scheduleId);
    connection.exec(set);
    HistoryContext context;
    context.scheduleId = scheduleId;
    // An approval has no old or new text; the entry's field name says it all.
    change.history().add(context, 0, QLatin1String(HistoryField::Approved), QString(), QString(), QString());
    change.commit();
}

} // namespace RowSaves
