#include "records/worksheet.h"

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
