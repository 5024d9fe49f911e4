// The computation of the open card's vacation periods: the end date of a period from its start
// and day count against the production calendar, the marks of the counted days, the rebuilt
// working copy, the entitlement grid's size and the total of days. No widget lives here; the
// card (EmployeeCard) drives it, and the window hears about each finished period through
// periodComputed.
#pragma once

#include "calendar/production_calendar.h"
#include "records/schedule_row.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <vector>

using PeriodMarkTable = std::array<std::array<int, 6>, ProductionCalendar::DayCount + 1>;

// The counting rule shared by the card and recalculate-all: from day number startDay, every day
// that is not a public holiday is marked in column `period` and counted, until `dayCountText` (read
// as a whole number on the first day examined, so a bad text throws there, after that day's mark)
// is reached. At most 367 days are examined and never one past day 732. Returns the day number of
// the end, or 0 when none is found; a start outside 1..732 examines nothing and returns 0.
int scanPeriod(const ProductionCalendar &calendar, int startDay, const QString &dayCountText, PeriodMarkTable &marks,
               int period);
// The same with the day count already read.
int scanPeriod(const ProductionCalendar &calendar, int startDay, int dayCount, PeriodMarkTable &marks, int period);

class PeriodComputation {
public:
    explicit PeriodComputation(const ProductionCalendar &calendar) : m_calendar(&calendar) {}

    // Computes period currentPeriod of workingCopy from periodStart/periodStartDay. Returns false, changing
    // nothing (its marks included) and adding currentPeriod to periodsWithoutEnd, when the count cannot
    // be reached within the calendar: 367 days do not reach it, or the scan would pass day 732 (a
    // start late in the year after the planning year). Also false, touching nothing, when currentPeriod
    // is not 1..5. A day count that is not a whole number throws "'%s' is not a valid integer
    // value", the marks as they were; so does any other non-empty day count of the record when the
    // total is worked out.
    bool computePeriod();

    // Clears the marks and computes every period that has a day count and a start on or after
    // calendarStart, in order; currentPeriod is given back afterwards. Returns how many were computed.
    // When none was computed, the grid size and total are those of workingCopy's own day counts
    // (showOwnDayCounts), so a card never shows the previous employee's; periodComputed is not
    // called then. A start that is not a date throws "'%s' is not a valid date" and leaves currentPeriod
    // at the failing period.
    int computeAllPeriods();

    // gridRowCount := gridRowsOf(workingCopy, minimumGridRows), totalDays := the sum of the day
    // counts that read as whole numbers (the others count as 0, nothing throws). What computePeriod
    // would show, for a record none of whose periods can be computed.
    void showOwnDayCounts();

    // Marks the periods as the record states them, without computing anything: every day from a
    // period's start to its stated end that is not a public holiday, for each period with a day
    // count and two dates on or after calendarStart. The card shows a stored line this way when the user
    // has declined what the computation makes of it. The grid size and total follow the record.
    void markStatedPeriods();

    // The start of period k as computeAllPeriods would compute it: a date on or after calendarStart in the
    // first 10 characters of the period field; an invalid date otherwise.
    QDate computedStart(int k) const;

    // True when period k has such a start and dayCount, a whole number, cannot be counted off from
    // it within the calendar: the card refuses such a count before it applies it.
    bool countFindsNoEnd(int k, const QString &dayCount) const;

    // Makes a clicked or chosen day the start of currentPeriod and computes it; false when the day
    // lies before calendarStart (then only periodStart changes) or no end is found within the calendar.
    bool startCurrentPeriodOn(const QDate &day);

    // The window rebuilds its calendar in place (another planning year); the marks then describe
    // the previous build until the next computeAllPeriods.
    const ProductionCalendar &calendar() const { return *m_calendar; }

    ScheduleRow workingCopy; // the open employee's row as edited, before it is committed
    int currentPeriod = 1;
    QDate periodStart;
    int periodStartDay = 0;
    QDate periodEnd;
    int totalDays = 0;
    PeriodMarkTable marks{};
    int gridRowCount = 2; // entitlementGrid's rows: the title row plus one per period
    // Rows the user added stay until the card is opened again, even while they are empty.
    int minimumGridRows = 0;
    // The periods that found no end in the last computeAllPeriods and the CalkPeriods since.
    std::vector<int> periodsWithoutEnd;

    std::function<void()> periodComputed; // the window applies its control-state rules here

private:
    const ProductionCalendar *m_calendar;
};

// The entitlement grid's rows for a record: the title row and every period up to the last one
// that holds a day count or a date, so that no period the record holds is out of view (an empty
// period before it shows as an empty row); at least one period row, never fewer than `minimum`,
// at most five.
int gridRowsOf(const ScheduleRow &row, int minimum = 0);

// Start and end as the period field holds them: "dd.mm.yyyy-dd.mm.yyyy".
QString periodText(const QDate &start, const QDate &end);
