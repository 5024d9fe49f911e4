/*
 * Finds employees among rows that may hold none, and exchanges two of them. Counts and ordinals
 * are worked out from the rows at each call, so there is no index to keep in step. moveEmployee
 * takes its partner from nextEmployeeRow and its number from employeeOrdinal, and returns -1
 * before changing anything.
 */
#include "records/worksheet.h"

#include "records/record_line.h"

#include <utility>

int Worksheet::employeeCount() const
{
    int count = 0;
    for (const ScheduleRow &r : rows)
        count += r.holdsEmployee() ? 1 : 0;
    return count;
}

int Worksheet::employeeOrdinal(int row) const
{
    if (row < 0 || size_t(row) >= rows.size() || !rows[size_t(row)].holdsEmployee())
        return -1;
    int ordinal = 0;
    for (int r = 0; r < row; ++r)
        ordinal += rows[size_t(r)].holdsEmployee() ? 1 : 0;
    return ordinal;
}

int Worksheet::nextEmployeeRow(int row, int step) const
{
    if (step == 0)
        return -1;
    const int count = int(rows.size());
    // A start outside the rows is drawn to the near end: of 8 rows, row -5 with step 1 begins at
    // 0, row 100 with step -1 at 7.
    int next = step > 0 ? std::max(row + 1, 0) : std::min(row - 1, count - 1);
    for (; next >= 0 && next<count; next += step> 0 ? 1 : -1)
        if (rows[size_t(next)].holdsEmployee())
            return next;
    return -1;
}

int Worksheet::moveEmployee(int row, int step)
{
    if (row < 0 || size_t(row) >= rows.size() || !rows[size_t(row)].holdsEmployee())
        return -1;
    const int to = nextEmployeeRow(row, step);
    if (to < 0)
        return -1;
    // Both rows hold an employee before and after the exchange, so the one now lower is numbered
    // one more than the one now higher.
    const int orderOfFrom = employeeOrdinal(row) + 1;
    // Moving the third employee up gives 3 for the row she leaves and 2 for the one she takes.
    const int orderOfTo = orderOfFrom + (to > row ? 1 : -1);
    std::swap(rows[size_t(row)], rows[size_t(to)]);
    const auto renumber = [this](int at, int order) {
        ScheduleRow &moved = rows[size_t(at)];
        moved.orderNumber = QString::number(order);
        moved.setForm(LineForm::Fields24);
        RecordLine::settle(moved);
    };
    renumber(row, orderOfFrom);
    renumber(to, orderOfTo);
    return to;
}
