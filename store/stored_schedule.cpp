/*
 * Reads a schedule out of the store's tables into the model and finds what changed in it since a
 * known revision. A full read looks up the schedule's key, then fills the head and worksheets, the
 * rows with their stamps, and last the vacation parts, which are matched to rows by key.
 * Worksheets, worksheet keys and stamps are parallel vectors, so one pair of indices names a row
 * in each. The head has to come first, because it builds the map from worksheet key to position
 * that the row reading needs. Reads of several queries run inside one read transaction, so their
 * results belong together.
 */
#include "store/stored_schedule.h"

#include "import/load_xls.h"
#include "sheets/workbook_reader.h"
#include "store/row_columns.h"
#include "store/store_connection.h"
#include "store/store_error.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <exception>
#include <optional>
#include <thread>
#include <unordered_map>

RowStamp StoredSchedule::stamp(RowRef ref) const
{
    // The bounds check on the schedule covers the stamps too, as both are filled in step; a
    // reference outside it gives a default stamp instead of an index past the end.
    return schedule.contains(ref) ? stamps[size_t(ref.sheet)][size_t(ref.row)] : RowStamp();
}

RowRef StoredSchedule::find(qint64 rowId) const
{
    // A plain scan over every stamp, its cost growing with the schedule. That suits a single
    // lookup; placeParts, which has many keys to find, builds a map instead.
    for (size_t s = 0; s < stamps.size(); ++s)
        for (size_t r = 0; r < stamps[s].size(); ++r)
            if (stamps[s][r].id == rowId)
                return RowRef{int(s), int(r)};
    return {};
}

