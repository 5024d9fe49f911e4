#include "calendar/working_days.h"

#include "calendar/calendar_cache.h"
#include "calendar/calendar_documents.h"

namespace {

// The fixed public holidays (art. 112), day and month: what the weekday rule alone knows of a
// year without a calendar.
constexpr int fixedHolidays[14][2] = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {23, 2}, {8, 3}, {1, 5}, {9, 5}, {12, 6}, {4, 11},
};

int kindByWeekday(const QDate &date)
{
    for (const auto &holiday : fixedHolidays)
        if (date.day() == holiday[0] && date.month() == holiday[1])
            return DayKind::Holiday;
    if (date.dayOfWeek() == Qt::Saturday)
        return DayKind::SaturdayOff;
    if (date.dayOfWeek() == Qt::Sunday)
        return DayKind::SundayOff;
    return DayKind::Working;
}

int kindIn(const ProductionCalendar &calendar, const QDate &date, bool &found)
{
    const int day = calendar.dayNumber(date);
    found = calendar.calendarStart.isValid() && ProductionCalendar::hasDay(day);
    return found ? calendar.dayKinds[size_t(day)] : 0;
}

// The longest walk the rules make over days: a period's 367, a year back for a worked day.
constexpr int longestScan = 367;

} // namespace

WorkingDays::WorkingDays(const ProductionCalendar &planningYear, const ProductionCalendar *previousYear)
    : m_planning(&planningYear)
{
    if (previousYear && previousYear->calendarYear == planningYear.calendarYear - 1)
        m_previous = previousYear;
}

WorkingDays WorkingDays::of(CalendarCache &cache, const CalendarDocuments &documents, int year)
{
    const ProductionCalendar &planning = cache.calendarOf(documents, year);
    const ProductionCalendar *previous = documents.has(year - 1) ? &cache.calendarOf(documents, year - 1) : nullptr;
    return WorkingDays(planning, previous);
}

int WorkingDays::kindOf(const QDate &date) const
{
    bool found = false;
    int kind = kindIn(*m_planning, date, found);
    if (found)
        return kind;
    if (m_previous) {
        kind = kindIn(*m_previous, date, found);
        if (found)
            return kind;
    }
    return kindByWeekday(date);
}

bool WorkingDays::isDayOff(const QDate &date) const
{
    const int kind = kindOf(date);
    return kind == DayKind::SaturdayOff || kind == DayKind::SundayOff || kind == DayKind::Holiday;
}

QDate WorkingDays::lastWorkingDayOnOrBefore(const QDate &date) const
{
    QDate day = date;
    for (int step = 0; step < longestScan && day.isValid(); ++step, day = day.addDays(-1))
        if (!isDayOff(day))
            return day;
    return {};
}

QDate WorkingDays::firstCountedDay(const QDate &start) const
{
    if (!start.isValid() || start < firstDay())
        return {};
    QDate day = start;
    for (int step = 0; step < longestScan && day <= lastDay(); ++step, day = day.addDays(1))
        if (!isHoliday(day))
            return day;
    return {};
}

QDate WorkingDays::periodEnd(const QDate &start, int days) const
{
    if (!start.isValid() || start < firstDay() || days < 1)
        return {};
    int counted = 0;
    QDate day = start;
    for (int step = 0; step < longestScan && day <= lastDay(); ++step, day = day.addDays(1)) {
        if (!isHoliday(day))
            ++counted;
        if (counted >= days)
            return day;
    }
    return {};
}
