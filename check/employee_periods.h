// An employee's vacation periods as the checks and the overview see them: each period's day count
// and start read the way the computation reads them, and the day its computation ends on.
#pragma once

#include "calendar/production_calendar.h"
#include "records/schedule_row.h"

#include <QDate>
#include <QString>
#include <vector>

struct EmployeePeriod {
    int number = 0;            // 1..5
    QString daysText;          // as the row holds it
    bool daysGiven = false;    // not empty after trimming
    bool daysIsNumber = false; // a whole number, not negative
    int days = 0;              // when daysIsNumber
    QString periodText;        // as the row holds it
    QDate start;               // the first 10 characters read as a date; invalid when they are not one
    QString kind;

    enum class Placement { NoStart, BeforeYear, InYear, AfterYear };
    Placement placement = Placement::NoStart;

    // The day number of the start and of the day the count is reached, for a period of the
    // planning year with a whole-number count; 0 when it is not computed or finds no end.
    int firstDay = 0;
    int lastDay = 0;
    bool hasEnd() const { return lastDay > 0; }
};

// Every period of the row whose day count or period is not blank, in period order. Nothing
// throws: what the computation could not read is said by the members.
std::vector<EmployeePeriod> employeePeriods(const ScheduleRow &row, const ProductionCalendar &calendar);
