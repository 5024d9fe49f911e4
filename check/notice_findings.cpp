#include "check/notice_findings.h"

#include "check/employee_lookup.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <algorithm>

std::vector<RowFinding> noticeFindings(const NoticeRegister &reg, const Schedule &schedule, const QDate &today)
{
    std::vector<RowRef> rows;
    EmployeeLookup employees;
    schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        if (!row.holdsEmployee())
            return;
        employees.add(rows.size(), schedule.worksheets[size_t(ref.sheet)].name, row.personnelNumber, row.fullName);
        rows.push_back(ref);
    });

    std::vector<RowFinding> findings;
    for (const NoticeEntry &entry : reg.entries) {
        const NoticeState state = noticeState(entry, today);
        if (state != NoticeState::Overdue && state != NoticeState::Late)
            continue;
        const qsizetype found =
            employees.first(entry.worksheet, entry.personnelNumber, entry.fullName, {}, [](size_t) { return false; });
        if (found < 0)
            continue;
        const RowRef row = rows[size_t(found)];
        const QString text =
            state == NoticeState::Overdue
                ? QCoreApplication::translate(
                      "ScheduleCheck", "notice No. %1 of the vacation from %2 was to be handed over by %3 and has "
                                       "not been (art. 123)")
                      .arg(QString::number(entry.number), formatDate(entry.start), formatDate(entry.deadline))
                : QCoreApplication::translate(
                      "ScheduleCheck", "notice No. %1 of the vacation from %2 was handed over on %3, after %4, the "
                                       "last day for it (art. 123)")
                      .arg(QString::number(entry.number), formatDate(entry.start), formatDate(entry.handedOver),
                           formatDate(entry.deadline));
        findings.push_back(RowFinding{
            row, RuleFinding{state == NoticeState::Overdue ? FindingCode::NoticeOverdue : FindingCode::NoticeLate,
                             entry.period, text}});
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const RowFinding &a, const RowFinding &b) { return a.row < b.row; });
    return findings;
}
