#include "app/check/recalc_report.h"

#include "check/employee_periods.h"
#include "records/employee_line.h"
#include "records/field_numbers.h"
#include "records/record_lines.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QHash>

RecalcReport recalcReport(const QStringList &records, const std::vector<RecalcFailure> &failures,
                          const std::vector<Finding> &findings)
{
    RecalcReport report;
    QHash<QString, QString> sheetNames;
    QHash<qsizetype, QString> failed;
    for (const RecalcFailure &failure : failures)
        failed.insert(failure.line, failure.message);
    RecordFields rec;
    for (qsizetype i = 0; i < records.size(); ++i) {
        splitRecord(records.at(i), RecordSeparator, rec);
        if (isHeaderLine(rec)) {
            sheetNames.insert(rec.field(Field::SheetIndex), rec.field(Field::SheetName));
            continue;
        }
        const bool named = isEmployeeLine(rec);
        if (named)
            ++report.employees;
        const auto failure = failed.constFind(i);
        if (failure == failed.constEnd()) {
            if (named)
                ++report.computed;
            continue;
        }
        const QString sheet = sheetNames.value(rec.field(Field::SheetIndex), rec.field(Field::SheetIndex));
        QString where = QCoreApplication::translate("RecalcReport", "%1, row %2").arg(sheet, rec.field(Field::RowNumber));
        if (named)
            where += QStringLiteral(", ") + trimBlanks(rec.field(Field::FullName));
        report.failures.append(where + QStringLiteral(": ") + *failure);
    }
    report.withFindings = employeesWithFindings(findings);
    return report;
}

QString RecalcReport::text() const
{
    QString text = QCoreApplication::translate("RecalcReport", "Employees calculated: %1 of %2, with findings: %3.")
                       .arg(computed)
                       .arg(employees)
                       .arg(withFindings);
    if (!failures.isEmpty())
        text += QChar(u'\n') + QCoreApplication::translate("RecalcReport", "Could not be calculated:") + QChar(u'\n')
                + failures.join(QChar(u'\n'));
    return text;
}
