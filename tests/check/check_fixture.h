// Hand-made record lines for the checks: employees of named worksheets with up to five periods.
#pragma once

#include "calendar/calendar_fixture.h"
#include "records/record_line.h"

#include <QStringList>

struct EmployeeFields {
    int sheet = 1;
    int row = 5;
    QString name = QStringLiteral("Иванов И.И.");
    QList<PeriodFields> periods;
    // One of its own for every row, so that no two rows of a schedule are one employee twice.
    QString personnelNumber = QStringLiteral("%1%2").arg(sheet).arg(row, 4, 10, QLatin1Char('0'));
};

// A row below the table that names nobody (a blank row, a signature): no name, no personnel number.
inline EmployeeFields nobody(int sheet, int row, const QList<PeriodFields> &periods = {})
{
    return {sheet, row, QString(), periods, QString()};
}

inline QString line(const EmployeeFields &e)
{
    QStringList fields{QString::number(e.sheet),   QString::number(e.row),    QStringLiteral("x"),
                       QString::number(e.row - 4), QStringLiteral("Инженер"), e.name,
                       e.personnelNumber,          QStringLiteral("2")};
    for (int n = 9; n <= 23; ++n)
        fields.append(QString());
    for (int k = 1; k <= e.periods.size(); ++k) {
        fields[Field::days(k) - 1] = e.periods[k - 1].days;
        fields[Field::period(k) - 1] = e.periods[k - 1].period;
        fields[Field::kind(k) - 1] = e.periods[k - 1].kind;
    }
    return fields.join(QChar(u'~')) + QStringLiteral("~~");
}

inline QString header(int sheet, const QString &name)
{
    return QStringLiteral("%1~0~%2~30").arg(sheet).arg(name);
}

// The index in `records` of the line that becomes row `ref` of RecordLine::scheduleOf(records);
// -1 for an invalid one.
inline qsizetype lineOf(const QStringList &records, RowRef ref)
{
    int sheet = -1;
    int row = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (RecordLine::isHeaderLine(records.at(i))) {
            ++sheet;
            row = 0;
            continue;
        }
        if (sheet < 0)
            sheet = 0;
        if (ref == RowRef{sheet, row++})
            return i;
    }
    return -1;
}
