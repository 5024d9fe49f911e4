#include "store/schema.h"

#include "store/access_rules.h"
#include "store/store_connection.h"
#include "store/store_error.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

namespace StoreSchema {

namespace {

// Version 1: the schedules with their workbooks, worksheets, employee rows and their vacation
// parts, and the history of changes.
QStringList schedulesAndHistory(const SqlDialect &d)
{
    QStringList statements;
    if (d.isPostgres())
        statements << QStringLiteral("CREATE SCHEMA IF NOT EXISTS otpusk");
    statements << QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)")
               << QStringLiteral("INSERT INTO schema_version (version) VALUES (0)")
               << QStringLiteral("CREATE TABLE schedules ("
                                 "id %1, name TEXT NOT NULL UNIQUE, planning_year INTEGER NOT NULL, "
                                 "template_name TEXT NOT NULL DEFAULT '', "
                                 "revision BIGINT NOT NULL DEFAULT 0, replaced_revision BIGINT NOT NULL DEFAULT 0, "
                                 "created_at %2 NOT NULL DEFAULT %3, approved_at %2, approved_by TEXT)")
                      .arg(d.idColumn(), d.timeType(), d.nowDefault())
               // The workbook imported, which the export writes the schedule back into: apart from
               // the schedule's row, which every change counts up (a row rewritten with its 20 MB
               // would make each card's save a copy of the workbook).
               << QStringLiteral("CREATE TABLE schedule_templates ("
                                 "schedule_id BIGINT PRIMARY KEY REFERENCES schedules (id) ON DELETE CASCADE, "
                                 "workbook %1)")
                      .arg(d.blobType())
               << QStringLiteral("CREATE TABLE worksheets ("
                                 "id %1, schedule_id BIGINT NOT NULL REFERENCES schedules (id) ON DELETE CASCADE, "
                                 "sheet_order INTEGER NOT NULL, sheet_index TEXT NOT NULL, name TEXT NOT NULL, "
                                 "row_count TEXT NOT NULL, has_header INTEGER NOT NULL, verbatim_header TEXT, "
                                 "UNIQUE (schedule_id, sheet_order))")
                      .arg(d.idColumn())
               // version: bumped by every change of the row, what a save is checked against;
               // revision: the schedule's revision that last changed it, what a watcher asks after.
               << QStringLiteral("CREATE TABLE employee_rows ("
                                 "id %1, worksheet_id BIGINT NOT NULL REFERENCES worksheets (id) ON DELETE CASCADE, "
                                 "list_order INTEGER NOT NULL, sheet_index TEXT NOT NULL, source_row TEXT NOT NULL, "
                                 "mark TEXT NOT NULL, order_number TEXT NOT NULL, job_position TEXT NOT NULL, "
                                 "full_name TEXT NOT NULL, personnel_number TEXT NOT NULL, line_count TEXT NOT NULL, "
                                 "spare TEXT NOT NULL, line_form INTEGER NOT NULL, verbatim_line TEXT, "
                                 "version BIGINT NOT NULL DEFAULT 1, revision BIGINT NOT NULL DEFAULT 0, "
                                 "UNIQUE (worksheet_id, list_order))")
                      .arg(d.idColumn())
               // A part that holds nothing has no row here.
               << QStringLiteral("CREATE TABLE vacation_parts ("
                                 "row_id BIGINT NOT NULL REFERENCES employee_rows (id) ON DELETE CASCADE, "
                                 "part INTEGER NOT NULL CHECK (part BETWEEN 1 AND 5), "
                                 "days TEXT NOT NULL DEFAULT '', period TEXT NOT NULL DEFAULT '', "
                                 "kind TEXT NOT NULL DEFAULT '', PRIMARY KEY (row_id, part))%1")
                      .arg(d.keyOnlyTable())
               // Texts as they were at the change, so that the history reads the same after the
               // worksheet is renamed or the row replaced by a new import.
               << QStringLiteral("CREATE TABLE history ("
                                 "id %1, schedule_id BIGINT NOT NULL REFERENCES schedules (id) ON DELETE CASCADE, "
                                 "changed_at %2 NOT NULL DEFAULT %3, changed_by TEXT NOT NULL%4, "
                                 "row_id BIGINT REFERENCES employee_rows (id) ON DELETE SET NULL, "
                                 "worksheet TEXT NOT NULL DEFAULT '', source_row TEXT NOT NULL DEFAULT '', "
                                 "employee TEXT NOT NULL DEFAULT '', part INTEGER NOT NULL DEFAULT 0, "
                                 "field TEXT NOT NULL, old_value TEXT NOT NULL DEFAULT '', "
                                 "new_value TEXT NOT NULL DEFAULT '', basis TEXT NOT NULL DEFAULT '')")
                      .arg(d.idColumn(), d.timeType(), d.nowDefault(), d.whoDefault())
               << QStringLiteral("CREATE INDEX history_schedule ON history (schedule_id, id)")
               << QStringLiteral("CREATE INDEX history_row ON history (row_id)");
    return statements;
}

// Version 2: a part keeps the columns the workbook has beside the periods: the date it actually
// began (column 7), the document it was moved on (8) and where the move put it (9).
QStringList partTransferColumns(const SqlDialect &)
{
    return {QStringLiteral("ALTER TABLE vacation_parts ADD COLUMN actual_start TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("ALTER TABLE vacation_parts ADD COLUMN transfer_basis TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("ALTER TABLE vacation_parts ADD COLUMN expected_start TEXT NOT NULL DEFAULT ''")};
}

// Version 3: who may change what. The table of departments given to their heads is in every
// store; PostgreSQL enforces it (roles, grants and row-level security).
QStringList accessRules(const SqlDialect &d)
{
    QStringList statements{QStringLiteral("CREATE TABLE department_heads (department TEXT NOT NULL, "
                                          "head_role TEXT NOT NULL, PRIMARY KEY (department, head_role))")};
    if (d.isPostgres())
        statements += AccessRules::postgresStatements();
    return statements;
}

struct Migration {
    int version;
    QStringList (*statements)(const SqlDialect &);
};

constexpr Migration Migrations[] = {
    {1, schedulesAndHistory},
    {2, partTransferColumns},
    {3, accessRules},
};
static_assert(std::size(Migrations) == CurrentVersion);

} // namespace

int versionOf(StoreConnection &connection)
{
    QSqlQuery &exists = connection.prepared(
        connection.dialect().isPostgres()
            ? QStringLiteral("SELECT count(*) FROM pg_catalog.pg_tables WHERE schemaname = 'otpusk' AND tablename = "
                             "'schema_version'")
            : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'"));
    connection.exec(exists);
    const bool found = exists.next() && exists.value(0).toInt() > 0;
    exists.finish();
    if (!found)
        return 0;
    QSqlQuery &version = connection.prepared(QStringLiteral("SELECT max(version) FROM schema_version"));
    connection.exec(version);
    const int value = version.next() ? version.value(0).toInt() : 0;
    version.finish();
    return value;
}

void migrate(StoreConnection &connection, int upTo)
{
    const int found = versionOf(connection);
    if (found > CurrentVersion)
        throw StoreError(QCoreApplication::translate(
                             "Store", "The store \"%1\" was written by a later version of the program (its tables are "
                                      "at version %2, this program knows %3): update the program")
                             .arg(connection.address().displayText())
                             .arg(found)
                             .arg(CurrentVersion));
    if (found >= upTo)
        return;
    for (const Migration &migration : Migrations) {
        if (migration.version <= found || migration.version > upTo)
            continue;
        try {
            StoreTransaction transaction(connection, StoreTransaction::Kind::Write);
            // Two programs that find the same old version take turns; the second sees the first's work.
            if (connection.dialect().isPostgres())
                connection.execute(QStringLiteral("SELECT pg_advisory_xact_lock(7378657)"));
            if (versionOf(connection) >= migration.version)
                continue;
            for (const QString &statement : migration.statements(connection.dialect()))
                connection.execute(statement);
            QSqlQuery &record = connection.prepared(QStringLiteral("UPDATE schema_version SET version = ?"));
            record.addBindValue(migration.version);
            connection.exec(record);
            transaction.commit();
        } catch (const StoreError &error) {
            throw StoreError(QCoreApplication::translate("Store", "Cannot bring the store's tables to version %1: %2")
                                 .arg(migration.version)
                                 .arg(error.message()));
        }
    }
}

} // namespace StoreSchema