namespace StoredSchedules {

QStringList names(StoreConnection &connection)
{
    QSqlQuery &query = connection.prepared(QStringLiteral("SELECT name FROM schedules"));
    connection.exec(query);
    QStringList found;
    while (query.next())
        found.append(connection.dialect().textOf(query.value(0)));
    query.finish();
    // Sorted here, not by the database's collation: the same order from either kind of store.
    found.sort();
    return found;
}

qint64 idOf(StoreConnection &connection, const QString &name)
{
    QSqlQuery &query = connection.prepared(QStringLiteral("SELECT id FROM schedules WHERE name = ?"));
    query.addBindValue(connection.dialect().textValue(name));
    connection.exec(query);
    // Zero stands for "no such row" here, so a real schedule key must not be zero. The value is
    // taken before finish(), after which the query has no current record.
    const qint64 id = query.next() ? query.value(0).toLongLong() : 0;
    query.finish();
    if (id == 0)
        throw StoreError(QCoreApplication::translate("Store", "The store \"%1\" holds no schedule \"%2\"")
                             .arg(connection.address().displayText(), name));
    return id;
}

namespace {

// One part as a query of all a schedule's parts gives it.
struct StoredPart {
    qint64 rowId = 0;
    int part = 0;
    VacationPart fields;
};

// The schedule's own fields, its worksheets and room for their rows.
void readHead(StoreConnection &connection, StoredSchedule &stored, std::unordered_map<qint64, size_t> &sheetOf)
{
    const SqlDialect &dialect = connection.dialect();
    {
        QSqlQuery &query = connection.prepared(
            QStringLiteral("SELECT planning_year, revision, template_name, approved_by, %1 FROM schedules WHERE id = ?")
                .arg(dialect.timeText(QStringLiteral("approved_at"))));
        query.addBindValue(stored.id);
        connection.exec(query);
        if (query.next()) {
            stored.planningYear = query.value(0).toInt();
            stored.revision = query.value(1).toLongLong();
            stored.templateName = dialect.textOf(query.value(2));
            stored.approvedBy = query.value(3).toString();
            stored.approvedAt = query.value(4).toString();
        }
        query.finish();
    }
    {
        QSqlQuery &query = connection.prepared(
            QStringLiteral("SELECT id, sheet_index, name, row_count, has_header, verbatim_header FROM worksheets "
                           "WHERE schedule_id = ? ORDER BY sheet_order"));
        query.addBindValue(stored.id);
        connection.exec(query);
        while (query.next()) {
            // The keys are collected in sheet_order, the same order the worksheets are appended
            // in, so worksheetIds[s] belongs to worksheets[s].
            stored.worksheetIds.push_back(query.value(0).toLongLong());
            Worksheet sheet;
            sheet.sheetIndex = dialect.textOf(query.value(1));
            sheet.name = dialect.textOf(query.value(2));
            sheet.rowCount = dialect.textOf(query.value(3));
            sheet.hasHeader = query.value(4).toInt() != 0;
            // A NULL leaves the field as a new Worksheet has it, which keeps "no header stored"
            // apart from a header stored as empty text.
            if (!query.isNull(5))
                sheet.verbatimHeader = dialect.textOf(query.value(5));
            stored.schedule.worksheets.push_back(std::move(sheet));
        }
        query.finish();
    }
    // Sized by the worksheets and not by the rows found, so a worksheet without rows still has its
    // own empty vector and the later ones keep their index.
    stored.stamps.resize(stored.worksheetIds.size());
    for (size_t s = 0; s < stored.worksheetIds.size(); ++s)
        sheetOf.emplace(stored.worksheetIds[s], s);
    {
        // Room for every row at once: tens of thousands of rows moved at each growth add up.
        QSqlQuery &query = connection.prepared(QStringLiteral(
            "SELECT r.worksheet_id, count(*) FROM employee_rows r JOIN worksheets w ON w.id = r.worksheet_id "
            "WHERE w.schedule_id = ? GROUP BY r.worksheet_id"));
        query.addBindValue(stored.id);
        connection.exec(query);
        // GROUP BY gives no record for a worksheet without rows; it simply gets no reservation.
        while (query.next()) {
            const auto sheet = sheetOf.find(query.value(0).toLongLong());
            if (sheet != sheetOf.end()) {
                stored.schedule.worksheets[sheet->second].rows.reserve(size_t(query.value(1).toLongLong()));
                stored.stamps[sheet->second].reserve(size_t(query.value(1).toLongLong()));
            }
        }
        query.finish();
    }
}

void readRows(StoreConnection &connection, StoredSchedule &stored, const std::unordered_map<qint64, size_t> &sheetOf)
{
    // Appends each row to its worksheet in list_order, so a row's index is its place in the list.
    // Needs the map and the sized stamps that readHead leaves.
    const SqlDialect &dialect = connection.dialect();
    {
        QSqlQuery &query =
            connection.prepared(QStringLiteral("SELECT r.id, r.version, r.worksheet_id, %1 FROM employee_rows r JOIN "
                                               "worksheets w ON w.id = r.worksheet_id "
                                               "WHERE w.schedule_id = ? ORDER BY w.sheet_order, r.list_order")
                                    .arg(rowColumnList(QStringLiteral("r."))));
        query.addBindValue(stored.id);
        connection.exec(query);
        while (query.next()) {
            const auto sheet = sheetOf.find(query.value(2).toLongLong());
            if (sheet == sheetOf.end())
                continue;
            ScheduleRow row;
            // Columns 0 to 2 are the key, the version and the worksheet, so the row's own fields
            // start at 3. A column put before them in the SELECT must move this offset as well.
            readRow(query, 3, dialect, row);
            // Row and stamp are appended together, and only for a known worksheet. A row without
            // its stamp would shift every later stamp of the sheet onto the wrong row.
            stored.schedule.worksheets[sheet->second].rows.push_back(std::move(row));
            stored.stamps[sheet->second].push_back(RowStamp{query.value(0).toLongLong(), query.value(1).toLongLong()});
        }
        query.finish();
    }
}

std::vector<StoredPart> readParts(StoreConnection &connection, qint64 scheduleId)
{
    // The parts come in no particular order: each carries its row's key and its part number, and
    // placeParts needs nothing more to put it in place.
    const SqlDialect &dialect = connection.dialect();
    QSqlQuery &query = connection.prepared(
        QStringLiteral("SELECT p.row_id, p.part, %1 FROM vacation_parts p JOIN employee_rows r ON r.id = p.row_id "
                       "JOIN worksheets w ON w.id = r.worksheet_id WHERE w.schedule_id = ?")
            .arg(partColumnList(QStringLiteral("p."))));
    query.addBindValue(scheduleId);
    connection.exec(query);
    std::vector<StoredPart> parts;
    while (query.next()) {
        StoredPart part;
        part.rowId = query.value(0).toLongLong();
        part.part = query.value(1).toInt();
        readPart(query, 2, dialect, part.fields);
        parts.push_back(std::move(part));
    }
    query.finish();
    return parts;
}

void placeParts(StoredSchedule &stored, std::vector<StoredPart> &parts)
{
    // The map holds pointers into the row vectors, so it may be built only once all rows are read;
    // a row appended later could move them and leave the pointers dangling.
    std::unordered_map<qint64, ScheduleRow *> rowOf;
    rowOf.reserve(size_t(stored.schedule.rowCount()));
    for (size_t s = 0; s < stored.stamps.size(); ++s)
        for (size_t r = 0; r < stored.stamps[s].size(); ++r)
            rowOf.emplace(stored.stamps[s][r].id, &stored.schedule.worksheets[s].rows[r]);
    for (StoredPart &part : parts) {
        const auto row = rowOf.find(part.rowId);
        // Parts count from 1 to MaxParts. A part with another number, or of a row that was not
        // read, is passed over.
        if (row != rowOf.end() && part.part >= 1 && part.part <= ScheduleRow::MaxParts)
            row->second->part(part.part) = std::move(part.fields);
    }
}

// A second connection reads the parts while this one reads the rows: each is about half of the
// opening of a large schedule. Both snapshots are of the same schedule when they read the same
// revision, as every change counts it up; otherwise (a save came between) there is no result.
std::optional<StoredSchedule> readSideBySide(StoreConnection &connection, qint64 scheduleId, const QString &name)
{
    std::vector<StoredPart> parts;
    // Neither a count of changes nor the -1 that revisionOf gives for a missing schedule, so it
    // matches no revision until the reader has set it.
    qint64 partsRevision = -2;
    std::exception_ptr failure;
    // The address is copied before the thread starts, so the reader does not touch this thread's
    // connection. The rest is captured by reference, so the thread must be joined before this
    // function is left and before parts, partsRevision or failure are read.
    std::thread partsReader([&, address = connection.address()] {
        try {
            StoreConnection own(address);
            StoreTransaction snapshot(own, StoreTransaction::Kind::Read);
            // Read in the same snapshot as the parts, so the number tells which state of the
            // schedule they belong to.
            partsRevision = revisionOf(own, scheduleId);
            parts = readParts(own, scheduleId);
            snapshot.commit();
        } catch (...) {
            // An exception leaving a thread's function ends the program, so it is kept here. It is
            // not thrown again: the caller takes it as no result and can still read over one
            // connection.
            failure = std::current_exception();
        }
    });
    StoredSchedule stored;
    stored.id = scheduleId;
    stored.name = name;
    try {
        StoreTransaction snapshot(connection, StoreTransaction::Kind::Read);
        std::unordered_map<qint64, size_t> sheetOf;
        readHead(connection, stored, sheetOf);
        readRows(connection, stored, sheetOf);
        snapshot.commit();
    } catch (...) {
        // Destroying a thread that was not joined would end the program, so the join comes before
        // the exception goes on.
        partsReader.join();
        throw;
    }
    partsReader.join();
    // With the head read at revision 12 and the parts at 13, the parts could belong to rows this
    // thread saw in an older state, so both halves are dropped.
    if (failure || partsRevision != stored.revision)
        return std::nullopt;
    placeParts(stored, parts);
    return stored;
}

} // namespace

StoredSchedule read(StoreConnection &connection, const QString &name)
{
    const qint64 id = idOf(connection, name);
    // Not where the user typed a password: it is kept nowhere, so a second connection would ask again.
    if (connection.opensAgainAlone()) {
        // Saves that keep coming between the two snapshots, or a second connection that fails,
        // cost at most three tries. After them the read below uses one connection and one
        // snapshot, where no revisions need comparing.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (std::optional<StoredSchedule> stored = readSideBySide(connection, id, name))
                return std::move(*stored);
        }
    }
    StoreTransaction snapshot(connection, StoreTransaction::Kind::Read);
    StoredSchedule stored;
    stored.id = id;
    stored.name = name;
    std::unordered_map<qint64, size_t> sheetOf;
    readHead(connection, stored, sheetOf);
    readRows(connection, stored, sheetOf);
    std::vector<StoredPart> parts = readParts(connection, id);
    placeParts(stored, parts);
    snapshot.commit();
    return stored;
}

