/*
 * Finds where vacation parts that now start on another day were planned. build() turns each such
 * part into day indexes of the absences' year, in one list per employee, and of() hands out a list
 * by the employee's index. The lists must therefore keep the order of absences.employees().
 */
#include "app/overview/planned_ghosts.h"

#include "calendar/effective_part.h"
#include "calendar/working_days.h"

PlannedGhosts PlannedGhosts::build(const Worksheet &sheet, const DepartmentAbsences &absences,
                                   const ProductionCalendar &calendar)
{
    PlannedGhosts ghosts;
    const int year = absences.year();
    const WorkingDays days(calendar);
    const QDate yearStart(year, 1, 1);
    const QDate yearEnd(year, 12, 31);
    for (const EmployeeAbsences &employee : absences.employees()) {
        // Added before the row is checked: an employee without a valid row still gets an empty
        // list, and the indexes after it stay aligned.
        std::vector<PlannedGhost> &spans = ghosts.m_byEmployee.emplace_back();
        if (employee.row < 0 || size_t(employee.row) >= sheet.rows.size())
            continue;
        for (const EffectivePart &part : effectiveParts(sheet.rows[size_t(employee.row)], days)) {
            if (part.source != EffectivePart::Source::Moved && part.source != EffectivePart::Source::Actual)
                continue;
            if (!part.plannedStart.isValid() || !part.plannedEnd.isValid() || part.plannedStart == part.start)
                continue;
            // A part planned from 25 December to 7 January keeps 25 to 31 December, indexes 358 to
            // 364 in a 365-day year. One wholly outside the year ends up with first after last and
            // is dropped.
            const QDate first = std::max(part.plannedStart, yearStart);
            const QDate last = std::min(part.plannedEnd, yearEnd);
            if (first > last)
                continue;
            spans.push_back({int(yearStart.daysTo(first)), int(yearStart.daysTo(last)), part.kind});
            ++ghosts.m_count;
        }
    }
    return ghosts;
}

const std::vector<PlannedGhost> &PlannedGhosts::of(int employee) const
{
    static const std::vector<PlannedGhost> none;
    return employee >= 0 && size_t(employee) < m_byEmployee.size() ? m_byEmployee[size_t(employee)] : none;
}
