// The kind of any day the rules ask about: the planning year's calendar, the year before's where
// it has one, the weekday and the fixed holidays where neither does; and periods counted over them
// as the computation counts them.
#include "calendar/calendar_cache.h"
#include "calendar/period_computation.h"
#include "records/core_error.h"
#include "schedule_row_fixture.h"
#include "calendar_fixture.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkingDays, CountsAPeriodAsTheComputationDoes)
{
    // Every start of both calendars' 732 days and counts from one day to more than a year.
    for (const ProductionCalendar *calendar : {&calendar2013(), &builtInCalendar(2027)}) {
        const WorkingDays days(*calendar);
        auto marks = std::make_unique<PeriodMarkTable>();
        for (int start = 1; start <= ProductionCalendar::DayCount; ++start) {
            for (int count : {1, 3, 14, 28, 300, 400}) {
                const int end = scanPeriod(*calendar, start, count, *marks, 1);
                const QDate expected = end == 0 ? QDate() : calendar->dateOf(end);
                ASSERT_EQ(days.periodEnd(calendar->dateOf(start), count), expected)
                    << calendar->calendarYear << ": from " << formatDate(calendar->dateOf(start)).toStdString() << ", "
                    << count << " days";
            }
        }
    }
}

TEST(WorkingDays, PeriodsAtTheEdgesOfTheCalendar)
{
    const WorkingDays days2013(calendar2013());
    const WorkingDays days2027 = workingDaysOf(2027);
    const struct {
        const char *name;
        const WorkingDays &days;
        QDate start;
        int count;
        QDate end;
    } cases[] = {
        {"the May holidays lengthen it", days2013, day("01.05.2013"), 28, day("30.05.2013")},
        {"a start on the New Year holidays", days2027, day("01.01.2027"), 14, day("22.01.2027")},
        {"begun in the year before, over the New Year holidays", days2027, day("24.12.2026"), 28, day("28.01.2027")},
        {"begun in the year before without its calendar", days2013, day("24.12.2012"), 28, day("28.01.2013")},
        {"no day count", days2027, day("01.06.2027"), 0, QDate()},
        {"two years before", days2027, day("31.12.2025"), 3, QDate()},
        {"past the calendar's last day", days2027, day("30.12.2028"), 7, QDate()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.days.periodEnd(c.start, c.count), c.end);
    }
}

TEST(WorkingDays, TheLastWorkingDayAndTheFirstDayThatCounts)
{
    const WorkingDays days = workingDaysOf(2027);
    const struct {
        const char *name;
        QDate date;
        QDate lastWorked;
        QDate firstCounted;
    } cases[] = {
        {"a Monday", day("15.02.2027"), day("15.02.2027"), day("15.02.2027")},
        {"a Saturday", day("13.02.2027"), day("12.02.2027"), day("13.02.2027")},
        {"a Sunday", day("14.02.2027"), day("12.02.2027"), day("14.02.2027")},
        // 2027 works Saturday 20 February for Monday 22 February, the day before the holiday.
        {"23 February", day("23.02.2027"), day("20.02.2027"), day("24.02.2027")},
        {"the Saturday worked", day("20.02.2027"), day("20.02.2027"), day("20.02.2027")},
        // 31 December 2026 is a day off by the calendar of 2026, which the weekday alone would work.
        {"1 January", day("01.01.2027"), day("30.12.2026"), day("09.01.2027")},
        {"a Saturday of the year before", day("26.12.2026"), day("25.12.2026"), day("26.12.2026")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(days.lastWorkingDayOnOrBefore(c.date), c.lastWorked);
        EXPECT_EQ(days.firstCountedDay(c.date), c.firstCounted);
    }
}

TEST(WorkingDays, TheYearBeforeFromItsCalendarOrTheWeekday)
{
    // 2025 moved the day off of Saturday 4 January to Wednesday 31 December.
    const WorkingDays withCalendar = workingDaysOf(2026);
    const WorkingDays withoutIt(builtInCalendar(2026));
    EXPECT_TRUE(withCalendar.isDayOff(day("31.12.2025")));
    EXPECT_FALSE(withoutIt.isDayOff(day("31.12.2025")));
    EXPECT_TRUE(withoutIt.isHoliday(day("04.11.2025")));
    EXPECT_TRUE(withoutIt.isDayOff(day("28.12.2025")));

    const WorkingDays wrongYear(builtInCalendar(2026), &builtInCalendar(2024));
    EXPECT_FALSE(wrongYear.isDayOff(day("31.12.2025"))) << "a calendar of another year is not the year before's";

    CalendarCache cache;
    const CalendarDocuments documents;
    EXPECT_TRUE(WorkingDays::of(cache, documents, 2026).isDayOff(day("31.12.2025")));
    EXPECT_EQ(WorkingDays::of(cache, documents, 2014).lastWorkingDayOnOrBefore(day("17.12.2013")), day("17.12.2013"));
    EXPECT_THROW(WorkingDays::of(cache, documents, 2012), CoreError);
}

} // namespace
