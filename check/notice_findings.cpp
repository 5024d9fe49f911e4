#include "check/notice_findings.h"

#include "records/text_conversions.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

RowRef rowOf(const NoticeEntry &entry, const Schedule &schedule)
{
    RowRef found;
    schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        if (!found.isValid() && row.holdsEmployee()
            && isSameEmployee(entry, schedule.worksheets[size_t(ref.sheet)].name, row.personnelNumber, row.fullName))
            found = ref;
    });
    return found;
}

} // namespace

std::vector<RowFinding> noticeFindings(const NoticeRegister &reg, const Schedule &schedule, const QDate &today)
{
    std::vector<RowFinding> findings;
    for (const NoticeEntry &entry : reg.entries) {
        const NoticeState state = noticeState(entry, today);
        if (state != NoticeState::Overdue && state != NoticeState::Late)
            continue;
        const RowRef row = rowOf(entry, schedule);
        if (!row.isValid())
            continue;
        const QString text = state == NoticeState::Overdue
            ? QCoreApplication::translate("ScheduleCheck",
                                          "notice No. %1 of the vacation from %2 was to be handed over by %3 and has "
                                          "not been (art. 123)")
                  .arg(QString::number(entry.number), formatDate(entry.start), formatDate(entry.deadline))
            : QCoreApplication::translate("ScheduleCheck",
                                          "notice No. %1 of the vacation from %2 was handed over on %3, after %4, the "
                                          "last day for it (art. 123)")
                  .arg(QString::number(entry.number), formatDate(entry.start), formatDate(entry.handedOver),
                       formatDate(entry.deadline));
        findings.push_back(RowFinding{row, RuleFinding{state == NoticeState::Overdue ? FindingCode::NoticeOverdue
                                                                                      : FindingCode::NoticeLate,
                                                       entry.period, text}});
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const RowFinding &a, const RowFinding &b) { return a.row < b.row; });
    return findings;
}
