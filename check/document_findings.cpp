#include "check/document_findings.h"

#include "calendar/effective_part.h"

#include <QCoreApplication>

std::vector<Finding> documentFindings(const std::vector<Finding> &findings)
{
    std::vector<Finding> spoiling;
    for (const Finding &finding : findings)
        if (spoilsDocuments(finding.code))
            spoiling.push_back(finding);
    return spoiling;
}

std::vector<Finding> noticeDocumentFindings(const std::vector<Finding> &findings, const Schedule &schedule,
                                            const WorkingDays &days, const QDate &from, const QDate &to)
{
    std::vector<Finding> spoiling;
    for (const Finding &finding : documentFindings(findings)) {
        if (!schedule.contains(finding.ref) || finding.period < 1 || finding.period > ScheduleRow::MaxParts)
            continue;
        const EffectivePart part = effectivePart(schedule.row(finding.ref).part(finding.period), finding.period, days);
        const QDate start = part.announcedStart();
        if (start.isValid() && start >= from && start <= to)
            spoiling.push_back(finding);
    }
    return spoiling;
}

QString documentFindingLine(const Finding &finding)
{
    // One multi-argument arg(), so a "%1" in a sheet's or an employee's name stays text.
    return QCoreApplication::translate("DocumentFindings", "%1, row %2, %3: %4 (%5)")
        .arg(finding.sheetName, QString::number(finding.row), finding.employee, findingCodeName(finding.code),
             findingCodeWords(finding.code));
}
