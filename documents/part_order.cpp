/*
 * Sorts each employee's run of consecutive entries in place by start date, going through the list
 * once from run to run.
 */
#include "documents/part_order.h"

#include <algorithm>

namespace {

bool sameEmployee(const VacationEntry &a, const VacationEntry &b)
{
    return a.sheetIndex == b.sheetIndex && a.row == b.row && a.fullName == b.fullName
           && a.personnelNumber == b.personnelNumber;
}

bool startsBefore(const VacationEntry &a, const VacationEntry &b)
{
    // An undated entry comes before nothing, so two undated ones count as equal and the stable
    // sort keeps their order.
    if (!a.start.isValid())
        return false;
    return !b.start.isValid() || a.start < b.start;
}

} // namespace

void orderPartsByStart(QList<VacationEntry> &entries)
{
    for (auto first = entries.begin(); first != entries.end();) {
        auto last = std::next(first);
        while (last != entries.end() && sameEmployee(*first, *last))
            ++last;
        // Most employees' parts are in order already; those are left untouched.
        if (!std::is_sorted(first, last, startsBefore))
            std::stable_sort(first, last, startsBefore);
        first = last;
    }
}