ScheduleTemplate templateOf(StoreConnection &connection, qint64 scheduleId)
{
    QSqlQuery &query =
        connection.prepared(QStringLiteral("SELECT workbook FROM schedule_templates WHERE schedule_id = ?"));
    query.addBindValue(scheduleId);
    connection.exec(query);
    ScheduleTemplate found;
    if (query.next())
        found.bytes = query.value(0).toByteArray();
    query.finish();
    // Covers both a schedule without a template record and a record with no bytes: no reader is
    // made and loadedSchedule stays empty.
    if (found.bytes.isEmpty())
        return found;
    // The bytes outlive the read: the reader views them.
    const auto source = std::make_shared<MemoryByteSource>(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t *>(found.bytes.constData()), std::size_t(found.bytes.size())));
    // The format is told from the bytes themselves, not from the stored file name.
    const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(*source));
    reader->loadFromSource(source);
    found.loadedSchedule = loadSheets(reader->sheets).schedule;
    return found;
}

qint64 revisionOf(StoreConnection &connection, qint64 scheduleId)
{
    QSqlQuery &query = connection.prepared(QStringLiteral("SELECT revision FROM schedules WHERE id = ?"));
    query.addBindValue(scheduleId);
    connection.exec(query);
    const qint64 revision = query.next() ? query.value(0).toLongLong() : -1;
    query.finish();
    return revision;
}

