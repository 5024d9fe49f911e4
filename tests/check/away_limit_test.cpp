#include "check/away_count.h"
#include "check/away_limit.h"
#include "check_fixture.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

TEST(AwayLimit, ReadsANumberOrAShareAndRefusesTheRest)
{
    const struct {
        const char *text;
        std::optional<AwayLimit> expected;
        QString readBack;
    } cases[] = {
        {"", AwayLimit(), ""},
        {"  ", AwayLimit(), ""},
        {"3", AwayLimit::employees(3), "3"},
        {" 0 ", AwayLimit::employees(0), "0"},
        {"25%", AwayLimit::percent(25), "25%"},
        {" 12,5 % ", AwayLimit::percent(12.5), "12.5%"},
        {"100%", AwayLimit::percent(100), "100%"},
        {"-1", std::nullopt, ""},
        {"2.5", std::nullopt, ""},
        {"101%", std::nullopt, ""},
        {"-5%", std::nullopt, ""},
        {"%", std::nullopt, ""},
        {"три", std::nullopt, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<AwayLimit> read = AwayLimit::parse(QString::fromUtf8(c.text));
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.expected);
            EXPECT_EQ(read->text(), c.readBack);
            EXPECT_EQ(AwayLimit::parse(read->text()), read);
        }
    }
}

TEST(AwayLimit, AShareAllowsItsWholePart)
{
    EXPECT_EQ(AwayLimit().allowed(10), -1);
    EXPECT_EQ(AwayLimit::employees(3).allowed(10), 3);
    EXPECT_EQ(AwayLimit::percent(30).allowed(10), 3);
    EXPECT_EQ(AwayLimit::percent(25).allowed(10), 2);
    EXPECT_EQ(AwayLimit::percent(100).allowed(7), 7);
    EXPECT_EQ(AwayLimit::percent(10).allowed(9), 0);
}

TEST(AwayPerDay, CountsEachNamedEmployeeOfTheWorksheetOnceADay)
{
    const QStringList records{
        header(1, QStringLiteral("Отдел")),
        // Two overlapping periods of one employee: 01.07-14.07 and 10.07-16.07.
        line({1, 5, QStringLiteral("А"), {{"14", "01.07.2013", ""}, {"7", "10.07.2013", ""}}}),
        // 01.05-30.05: the holidays inside lengthen the period and are days away too.
        line({1, 6, QStringLiteral("Б"), {{"28", "01.05.2013", ""}}}),
        // Not counted: a blank row, another worksheet, one without an end; of a vacation that began
        // the year before its days in this year (24.12.2012, 28 days past the holidays of 1 to 8
        // January: to 28.01.2013).
        line(nobody(1, 7, {{"28", "01.07.2013", ""}})),
        line({2, 5, QStringLiteral("В"), {{"28", "01.07.2013", ""}}}),
        line({1, 8, QStringLiteral("Г"), {{"28", "24.12.2012", ""}, {"400", "01.07.2013", ""}}}),
    };
    const ProductionCalendar &calendar = calendar2013();
    const std::vector<int> perDay = awayPerDay(RecordLine::scheduleOf(records), 1, calendar);
    ASSERT_EQ(perDay.size(), size_t(ProductionCalendar::DayCount + 1));
    std::vector<int> expected(perDay.size(), 0);
    for (QDate d(2013, 7, 1); d <= QDate(2013, 7, 16); d = d.addDays(1))
        expected[size_t(calendar.dayNumber(d))] = 1;
    // A vacation that starts on 1 May, a public holiday, keeps its employee away from its first day
    // that counts.
    for (QDate d(2013, 5, 2); d <= QDate(2013, 5, 30); d = d.addDays(1))
        expected[size_t(calendar.dayNumber(d))] = 1;
    for (QDate d(2013, 1, 1); d <= QDate(2013, 1, 28); d = d.addDays(1))
        expected[size_t(calendar.dayNumber(d))] = 1;
    EXPECT_EQ(perDay, expected);
}

TEST(AwayPerDay, RunsAboveALimitIncludeThoseOneDayLong)
{
    std::vector<int> perDay(ProductionCalendar::DayCount + 1, 0);
    perDay[1] = 3;
    perDay[2] = 2;
    perDay[3] = 4;
    perDay[5] = 3;
    perDay[ProductionCalendar::DayCount] = 3;
    const std::vector<AwayRun> runs = runsAbove(perDay, 2);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(std::tie(runs[0].firstDay, runs[0].lastDay, runs[0].largestCount), std::make_tuple(1, 1, 3));
    EXPECT_EQ(std::tie(runs[1].firstDay, runs[1].lastDay, runs[1].largestCount), std::make_tuple(3, 3, 4));
    EXPECT_EQ(std::tie(runs[2].firstDay, runs[2].lastDay), std::make_tuple(5, 5));
    EXPECT_EQ(std::tie(runs[3].firstDay, runs[3].lastDay),
              std::make_tuple(ProductionCalendar::DayCount, ProductionCalendar::DayCount));
    EXPECT_TRUE(runsAbove(perDay, 4).empty());
    perDay[4] = 3;
    const std::vector<AwayRun> joined = runsAbove(perDay, 2);
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_EQ(std::tie(joined[1].firstDay, joined[1].lastDay, joined[1].largestCount), std::make_tuple(3, 5, 4));
}

} // namespace
