/*
 * Carries the text fields of rows and vacation parts between the model and SQL by walking the
 * RowColumns and PartColumns tables. The column lists, the reads and the binds follow one table
 * order, so a statement built with rowColumnList has to be bound with bindRow and read with
 * readRow from the index where the list begins; the part functions pair up the same way. Values
 * are matched by position alone.
 */
#include "store/row_columns.h"

#include "store/sql_dialect.h"

#include <QSqlQuery>
#include <QStringList>

int lineFormCode(LineForm form)
{
    switch (form) {
    case LineForm::Loaded:
        return 0;
    case LineForm::Fields24:
        return 1;
    case LineForm::Fields23:
        return 2;
    case LineForm::Verbatim:
        return 3;
    }
    return 0;
}

// The inverse of lineFormCode for 0 to 3. A NULL column arrives as 0 through toInt and so reads as
// Loaded too.
LineForm lineFormOfCode(int code)
{
    switch (code) {
    case 1:
        return LineForm::Fields24;
    case 2:
        return LineForm::Fields23;
    case 3:
        return LineForm::Verbatim;
    default:
        return LineForm::Loaded;
    }
}

QString rowColumnList(const QString &alias)
{
    QStringList columns;
    for (const RowColumn &column : RowColumns)
        columns.append(alias + QLatin1String(column.name));
    columns << alias + QStringLiteral("line_form") << alias + QStringLiteral("verbatim_line");
    return columns.join(QStringLiteral(", "));
}

void readRow(const QSqlQuery &query, int first, const SqlDialect &dialect, ScheduleRow &row)
{
    // With `first` = 5 the nine fields come from 5 to 13, line_form from 14 and verbatim_line from
    // 15.
    int at = first;
    for (const RowColumn &column : RowColumns)
        row.*column.member = dialect.textOf(query.value(at++));
    const LineForm form = lineFormOfCode(query.value(at++).toInt());
    if (form == LineForm::Verbatim)
        row.keepVerbatim(dialect.textOf(query.value(at)));
    else
        row.setForm(form);
}

void bindRow(QSqlQuery &query, const SqlDialect &dialect, const ScheduleRow &row)
{
    for (const RowColumn &column : RowColumns)
        query.addBindValue(dialect.textValue(row.*column.member));
    query.addBindValue(lineFormCode(row.form()));
    // A row of another form binds a typed null here, so the number of bound values stays
    // RowColumnCount whatever the form.
    query.addBindValue(row.form() == LineForm::Verbatim ? dialect.textValue(row.verbatimLine())
                                                        : QVariant(QMetaType::fromType<QString>()));
}

QString partColumnList(const QString &alias)
{
    QStringList columns;
    for (const PartColumn &column : PartColumns)
        columns.append(alias + QLatin1String(column.name));
    return columns.join(QStringLiteral(", "));
}

void readPart(const QSqlQuery &query, int first, const SqlDialect &dialect, VacationPart &part)
{
    int at = first;
    for (const PartColumn &column : PartColumns)
        part.*column.member = dialect.textOf(query.value(at++));
}

void bindPart(QSqlQuery &query, const SqlDialect &dialect, const VacationPart &part)
{
    for (const PartColumn &column : PartColumns)
        query.addBindValue(dialect.textValue(part.*column.member));
}

bool isEmptyPart(const VacationPart &part)
{
    for (const PartColumn &column : PartColumns) {
        if (!(part.*column.member).isEmpty())
            return false;
    }
    return true;
}
