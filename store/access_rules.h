// Who may change what, on PostgreSQL, enforced by the database itself: personnel officers (members
// of the role otpusk_officer) change every row, import, replace and approve schedules and give
// departments to their heads; a department head (a member of otpusk_head) reads the whole schedule
// but changes only the rows of the worksheets named after the departments given to them in
// department_heads. The history names the server's user of every change, which no client can
// write otherwise.
#pragma once

#include <QString>
#include <QStringList>

class StoreConnection;

namespace AccessRules {

inline const QString OfficerRole = QStringLiteral("otpusk_officer");
inline const QString HeadRole = QStringLiteral("otpusk_head");

// The roles (made when missing), grants, the policies and the function they share: the schema's
// version 3 on PostgreSQL.
QStringList postgresStatements();

// Makes the login role `role` a personnel officer.
void addOfficer(StoreConnection &connection, const QString &role);
// Gives the department (a worksheet's name, in every schedule of the store) to the login role
// `role` of its head, and makes that role a department head. Takes it back with revokeDepartment.
void grantDepartment(StoreConnection &connection, const QString &department, const QString &role);
void revokeDepartment(StoreConnection &connection, const QString &department, const QString &role);
// The departments given to `role`, by name.
QStringList departmentsOf(StoreConnection &connection, const QString &role);

} // namespace AccessRules
