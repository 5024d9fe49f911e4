#include "check/away_count.h"

#include "calendar/working_days.h"
#include "check/employee_periods.h"
#include "records/text_conversions.h"

#include <algorithm>

std::vector<int> awayPerDay(const Schedule &schedule, int sheetIndex, const ProductionCalendar &calendar)
{
    std::vector<int> perDay(ProductionCalendar::DayCount + 1, 0);
    const WorkingDays days(calendar);
    schedule.forEachRow([&](RowRef, const ScheduleRow &row) {
        int index = 0;
        if (row.holdsEmployee() && tryParseInteger(row.sheetIndex, index) && index == sheetIndex)
            addDaysAway(perDay, effectiveParts(row, days), calendar);
    });
    return perDay;
}

void addDaysAway(std::vector<int> &perDay, const std::vector<EmployeePeriod> &periods)
{
    std::vector<std::pair<int, int>> spans;
    for (const EmployeePeriod &period : periods)
        if (period.hasEnd())
            spans.emplace_back(period.firstDay, period.lastDay);
    std::sort(spans.begin(), spans.end());
    int counted = 0; // the last day already counted for this employee
    for (const auto &[first, last] : spans) {
        for (int day = std::max(first, counted + 1); day <= last && size_t(day) < perDay.size(); ++day)
            ++perDay[size_t(day)];
        counted = std::max(counted, last);
    }
}

void addDaysAway(std::vector<int> &perDay, const std::vector<EffectivePart> &parts, const ProductionCalendar &calendar)
{
    std::vector<std::pair<int, int>> spans;
    for (const EffectivePart &part : parts) {
        const YearDays away = daysInYear(part, calendar.calendarYear);
        if (!away.isEmpty())
            spans.emplace_back(calendar.dayNumber(away.first), calendar.dayNumber(away.last));
    }
    std::sort(spans.begin(), spans.end());
    int counted = 0; // the last day already counted for this employee
    for (const auto &[first, last] : spans) {
        for (int day = std::max({first, counted + 1, 1}); day <= last && size_t(day) < perDay.size(); ++day)
            ++perDay[size_t(day)];
        counted = std::max(counted, last);
    }
}

std::vector<AwayRun> runsAbove(const std::vector<int> &perDay, int allowed)
{
    std::vector<AwayRun> runs;
    bool inRun = false;
    for (size_t day = 1; day < perDay.size(); ++day) {
        if (perDay[day] > allowed) {
            if (!inRun)
                runs.push_back({int(day), int(day), 0});
            inRun = true;
            runs.back().lastDay = int(day);
            runs.back().largestCount = std::max(runs.back().largestCount, perDay[day]);
        } else {
            inRun = false;
        }
    }
    return runs;
}
