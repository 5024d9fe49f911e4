// The columns that hold a row's fields and a vacation part's fields, each beside the member of the
// model it holds: the one table that the import, the open, the saves and the history walk, so that
// a field the model gains is one line here and one migration in schema.cpp.
#pragma once

#include "records/schedule_row.h"
#include "records/vacation_part.h"

#include <QString>
#include <iterator>

struct RowColumn {
    const char *name; // the column of employee_rows, and the field's name in the history
    QString ScheduleRow::*member;
};

inline constexpr RowColumn RowColumns[] = {
    {"sheet_index", &ScheduleRow::sheetIndex},
    {"source_row", &ScheduleRow::sourceRow},
    {"mark", &ScheduleRow::mark},
    {"order_number", &ScheduleRow::orderNumber},
    {"job_position", &ScheduleRow::position},
    {"full_name", &ScheduleRow::fullName},
    {"personnel_number", &ScheduleRow::personnelNumber},
    {"line_count", &ScheduleRow::lineCount},
    {"spare", &ScheduleRow::spare},
};

struct PartColumn {
    const char *name; // the column of vacation_parts, and the field's name in the history
    QString VacationPart::*member;
};

inline constexpr PartColumn PartColumns[] = {
    {"days", &VacationPart::days},
    {"period", &VacationPart::period},
    {"kind", &VacationPart::kind},
    {"actual_start", &VacationPart::actualStart},
    {"transfer_basis", &VacationPart::transferBasis},
    {"expected_start", &VacationPart::expectedStart},
};

// The history's names of what is not a field: a row's place in its worksheet's list, and the
// schedule's own events.
namespace HistoryField {
inline constexpr const char *ListOrder = "list_order";
inline constexpr const char *Imported = "imported";
inline constexpr const char *Replaced = "replaced";
inline constexpr const char *Approved = "approved";
} // namespace HistoryField

// How a row's line form is kept: a number that never changes meaning.
int lineFormCode(LineForm form);
// The form of a stored code; a code of a later program reads as Loaded.
LineForm lineFormOfCode(int code);

class QSqlQuery;
class SqlDialect;

// The row's columns for a SELECT or an INSERT, in the order readRow and bindRow use: the fields,
// then line_form and verbatim_line. `alias` prefixes each ("r.").
QString rowColumnList(const QString &alias = QString());
inline constexpr int RowColumnCount = int(std::size(RowColumns)) + 2;
// The row of the columns from `first` on.
void readRow(const QSqlQuery &query, int first, const SqlDialect &dialect, ScheduleRow &row);
// Binds them, in order, after what is bound already.
void bindRow(QSqlQuery &query, const SqlDialect &dialect, const ScheduleRow &row);

QString partColumnList(const QString &alias = QString());
inline constexpr int PartColumnCount = int(std::size(PartColumns));
void readPart(const QSqlQuery &query, int first, const SqlDialect &dialect, VacationPart &part);
void bindPart(QSqlQuery &query, const SqlDialect &dialect, const VacationPart &part);
// A part with no text in any field, which has no row in vacation_parts.
bool isEmptyPart(const VacationPart &part);
