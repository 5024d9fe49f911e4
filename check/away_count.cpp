#include "away_count.h"

#include "employee_periods.h"
#include "record_fields.h"
#include "text_conversions.h"

#include <algorithm>

std::vector<int> awayPerDay(const QStringList &records, int sheetIndex, const ProductionCalendar &calendar)
{
    std::vector<int> perDay(ProductionCalendar::DayCount + 1, 0);
    std::vector<char> away(ProductionCalendar::DayCount + 1, 0);
    TSepRec rec;
    for (const QString &line : records) {
        SplitRec(line, RecordSeparator, rec);
        int index = 0;
        if (!isNamedEmployee(rec) || !TryStrToInt(rec.field(Field::SheetIndex), index) || index != sheetIndex)
            continue;
        std::fill(away.begin(), away.end(), 0);
        for (const EmployeePeriod &period : employeePeriods(rec, calendar))
            if (period.hasEnd())
                std::fill(away.begin() + period.firstDay, away.begin() + period.lastDay + 1, 1);
        for (int day = 1; day <= ProductionCalendar::DayCount; ++day)
            perDay[size_t(day)] += away[size_t(day)];
    }
    return perDay;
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
