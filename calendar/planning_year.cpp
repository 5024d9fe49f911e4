#include "calendar/planning_year.h"

#include <cstdlib>

int yearBeingPlanned(const QDate &today, const QList<int> &years)
{
    if (years.isEmpty())
        return 0;
    const int wanted = today.month() >= 10 ? today.year() + 1 : today.year();
    int nearest = years.first();
    for (int year : years)
        if (std::abs(year - wanted) < std::abs(nearest - wanted))
            nearest = year;
    return nearest;
}
