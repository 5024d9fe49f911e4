#include "calendar/effective_part.h"

#include "records/text_conversions.h"

namespace {

QDate dateIn(const QString &text, bool &unreadable)
{
    QDate date;
    unreadable = !isBlank(text) && !tryParseDate(text, date);
    return date;
}

} // namespace

int EffectivePart::year() const
{
    if (plannedStart.isValid())
        return plannedStart.year();
    return start.isValid() ? start.year() : 0;
}

EffectivePart effectivePart(const VacationPart &part, int number, const WorkingDays &days)
{
    EffectivePart p;
    p.number = number;
    p.daysText = part.days;
    p.dayCount = DayCount::of(part.days);
    p.kind = part.kind;
    tryParseDate(part.period.left(10), p.plannedStart);
    p.expectedStart = dateIn(part.expectedStart, p.expectedUnreadable);
    p.actualStart = dateIn(part.actualStart, p.actualUnreadable);

    if (p.actualStart.isValid()) {
        p.source = EffectivePart::Source::Actual;
        p.start = p.actualStart;
    } else if (p.expectedStart.isValid()) {
        p.source = EffectivePart::Source::Moved;
        p.start = p.expectedStart;
    } else if (p.plannedStart.isValid()) {
        p.source = EffectivePart::Source::Planned;
        p.start = p.plannedStart;
    }

    const int count = p.dayCount.isPositive() ? p.dayCount.days : 0;
    if (p.start.isValid()) {
        p.firstDay = days.firstCountedDay(p.start);
        p.end = days.periodEnd(p.start, count);
    }
    if (p.announcedStart().isValid())
        p.announcedFirstDay = days.firstCountedDay(p.announcedStart());
    if (p.plannedStart.isValid()) {
        QDate stated;
        if (part.period.size() > 11 && part.period.at(10) == QChar(u'-') && tryParseDate(part.period.mid(11), stated)
            && stated >= p.plannedStart)
            p.plannedEnd = stated;
        else
            p.plannedEnd = days.periodEnd(p.plannedStart, count);
    }
    return p;
}

std::vector<EffectivePart> effectiveParts(const ScheduleRow &row, const WorkingDays &days)
{
    std::vector<EffectivePart> parts;
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
        if (row.part(k).isStated())
            parts.push_back(effectivePart(row.part(k), k, days));
    return parts;
}

YearDays daysInYear(const EffectivePart &part, int year)
{
    if (!part.hasEnd() || !part.firstDay.isValid())
        return {};
    const QDate first = std::max(part.firstDay, QDate(year, 1, 1));
    const QDate last = std::min(part.end, QDate(year, 12, 31));
    if (first > last)
        return {};
    return {first, last};
}

bool countsTowardYear(const EffectivePart &part, int year)
{
    return part.dayCount.isPositive() && (part.year() == year || part.year() == 0);
}
