#include "check/department_absences.h"

#include "calendar/effective_part.h"
#include "calendar/working_days.h"
#include "records/text_conversions.h"

#include <algorithm>

DepartmentAbsences DepartmentAbsences::build(const Worksheet &sheet, const ProductionCalendar &calendar)
{
    DepartmentAbsences result;
    result.m_year = calendar.calendarYear;
    const QDate yearStart(calendar.calendarYear, 1, 1);
    const int days = yearStart.daysInYear();
    result.m_awayPerDay.assign(days, 0);
    std::vector<int> coverage(days, 0);
    const WorkingDays workingDays(calendar);

    for (size_t index = 0; index < sheet.rows.size(); ++index) {
        const ScheduleRow &row = sheet.rows[index];
        if (!row.holdsEmployee())
            continue;
        EmployeeAbsences employee;
        employee.row = int(index);
        employee.fullName = employeeLabel(row);
        employee.position = trimBlanks(row.position);

        std::fill(coverage.begin(), coverage.end(), 0);
        for (const EffectivePart &part : effectiveParts(row, workingDays)) {
            // Drawn on the days the away limit counts: from the first day that counts of its
            // effective start to the day its count is reached, cut to the year.
            const YearDays away = daysInYear(part, result.m_year);
            if (away.isEmpty())
                continue;
            AbsenceSpan span;
            span.period = part.number;
            span.kind = trimBlanks(part.kind);
            span.days = trimBlanks(part.daysText);
            span.start = part.firstDay;
            span.end = part.end;
            span.firstDay = int(yearStart.daysTo(away.first));
            span.lastDay = int(yearStart.daysTo(away.last));
            if (part.source != EffectivePart::Source::Planned && part.plannedStart.isValid()
                && part.plannedStart != part.start) {
                span.plannedStart = part.plannedStart;
                span.plannedEnd = part.plannedEnd;
            }
            for (int day = span.firstDay; day <= span.lastDay; ++day)
                ++coverage[day];
            employee.spans.push_back(std::move(span));
        }
        for (int day = 0; day < days; ++day) {
            if (coverage[day] > 0)
                ++result.m_awayPerDay[day];
            if (coverage[day] > 1)
                employee.ownOverlapDays.push_back(day);
        }
        result.m_employees.push_back(std::move(employee));
    }

    for (int day = 0; day < days; ++day) {
        if (result.m_awayPerDay[day] > result.m_mostAway) {
            result.m_mostAway = result.m_awayPerDay[day];
            result.m_mostAwayDay = day;
        }
    }
    return result;
}

const AbsenceSpan *DepartmentAbsences::spanAt(int row, int day) const
{
    if (row < 0 || row >= int(m_employees.size()))
        return nullptr;
    for (const AbsenceSpan &span : m_employees[row].spans)
        if (day >= span.firstDay && day <= span.lastDay)
            return &span;
    return nullptr;
}
