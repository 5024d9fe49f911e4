#include "documents/hand_over_deadline.h"

#include "calendar/production_calendar.h"

namespace {

bool isDayOff(const QDate &date, const ProductionCalendar &calendar)
{
    if (calendar.calendarStart.isValid()) {
        const int day = calendar.dayNumber(date);
        if (ProductionCalendar::hasDay(day)) {
            const int kind = calendar.dayKinds[size_t(day)];
            return kind != DayKind::Working && kind != DayKind::Shortened;
        }
    }
    // Outside the calendar only the week is known.
    return date.dayOfWeek() >= Qt::Saturday;
}

} // namespace

QDate handOverDeadline(const QDate &start, const ProductionCalendar &calendar)
{
    if (!start.isValid())
        return {};
    QDate deadline = start.addDays(-NoticeLeadDays);
    // A transfer document could mark any number of days off; a year of them is more than any has.
    for (int steps = 0; steps < 366 && isDayOff(deadline, calendar); ++steps)
        deadline = deadline.addDays(-1);
    return deadline;
}
