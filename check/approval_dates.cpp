#include "check/approval_dates.h"

#include "records/text_conversions.h"

#include <QCoreApplication>

QDate latestApprovalDate(const WorkingDays &days)
{
    const QDate seventeenth(days.year() - 1, 12, 17);
    return days.isDayOff(seventeenth) ? days.lastWorkingDayOnOrBefore(seventeenth) : seventeenth;
}

std::vector<RuleFinding> approvalFindings(const QDate &approved, const QDate &drawnUp, const WorkingDays &days)
{
    std::vector<RuleFinding> findings;
    const QDate latest = latestApprovalDate(days);
    if (approved.isValid() && latest.isValid() && approved > latest)
        findings.push_back(RuleFinding{
            FindingCode::ApprovedLate, 0,
            QCoreApplication::translate("ScheduleCheck",
                                        "the schedule is approved on %1, after %2, the last day two weeks before the "
                                        "year %3 begins (art. 123)")
                .arg(formatDate(approved), formatDate(latest), QString::number(days.year()))});
    if (approved.isValid() && drawnUp.isValid() && drawnUp > approved)
        findings.push_back(RuleFinding{
            FindingCode::DrawnAfterApproval, 0,
            QCoreApplication::translate("ScheduleCheck", "the schedule is drawn up on %1, after its approval on %2")
                .arg(formatDate(drawnUp), formatDate(approved))});
    return findings;
}
