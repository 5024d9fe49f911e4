/*
 * Checks each vacation part without regard to the others and collects what it finds. The findings
 * come in the order of the parts, and within a part as kind, day count, holiday start and move.
 * The parts are only read, and a finding refers to its part by number.
 */
#include "check/part_rules.h"

#include "calendar/vacation_kind_table.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The list is built from the same table that findVacationKind belongs with, so the message names
// the kinds in the table's own order.
QString knownKinds()
{
    QStringList names;
    for (const VacationKindRule &rule : vacationKindTable())
        names.append(rule.name);
    return names.join(QStringLiteral(", "));
}

} // namespace

std::vector<RuleFinding> partFindings(const std::vector<EffectivePart> &parts)
{
    std::vector<RuleFinding> findings;
    const auto add = [&](FindingCode code, int period, const QString &text) {
        findings.push_back(RuleFinding{code, period, text});
    };
    for (const EffectivePart &p : parts) {
        const QString kind = trimBlanks(p.kind);
        // A blank kind is reported as missing, not also as unknown. The unknown kind's message
        // fills its places in a single arg call, so a kind typed as "%3" is shown as it stands;
        // chained calls would put the list of kinds in its place.
        if (kind.isEmpty())
            add(FindingCode::NoKind, p.number,
                QCoreApplication::translate("ScheduleCheck", "period %1 has no kind of vacation").arg(p.number));
        else if (!findVacationKind(kind))
            add(FindingCode::UnknownKind, p.number,
                QCoreApplication::translate("ScheduleCheck",
                                            "period %1 is of the kind \"%2\", which is none the program knows (%3)")
                    .arg(QString::number(p.number), kind, knownKinds()));

        // The count as it stands: a trailing blank the computation does not read is no number.
        if (p.dayCount.reading == DayCount::Reading::NotNumber)
            add(FindingCode::DaysNotNumber, p.number,
                QCoreApplication::translate("ScheduleCheck",
                                            "the day count of period %1 (\"%2\") is not a whole number")
                    .arg(QString::number(p.number), trimBlanks(p.daysText)));
        else if (p.dayCount.reading == DayCount::Reading::NotPositive)
            add(FindingCode::DaysNotPositive, p.number,
                QCoreApplication::translate("ScheduleCheck", "period %1 has %2 days: a vacation has one day at least")
                    .arg(p.number)
                    .arg(p.dayCount.days));

        // This test and the next stand apart from those above, so one part can have up to four
        // findings: for example an unknown kind, 0 days, a start on a holiday and a move into the
        // next year.
        if (p.startsOnHoliday())
            add(FindingCode::StartsOnHoliday, p.number,
                QCoreApplication::translate("ScheduleCheck",
                                            "period %1 starts on %2, a public holiday; its first day that counts is %3")
                    .arg(QString::number(p.number), formatDate(p.start), formatDate(p.firstDay)));

        if (p.movedToNextYear())
            add(FindingCode::MovedToNextYear, p.number,
                QCoreApplication::translate("ScheduleCheck",
                                            "period %1 of the year %2 is moved into the next year, to %3 (art. 124: "
                                            "to be used within 12 months after the end of its working year)")
                    .arg(QString::number(p.number), QString::number(p.year()), formatDate(p.expectedStart)));
    }
    // Empty when every part keeps the rules.
    return findings;
}
