// A vacation part as the year lives it: planned (column 6), moved (columns 8 and 9), begun (column
// 7). It starts on its actual start when one is recorded, else on the expected start of its latest
// move, else on its planned start, and ends where its days counted from that start end (calendar
// days, a public holiday inside not counted). The checks, the overview, the notices and the T-7 all
// read a part through this, so they agree on its days.
#pragma once

#include "calendar/working_days.h"
#include "records/day_count.h"
#include "records/schedule_row.h"

#include <QDate>
#include <QString>
#include <vector>

struct EffectivePart {
    enum class Source { None, Planned, Moved, Actual };

    int number = 0;   // 1..5
    QString daysText; // column 5 as the row holds it
    DayCount dayCount;
    QString kind;
    QDate plannedStart;              // column 6; invalid when it gives no date
    QDate plannedEnd;                // as column 6 states it, else counted from plannedStart
    QDate expectedStart;             // column 9 when it is a date
    QDate actualStart;               // column 7 when it is a date
    bool expectedUnreadable = false; // column 9 or 7 holds a text that is no date: kept and shown,
    bool actualUnreadable = false;   // but no start

    Source source = Source::None;
    QDate start;    // the effective start; invalid for Source::None
    QDate firstDay; // the first day of it that counts (a start on a holiday counts later)
    QDate end;      // invalid when the days do not end within the calendar

    bool isMoved() const { return expectedStart.isValid(); }
    bool hasBegun() const { return actualStart.isValid(); }
    bool hasEnd() const { return end.isValid(); }
    bool startsOnHoliday() const { return firstDay.isValid() && firstDay != start; }

    // The start its notice announces: where the latest move put it, else where it was planned (an
    // actual start is a fact after the notice, not a new one).
    QDate announcedStart() const { return isMoved() ? expectedStart : plannedStart; }
    QDate announcedFirstDay; // the first day of it that counts

    // The year whose vacation this is: the year it was planned in (a part moved into the next year
    // is still of its own, art. 124), else the year it starts in; 0 when neither is a date.
    int year() const;
    // Moved into a year after its own.
    bool movedToNextYear() const { return isMoved() && year() != 0 && expectedStart.year() > year(); }
};

// Part `number` of a row read against the calendar; nothing throws.
EffectivePart effectivePart(const VacationPart &part, int number, const WorkingDays &days);
// The parts of a row that hold a vacation (VacationPart::isStated), in the row's order.
std::vector<EffectivePart> effectiveParts(const ScheduleRow &row, const WorkingDays &days);

// The days of `year` a part keeps its employee away: from its first day that counts to its end,
// the holidays inside included, cut to the year. The overview, the away limit and whatever else
// counts who is away when take them from here; empty for a part without an end.
struct YearDays {
    QDate first;
    QDate last;
    bool isEmpty() const { return !first.isValid(); }
    qint64 count() const { return isEmpty() ? 0 : first.daysTo(last) + 1; }
    bool contains(const QDate &day) const { return !isEmpty() && day >= first && day <= last; }
};
YearDays daysInYear(const EffectivePart &part, int year);

// Whether its days count toward the norms of `year` (the basic leave's 28 days, the additional
// kinds' minimums, the part of 14 days): a part of that year with a whole number of days, or one
// not dated yet, which the schedule of `year` holds. A vacation that began in the year before
// counts nothing toward this one's, whatever days of it run into it.
bool countsTowardYear(const EffectivePart &part, int year);
