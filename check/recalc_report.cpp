/*
 * Sums up a calculation by going through the rows of the schedule once and looking each one up
 * among the failures. Counts and failure lines come from that pass, so the lines follow the
 * schedule's order; text() then puts them into words.
 */
#include "check/recalc_report.h"

#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QHash>

#include <map>

RecalcReport recalcReport(const Schedule &schedule, const std::vector<RecalcFailure> &failures,
                          const std::vector<Finding> &findings)
{
    RecalcReport report;
    // Only the first message for a row is kept, as emplace does not overwrite; a row therefore
    // gives one line at most.
    std::map<RowRef, QString> failed;
    for (const RecalcFailure &failure : failures)
        failed.emplace(failure.row, failure.message);
    // A row is named by the worksheet its sheet index names, as far as the worksheets before it say.
    QHash<QString, QString> sheetNames;
    for (size_t s = 0; s < schedule.worksheets.size(); ++s) {
        const Worksheet &sheet = schedule.worksheets[s];
        if (sheet.hasHeader)
            sheetNames.insert(sheet.sheetIndex, sheet.name);
        for (size_t r = 0; r < sheet.rows.size(); ++r) {
            const ScheduleRow &row = sheet.rows[r];
            const bool named = row.holdsEmployee();
            if (named)
                ++report.employees;
            const auto failure = failed.find(RowRef{int(s), int(r)});
            // A failed row without an employee is listed but not counted. With 10 employees, 2 of
            // them failed, and one such row, the text says 8 of 10 and lists three lines.
            if (failure == failed.end()) {
                if (named)
                    ++report.computed;
                continue;
            }
            // Without a name recorded so far for the index, the index itself is shown.
            const QString sheetName = sheetNames.value(row.sheetIndex, row.sheetIndex);
            QString where = QCoreApplication::translate("RecalcReport", "%1, row %2").arg(sheetName, row.sourceRow);
            if (named)
                where += QStringLiteral(", ") + trimBlanks(row.fullName);
            report.failures.append(where + QStringLiteral(": ") + failure->second);
        }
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
    // The heading and the list are left out when no row failed.
    if (!failures.isEmpty())
        text += QChar(u'\n') + QCoreApplication::translate("RecalcReport", "Could not be calculated:") + QChar(u'\n')
                + failures.join(QChar(u'\n'));
    return text;
}
