#include "check/employee_periods.h"

#include "calendar/period_computation.h"
#include "records/text_conversions.h"

std::vector<EmployeePeriod> employeePeriods(const ScheduleRow &row, const ProductionCalendar &calendar)
{
    std::vector<EmployeePeriod> periods;
    // The scan marks the days it counts; nobody looks at them here, so one table serves every call.
    thread_local PeriodMarkTable marks{};
    const QDate yearEnd(calendar.calendarYear, 12, 31);
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        const VacationPart &part = row.part(k);
        EmployeePeriod p;
        p.number = k;
        p.daysText = part.days;
        p.periodText = part.period;
        p.kind = part.kind;
        p.daysGiven = !isBlank(p.daysText);
        if (!p.daysGiven && isBlank(p.periodText))
            continue;
        // A negative count is read by the computation but is no vacation anybody can take.
        p.daysIsNumber = p.daysGiven && tryParseInteger(p.daysText, p.days) && p.days >= 0;
        QDate start;
        if (!isBlank(p.periodText) && tryParseDate(p.periodText.left(10), start)) {
            p.start = start;
            if (start < calendar.calendarStart)
                p.placement = EmployeePeriod::Placement::BeforeYear;
            else if (start > yearEnd)
                p.placement = EmployeePeriod::Placement::AfterYear;
            else
                p.placement = EmployeePeriod::Placement::InYear;
        }
        if (p.placement == EmployeePeriod::Placement::InYear && p.daysIsNumber) {
            p.firstDay = calendar.dayNumber(start);
            p.lastDay = scanPeriod(calendar, p.firstDay, p.daysText, marks, k);
            if (p.lastDay == 0)
                p.firstDay = 0;
        }
        periods.push_back(std::move(p));
    }
    return periods;
}
