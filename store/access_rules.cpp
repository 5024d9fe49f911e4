/*
 * Builds the SQL that sets up rights on PostgreSQL, and keeps the table of which role heads which
 * department. postgresStatements only returns its statements, for the caller to run; the other
 * functions work on the connection at once. The policies look departments up in department_heads
 * through two SQL functions, so a row added or deleted by grantDepartment or revokeDepartment
 * changes what a head may write without touching a policy. Membership of the two group roles is
 * given by grantRole, which does nothing on other databases, while the department_heads rows are
 * written on each.
 */
#include "store/access_rules.h"

#include "store/store_connection.h"
#include "store/store_error.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>

namespace AccessRules {

namespace {

// A role made unless it is there. Two programs migrating two databases of one cluster at once
// may both find it missing: the second's duplicate is no failure.
QString roleUnlessThere(const QString &role)
{
    // The name goes in twice, as a literal compared with rolname and as a bare identifier that
    // PostgreSQL folds to lower case. The two agree only for plain lower-case names such as the
    // two role constants.
    return QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = '%1') THEN "
                          "CREATE ROLE %1 NOLOGIN; END IF; "
                          "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$")
        .arg(role);
}

// A role's name, which PostgreSQL cannot take as a bound value in GRANT: only a role that exists,
// named in the characters a login's name has, and quoted by the driver.
QString checkedRoleIdentifier(StoreConnection &connection, const QString &role)
{
    // Letters and digits of any script count, so "hr-01" passes, while an empty name, a blank or a
    // quote is turned down before any query runs.
    static const QRegularExpression plainName(QStringLiteral("^[\\p{L}\\p{N}_.@-]{1,63}$"));
    if (!plainName.match(role).hasMatch())
        throw StoreError(
            QCoreApplication::translate("Store", "\"%1\" is not a role's name the program gives rights to").arg(role));
    QSqlQuery &exists =
        connection.prepared(QStringLiteral("SELECT count(*) FROM pg_catalog.pg_roles WHERE rolname = ?"));
    exists.addBindValue(role);
    connection.exec(exists);
    const bool found = exists.next() && exists.value(0).toInt() > 0;
    // The connection owns this query, so its result is closed before the throw below as well as on
    // success.
    exists.finish();
    if (!found)
        throw StoreError(QCoreApplication::translate("Store", "The server has no role \"%1\"").arg(role));
    // Unquoted, a capital would be folded to lower case and a hyphen read as an operator, so the
    // GRANT would miss the role just found.
    return connection.database().driver()->escapeIdentifier(role, QSqlDriver::FieldName);
}

// The group is put into the statement unquoted and unchecked, so pass only one of the two role
// constants. The login's role is checked first, and a bad or unknown one throws before any GRANT
// is sent.
void grantRole(StoreConnection &connection, const QString &group, const QString &role)
{
    if (!connection.dialect().isPostgres())
        return;
    connection.execute(QStringLiteral("GRANT %1 TO %2").arg(group, checkedRoleIdentifier(connection, role)));
}

} // namespace

