/*
 * Records the day a vacation part really began, as text in its row. The checks go from the part to
 * its day count, then the start date, then the end it would reach in the given working days; the
 * first to fail throws a CoreError with a translated message. The row is written only after all
 * have passed, so a refused call leaves it unchanged.
 */
#include "calendar/actual_start.h"

#include "records/core_error.h"
#include "records/day_count.h"
#include "records/text_conversions.h"

#include <QCoreApplication>

void recordActualStart(ScheduleRow &row, int part, const QDate &start, const QDate &today, const WorkingDays &days)
{
    // The range test comes first, so part() is never asked for a number outside 1 to MaxParts.
    if (part < 1 || part > ScheduleRow::MaxParts || !row.part(part).isStated())
        throw CoreError(QCoreApplication::translate("PartMove", "Period %1 holds no vacation").arg(part));
    VacationPart &p = row.part(part);
    const DayCount count = DayCount::of(p.days);
    if (!count.isPositive())
        throw CoreError(QCoreApplication::translate("PartMove",
                                                    "The day count of period %1 (\"%2\") is no whole number of days "
                                                    "above zero")
                            .arg(QString::number(part), trimBlanks(p.days)));
    if (!start.isValid())
        throw CoreError(QCoreApplication::translate("PartMove", "The actual start is not a date"));
    // A start equal to today is accepted.
    if (start > today)
        throw CoreError(QCoreApplication::translate("PartMove",
                                                    "%1 is after today, %2: only a vacation that has begun is recorded "
                                                    "as begun")
                            .arg(formatDate(start), formatDate(today)));
    if (!days.periodEnd(start, count.days).isValid())
        throw CoreError(
            QCoreApplication::translate("PartMove", "From %1, %2 days do not end within the production calendar")
                .arg(formatDate(start), QString::number(count.days)));
    p.actualStart = formatDate(start);
}
