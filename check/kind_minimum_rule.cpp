#include "check/kind_minimum_rule.h"

#include "calendar/vacation_kind_table.h"

#include <QCoreApplication>

std::vector<RuleFinding> kindMinimumFindings(const std::vector<EffectivePart> &parts, int year)
{
    std::vector<RuleFinding> findings;
    for (const VacationKindRule &rule : vacationKindTable()) {
        if (rule.minimumDays == 0 || rule.isBasic())
            continue;
        int days = 0;
        int first = 0;
        for (const EffectivePart &p : parts) {
            if (findVacationKind(p.kind) != &rule || !countsTowardYear(p, year))
                continue;
            days += p.dayCount.days;
            if (first == 0)
                first = p.number;
        }
        if (days > 0 && days < rule.minimumDays)
            findings.push_back(RuleFinding{
                FindingCode::KindBelowMinimum, first,
                QCoreApplication::translate("ScheduleCheck",
                                            "the leave \"%1\" is %2 days, less than the %3 days art. %4 of the Labour "
                                            "Code grants at least")
                    .arg(rule.name, QString::number(days), QString::number(rule.minimumDays),
                         QString::number(rule.article))});
    }
    return findings;
}