ScheduleChanges changesSince(StoreConnection &connection, qint64 scheduleId, qint64 revision)
{
    const SqlDialect &dialect = connection.dialect();
    // The revision, the rows and the parts come from one snapshot, so the revision returned fits
    // the rows returned and can be the starting point of the next call.
    StoreTransaction snapshot(connection, StoreTransaction::Kind::Read);
    ScheduleChanges changes;
    {
        QSqlQuery &query =
            connection.prepared(QStringLiteral("SELECT revision, replaced_revision FROM schedules WHERE id = ?"));
        query.addBindValue(scheduleId);
        connection.exec(query);
        if (!query.next()) {
            query.finish();
            // A schedule that is gone has no changed rows to list, so the caller is told to read
            // anew; the revision stays 0.
            changes.reloadNeeded = true;
            return changes;
        }
        changes.revision = query.value(0).toLongLong();
        // For a window at revision 7, a replacement at 9 asks for a full read, while one at 5 was
        // already in what the window read and the changed rows are enough.
        changes.reloadNeeded = query.value(1).toLongLong() > revision;
        query.finish();
    }
    if (changes.reloadNeeded || changes.revision <= revision)
        return changes;
    // Holds positions and not pointers, because changes.rows still grows while the map is filled
    // and may move its elements.
    std::unordered_map<qint64, size_t> rowAt;
    {
        QSqlQuery &query = connection.prepared(
            QStringLiteral(
                "SELECT r.id, r.version, r.worksheet_id, r.list_order, %1 FROM employee_rows r JOIN worksheets w ON "
                "w.id = r.worksheet_id WHERE w.schedule_id = ? AND r.revision > ? ORDER BY w.sheet_order, r.list_order")
                .arg(rowColumnList(QStringLiteral("r."))));
        query.addBindValue(scheduleId);
        query.addBindValue(revision);
        connection.exec(query);
        while (query.next()) {
            ChangedRow changed;
            changed.stamp = RowStamp{query.value(0).toLongLong(), query.value(1).toLongLong()};
            changed.worksheetId = query.value(2).toLongLong();
            changed.listOrder = query.value(3).toInt();
            readRow(query, 4, dialect, changed.row);
            rowAt.emplace(changed.stamp.id, changes.rows.size());
            changes.rows.push_back(std::move(changed));
        }
        query.finish();
    }
    {
        // All the parts of a changed row are read, not just the changed ones. The filter is the
        // row's revision, so a part that was removed does not come back and stays as a new
        // ScheduleRow has it.
        QSqlQuery &query = connection.prepared(
            QStringLiteral("SELECT p.row_id, p.part, %1 FROM vacation_parts p JOIN employee_rows r ON r.id = p.row_id "
                           "JOIN worksheets w ON w.id = r.worksheet_id WHERE w.schedule_id = ? AND r.revision > ?")
                .arg(partColumnList(QStringLiteral("p."))));
        query.addBindValue(scheduleId);
        query.addBindValue(revision);
        connection.exec(query);
        while (query.next()) {
            const auto at = rowAt.find(query.value(0).toLongLong());
            const int k = query.value(1).toInt();
            if (at != rowAt.end() && k >= 1 && k <= ScheduleRow::MaxParts)
                readPart(query, 2, dialect, changes.rows[at->second].row.part(k));
        }
        query.finish();
    }
    snapshot.commit();
    return changes;
}

} // namespace StoredSchedules
