// Who is away when: for the employees of one worksheet, how many are on vacation on each day of
// the production calendar. An employee counts once a day, however many of his periods cover it.
#pragma once

#include "calendar/effective_part.h"
#include "check/employee_periods.h"
#include "calendar/production_calendar.h"
#include "records/schedule.h"

#include <vector>

// The count for each day number 1..DayCount (element 0 is unused and 0) over the employees of the
// schedule whose rows name the worksheet `sheetIndex` (its place in the workbook). Only the
// computed periods of the planning year count, from their start to the day their count is
// reached, holidays inside included.
std::vector<int> awayPerDay(const Schedule &schedule, int sheetIndex, const ProductionCalendar &calendar);

// Adds one employee's days away, those of his computed periods, to a count per day as awayPerDay
// gives it; a day two of his periods share counts once.
void addDaysAway(std::vector<int> &perDay, const std::vector<EmployeePeriod> &periods);

// The same of an employee's parts as the year lives them: the days of the calendar's planning year
// each keeps him away (daysInYear), the overview's rule.
void addDaysAway(std::vector<int> &perDay, const std::vector<EffectivePart> &parts, const ProductionCalendar &calendar);

// A stretch of consecutive days on which more employees were away than allowed.
struct AwayRun {
    int firstDay = 0;
    int lastDay = 0;
    int largestCount = 0;
};

// The runs of days whose count exceeds `allowed`, in day order.
std::vector<AwayRun> runsAbove(const std::vector<int> &perDay, int allowed);
