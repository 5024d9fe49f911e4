// Who of one worksheet is away on which day of the planning year: each employee's vacations as
// date spans clipped to the year, and the number of employees away on each day. The overview page
// draws it; nothing here knows about widgets.
#pragma once

#include "calendar/production_calendar.h"
#include "records/worksheet.h"

#include <QDate>
#include <QString>
#include <vector>

struct AbsenceSpan {
    int period = 0; // 1..5, the period's place among the employee's parts
    QDate start;    // its effective first day that counts (may lie outside the year)
    QDate end;
    int firstDay = 0; // the span clipped to the year: day indexes from 0 = 1 January
    int lastDay = 0;
    QString kind;
    QString days; // the day count as the row holds it, trimmed
    // Where it was planned, for a part moved or begun elsewhere (the overview's ghost behind it);
    // invalid when it stands where it was planned.
    QDate plannedStart;
    QDate plannedEnd;
};

struct EmployeeAbsences {
    int row = 0; // among the worksheet's rows, from 0
    QString fullName;
    QString position;
    std::vector<AbsenceSpan> spans;
    // Days (indexes as above) on which two of the employee's own periods meet.
    std::vector<int> ownOverlapDays;
};

class DepartmentAbsences {
public:
    // The employees of the worksheet in its order, against the calendar of the planning year. Rows
    // that hold no employee (blank rows, signature rows) are left out. A part runs from the first
    // day that counts of its effective start (actual, else moved, else planned) until its day count
    // is reached on the calendar, whatever end the row holds so far, cut to the year: the days the
    // away limit counts, also of a vacation that began the year before. Parts with no valid start
    // or whole day count, or entirely outside the year, have no span.
    static DepartmentAbsences build(const Worksheet &sheet, const ProductionCalendar &calendar);

    int year() const { return m_year; }
    QDate dateOf(int day) const { return QDate(m_year, 1, 1).addDays(day); }
    int dayCount() const { return int(m_awayPerDay.size()); }
    const std::vector<EmployeeAbsences> &employees() const { return m_employees; }

    // How many employees are away on each day (an employee with two periods on a day counts once).
    const std::vector<int> &awayPerDay() const { return m_awayPerDay; }
    int mostAway() const { return m_mostAway; }
    // The first day with mostAway() employees away; -1 when nobody is away all year.
    int mostAwayDay() const { return m_mostAwayDay; }

    // The span of employee `row` that covers `day`, or nullptr. When two of the employee's periods
    // cover it, the first in period order is named.
    const AbsenceSpan *spanAt(int row, int day) const;

private:
    int m_year = 0;
    std::vector<EmployeeAbsences> m_employees;
    std::vector<int> m_awayPerDay;
    int m_mostAway = 0;
    int m_mostAwayDay = -1;
};