// The order matters: roles come before the grants that name them, heads_worksheet before
// heads_row, whose body calls it, and both before the policies that use them. Only the roles may
// exist beforehand; a function or policy already there makes its CREATE fail. Tables and functions
// are named without a schema, so the search_path in force must lead to otpusk.
QStringList postgresStatements()
{
    const QString officer = OfficerRole;
    const QString head = HeadRole;
    // The columns a row's save writes; a head cannot move a row to another worksheet.
    const QString rowColumns = QStringLiteral(
        "list_order, sheet_index, source_row, mark, order_number, job_position, full_name, personnel_number, "
        "line_count, spare, line_form, verbatim_line, version, revision");
    // The history's columns a client may give: not who, not when.
    const QString historyColumns = QStringLiteral(
        "schedule_id, row_id, worksheet, source_row, employee, part, field, old_value, new_value, basis");
    QStringList s{roleUnlessThere(officer), roleUnlessThere(head)};
    // A grant and a row policy must both allow a change. For the history the grants are by column
    // and for INSERT alone: a client that names another column is refused, and neither role gets
    // UPDATE or DELETE on it here.
    s << QStringLiteral("GRANT USAGE ON SCHEMA otpusk TO %1, %2").arg(officer, head)
      << QStringLiteral("GRANT SELECT ON schema_version, schedules, schedule_templates, worksheets, employee_rows, "
                        "vacation_parts, "
                        "department_heads, history TO %1, %2")
             .arg(officer, head)
      << QStringLiteral("GRANT INSERT, UPDATE, DELETE ON schedules, schedule_templates, worksheets, employee_rows, "
                        "vacation_parts, "
                        "department_heads TO %1")
             .arg(officer)
      << QStringLiteral("GRANT INSERT (%1) ON history TO %2, %3").arg(historyColumns, officer, head)
      // Every change counts up its schedule's revision.
      << QStringLiteral("GRANT UPDATE (revision) ON schedules TO %1").arg(head)
      << QStringLiteral("GRANT UPDATE (%1) ON employee_rows TO %2").arg(rowColumns, head)
      << QStringLiteral("GRANT INSERT, UPDATE, DELETE ON vacation_parts TO %1").arg(head)
      // Whether the current user heads the department of a worksheet, and of a row.
      << QStringLiteral("CREATE FUNCTION heads_worksheet(worksheet BIGINT) RETURNS BOOLEAN LANGUAGE sql STABLE "
                        "SET search_path = otpusk, pg_catalog AS $$ "
                        "SELECT EXISTS (SELECT 1 FROM worksheets w JOIN department_heads d ON d.department = w.name "
                        "WHERE w.id = worksheet AND d.head_role = current_user::text) $$")
      << QStringLiteral("CREATE FUNCTION heads_row(employee_row BIGINT) RETURNS BOOLEAN LANGUAGE sql STABLE "
                        "SET search_path = otpusk, pg_catalog AS $$ "
                        "SELECT EXISTS (SELECT 1 FROM employee_rows r WHERE r.id = employee_row "
                        "AND heads_worksheet(r.worksheet_id)) $$")
      << QStringLiteral("GRANT EXECUTE ON FUNCTION heads_worksheet(BIGINT), heads_row(BIGINT) TO %1, %2")
             .arg(officer, head);
    // The tables a head writes to: officers everything, heads read everything and change their own.
    for (const QString &table :
         {QStringLiteral("employee_rows"), QStringLiteral("vacation_parts"), QStringLiteral("history")}) {
        // With row security on, a role that no policy covers sees and changes no rows, though the
        // table's owner is exempt by default. Policies for the same command add up, so an officer
        // who is also a head keeps an officer's full rights.
        s << QStringLiteral("ALTER TABLE %1 ENABLE ROW LEVEL SECURITY").arg(table)
          << QStringLiteral("CREATE POLICY officers_all ON %1 TO %2 USING (true) WITH CHECK (true)").arg(table, officer)
          << QStringLiteral("CREATE POLICY heads_read ON %1 FOR SELECT TO %2 USING (true)").arg(table, head);
    }
    // USING tests the row as it stands and WITH CHECK the row as it would become, so an INSERT has
    // only the second and a DELETE only the first. Say worksheet 12 is named "Sales" and row 70 is
    // on it: adding a vacation part with row_id 70 asks heads_row(70), which asks
    // heads_worksheet(12), which is true only if department_heads pairs "Sales" with the current
    // user. A null row_id finds no row and is refused to a head.
    s << QStringLiteral("CREATE POLICY heads_change ON employee_rows FOR UPDATE TO %1 "
                        "USING (heads_worksheet(worksheet_id)) WITH CHECK (heads_worksheet(worksheet_id))")
             .arg(head)
      << QStringLiteral("CREATE POLICY heads_add ON vacation_parts FOR INSERT TO %1 WITH CHECK (heads_row(row_id))")
             .arg(head)
      << QStringLiteral("CREATE POLICY heads_change ON vacation_parts FOR UPDATE TO %1 "
                        "USING (heads_row(row_id)) WITH CHECK (heads_row(row_id))")
             .arg(head)
      << QStringLiteral("CREATE POLICY heads_remove ON vacation_parts FOR DELETE TO %1 USING (heads_row(row_id))")
             .arg(head)
      << QStringLiteral("CREATE POLICY heads_write ON history FOR INSERT TO %1 WITH CHECK (heads_row(row_id))")
             .arg(head);
    return s;
}

void addOfficer(StoreConnection &connection, const QString &role)
{
    grantRole(connection, OfficerRole, role);
}

// The membership and the department's row belong to one transaction, committed last. On PostgreSQL
// grantRole goes first, so an unknown role throws before its name is stored.
void grantDepartment(StoreConnection &connection, const QString &department, const QString &role)
{
    StoreTransaction transaction(connection, StoreTransaction::Kind::Write);
    grantRole(connection, HeadRole, role);
    QSqlQuery &given = connection.prepared(
        QStringLiteral("INSERT INTO department_heads (department, head_role) VALUES (?, ?) ON CONFLICT DO NOTHING"));
    // The department is stored in the dialect's own text form, and the role as given.
    // revokeDepartment and departmentsOf must convert them the same way, or their comparisons
    // would miss the row.
    given.addBindValue(connection.dialect().textValue(department));
    given.addBindValue(role);
    connection.exec(given);
    transaction.commit();
}

// Deletes only the pairing. The role stays a member of the heads' group, so it still reads the
// schedule and keeps its other departments. A pairing that is not there is no error.
void revokeDepartment(StoreConnection &connection, const QString &department, const QString &role)
{
    StoreTransaction transaction(connection, StoreTransaction::Kind::Write);
    QSqlQuery &taken =
        connection.prepared(QStringLiteral("DELETE FROM department_heads WHERE department = ? AND head_role = ?"));
    taken.addBindValue(connection.dialect().textValue(department));
    taken.addBindValue(role);
    connection.exec(taken);
    transaction.commit();
}

// A role without departments gives an empty list. The order is that of the database's collation.
QStringList departmentsOf(StoreConnection &connection, const QString &role)
{
    QSqlQuery &query = connection.prepared(
        QStringLiteral("SELECT department FROM department_heads WHERE head_role = ? ORDER BY department"));
    query.addBindValue(role);
    connection.exec(query);
    QStringList departments;
    while (query.next())
        departments.append(connection.dialect().textOf(query.value(0)));
    query.finish();
    return departments;
}

} // namespace AccessRules
