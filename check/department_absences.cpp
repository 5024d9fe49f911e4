#include "check/department_absences.h"

#include "check/employee_periods.h"
#include "records/text_conversions.h"

#include <algorithm>

namespace {

// The end a period field names after its start ("dd.mm.yyyy-dd.mm.yyyy"), if any.
bool endOf(const QString &period, QDate &end)
{
    const QString rest = trimBlanks(period.mid(10));
    return rest.startsWith(QChar(u'-')) && tryParseDate(rest.mid(1), end);
}

} // namespace

DepartmentAbsences DepartmentAbsences::build(const Worksheet &sheet, const ProductionCalendar &calendar)
{
    DepartmentAbsences result;
    result.m_year = calendar.calendarYear;
    const QDate yearStart(calendar.calendarYear, 1, 1);
    const int days = yearStart.daysInYear();
    result.m_awayPerDay.assign(days, 0);
    std::vector<int> coverage(days, 0);

    for (size_t index = 0; index < sheet.rows.size(); ++index) {
        const ScheduleRow &row = sheet.rows[index];
        if (!row.holdsEmployee())
            continue;
        EmployeeAbsences employee;
        employee.row = int(index);
        employee.fullName = employeeLabel(row);
        employee.position = trimBlanks(row.position);

        std::fill(coverage.begin(), coverage.end(), 0);
        for (const EmployeePeriod &period : employeePeriods(row, calendar)) {
            AbsenceSpan span;
            span.period = period.number;
            span.kind = trimBlanks(period.kind);
            span.days = trimBlanks(period.daysText);
            // A period of the year is drawn as the schedule check counts it, to the day its count
            // is reached; one that began the year before can only show the end its row holds.
            if (period.hasEnd()) {
                span.start = calendar.dateOf(period.firstDay);
                span.end = calendar.dateOf(period.lastDay);
            } else if (period.placement == EmployeePeriod::Placement::BeforeYear
                       && endOf(period.periodText, span.end)) {
                span.start = period.start;
            } else {
                continue;
            }
            span.firstDay = int(std::max<qint64>(0, yearStart.daysTo(span.start)));
            span.lastDay = int(std::min<qint64>(days - 1, yearStart.daysTo(span.end)));
            if (span.firstDay > span.lastDay)
                continue; // ended before the year began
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
