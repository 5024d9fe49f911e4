// The kind of any day a rule of the schedule asks about: the planning year's production calendar
// for its 732 days, the year before's calendar before them (the approval's 17 December, a notice
// due in December for a January vacation, a vacation that began in December), and where neither
// has the day, the weekday and the fixed public holidays alone.
#pragma once

#include "calendar/production_calendar.h"

#include <QDate>

class CalendarCache;
class CalendarDocuments;

class WorkingDays {
public:
    // Both calendars must outlive this; `previousYear` counts only when it is built for the year
    // before the planning year.
    explicit WorkingDays(const ProductionCalendar &planningYear, const ProductionCalendar *previousYear = nullptr);

    // The days of planning year `year` from the cache's calendars: that year's (CoreError when
    // `documents` have none) and the year before's where they have one.
    static WorkingDays of(CalendarCache &cache, const CalendarDocuments &documents, int year);

    int year() const { return m_planning->calendarYear; }
    const ProductionCalendar &calendar() const { return *m_planning; }

    // A DayKind (or what the transfer document gave the day).
    int kindOf(const QDate &date) const;
    bool isHoliday(const QDate &date) const { return kindOf(date) == DayKind::Holiday; }
    // Saturday and Sunday kinds and public holidays; a shortened day is worked.
    bool isDayOff(const QDate &date) const;

    // The date itself when it is worked, else the last worked day before it; invalid when a year
    // back holds none.
    QDate lastWorkingDayOnOrBefore(const QDate &date) const;

    // The span periods are counted in: from 1 January of the year before the planning year (a
    // vacation that began then still runs into the year) to the planning calendar's last day.
    QDate firstDay() const { return QDate(year() - 1, 1, 1); }
    QDate lastDay() const { return m_planning->dateOf(ProductionCalendar::DayCount); }

    // The first day on or after `start` that is no public holiday: where a vacation that starts on
    // one begins to count. Invalid outside the span or when the span ends first.
    QDate firstCountedDay(const QDate &start) const;

    // The day a vacation of `days` days from `start` ends on, counted as scanPeriod counts: every
    // day but a public holiday, 367 days examined at most and never past lastDay(). Invalid when
    // the count is not reached, `days` is less than 1 or `start` lies outside the span.
    QDate periodEnd(const QDate &start, int days) const;

private:
    const ProductionCalendar *m_planning;
    const ProductionCalendar *m_previous = nullptr;
};
