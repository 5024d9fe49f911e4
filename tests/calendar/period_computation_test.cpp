#include "calendar/calendar_fixture.h"
#include "records/core_error.h"
#include "app/kind_colour.h"
#include "calendar/period_computation.h"
#include "records/record_line.h"
#include "records/text_conversions.h"
#include "calendar/vacation_kinds.h"

#include <gtest/gtest.h>

namespace {

int markedDays(const PeriodMarkTable &marks, int period)
{
    int count = 0;
    for (int day = 0; day <= ProductionCalendar::DayCount; ++day)
        count += marks[day][period];
    return count;
}

// Computes period 1 of a fresh record from `start` for `days` and returns the period text, or
// "no end" when none is found.
QString periodFrom(const ProductionCalendar &calendar, const QString &start, const QString &days)
{
    PeriodComputation computation(calendar);
    computation.workingCopy = RecordLine::rowOf(employeeLine({{days, QString(), QString()}}));
    computation.currentPeriod = 1;
    if (!computation.startCurrentPeriodOn(parseDate(start)))
        return QStringLiteral("no end");
    return computation.workingCopy.part(1).period;
}

TEST(computePeriod, EndDatesOn2013Calendar)
{
    const struct {
        const char *start;
        const char *days;
        const char *period;
    } cases[] = {
        {"01.05.2013", "28", "01.05.2013-30.05.2013"},
        {"24.12.2013", "28", "24.12.2013-28.01.2014"},
        {"01.01.2013", "14", "01.01.2013-22.01.2013"},
        {"10.06.2013", "14", "10.06.2013-24.06.2013"},
        {"18.02.2013", "7", "18.02.2013-25.02.2013"},
        {"04.03.2013", "10", "04.03.2013-14.03.2013"},
        {"01.11.2013", "3", "01.11.2013-03.11.2013"},
        {"02.05.2013", "1", "02.05.2013-02.05.2013"},
        {"01.01.2013", "1", "01.01.2013-09.01.2013"},
        {"01.01.2013", "0", "01.01.2013-01.01.2013"},
        {"05.05.2013", "-4", "05.05.2013-05.05.2013"},
        {"01.05.2013", "400", "no end"},
        // The tables end on day 732 (02.01.2015): a period that would run past it has no end.
        {"20.12.2014", "14", "20.12.2014-02.01.2015"},
        {"20.12.2014", "15", "no end"},
        {"01.01.2015", "2", "01.01.2015-02.01.2015"},
        {"02.01.2015", "2", "no end"},
        {"03.01.2015", "1", "no end"},
        {"15.06.2015", "28", "no end"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.days);
        EXPECT_EQ(periodFrom(calendar2013(), QString::fromLatin1(c.start), QString::fromLatin1(c.days)),
                  QString::fromLatin1(c.period));
    }
}

TEST(computePeriod, HolidaysAreNotMarkedDaysOffAre)
{
    PeriodComputation computation(calendar2013());
    computation.workingCopy = RecordLine::rowOf(employeeLine({{"28", "", ""}}));
    ASSERT_TRUE(computation.startCurrentPeriodOn(QDate(2013, 5, 1)));
    const ProductionCalendar &calendar = calendar2013();
    EXPECT_EQ(markedDays(computation.marks, 1), 28);
    EXPECT_EQ(computation.marks[calendar.dayNumber(QDate(2013, 5, 1))][1], 0);
    EXPECT_EQ(computation.marks[calendar.dayNumber(QDate(2013, 5, 9))][1], 0);
    EXPECT_EQ(computation.marks[calendar.dayNumber(QDate(2013, 5, 2))][1], 1);
    EXPECT_EQ(computation.marks[calendar.dayNumber(QDate(2013, 5, 30))][1], 1);
    EXPECT_EQ(computation.marks[calendar.dayNumber(QDate(2013, 5, 31))][1], 0);
    EXPECT_EQ(computation.periodStartDay, 121);
    EXPECT_EQ(computation.periodEnd, QDate(2013, 5, 30));
}

TEST(computePeriod, RebuildsTheWorkingCopyAndShowsTheTotal)
{
    PeriodComputation computation(calendar2013());
    int notified = 0;
    computation.periodComputed = [&] {
        ++notified;
        // The window compares the working copy with the stored line here: it is already rebuilt.
        EXPECT_TRUE(RecordLine::lineOf(computation.workingCopy).contains(QStringLiteral("10.06.2013-17.06.2013")));
        EXPECT_EQ(computation.gridRowCount, 4);
    };
    computation.workingCopy =
        RecordLine::rowOf(employeeLine({{"28", "", ""}, {"14", "", ""}, {"7", "", ""}}, QStringLiteral("3")));
    computation.workingCopy.spare = QStringLiteral("spare");
    computation.currentPeriod = 3;
    ASSERT_TRUE(computation.startCurrentPeriodOn(QDate(2013, 6, 10)));

    const ScheduleRow &rec = computation.workingCopy;
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(rec.form(), LineForm::Fields24);
    EXPECT_TRUE(RecordLine::lineOf(computation.workingCopy).endsWith(QStringLiteral("~spare~")));
    EXPECT_EQ(RecordLine::rowOf(RecordLine::lineOf(rec)), rec) << "the line reads back as the row";
    EXPECT_EQ(rec.part(3).period, QStringLiteral("10.06.2013-17.06.2013"));
    EXPECT_EQ(rec.lineCount, QStringLiteral("3"));
    EXPECT_EQ(rec.part(1).kind, VacationKinds::main());
    EXPECT_EQ(rec.part(2).kind, VacationKinds::additional());
    EXPECT_TRUE(rec.part(3).kind.isEmpty());
    EXPECT_EQ(rec.mark, QStringLiteral("x"));
    EXPECT_EQ(computation.totalDays, 49);
    EXPECT_EQ(computation.gridRowCount, 4);

    computation.currentPeriod = 1;
    ASSERT_TRUE(computation.startCurrentPeriodOn(QDate(2013, 5, 1)));
    EXPECT_EQ(computation.workingCopy.lineCount, QStringLiteral("2")); // periods 1 and 2 write "2"
    EXPECT_EQ(computation.workingCopy.part(3).period, QStringLiteral("10.06.2013-17.06.2013"));
}

TEST(computePeriod, DefaultKindTwoOnlyWithDaysTwo)
{
    PeriodComputation computation(calendar2013());
    computation.workingCopy = RecordLine::rowOf(employeeLine({{"28", "", ""}, {"", "", ""}}));
    ASSERT_TRUE(computation.startCurrentPeriodOn(QDate(2013, 5, 1)));
    EXPECT_EQ(computation.workingCopy.part(1).kind, QStringLiteral("Основной"));
    EXPECT_TRUE(computation.workingCopy.part(2).kind.isEmpty());

    computation.workingCopy = RecordLine::rowOf(employeeLine({{"28", "", "Стаж"}, {"3", "", "Ненорм"}}));
    ASSERT_TRUE(computation.startCurrentPeriodOn(QDate(2013, 5, 1)));
    EXPECT_EQ(computation.workingCopy.part(1).kind, QStringLiteral("Стаж"));
    EXPECT_EQ(computation.workingCopy.part(2).kind, QStringLiteral("Ненорм"));
}

TEST(computePeriod, NoEndChangesNothingItsMarksIncluded)
{
    PeriodComputation computation(calendar2013());
    const QString line = employeeLine({{"400", "01.05.2013-30.05.2013", ""}});
    computation.workingCopy = RecordLine::rowOf(line);
    computation.marks[5][2] = 1;
    computation.marks[7][1] = 1;
    int notified = 0;
    computation.periodComputed = [&] { ++notified; };
    EXPECT_FALSE(computation.startCurrentPeriodOn(QDate(2013, 5, 1)));
    EXPECT_EQ(RecordLine::lineOf(computation.workingCopy), line);
    EXPECT_EQ(computation.workingCopy, RecordLine::rowOf(line));
    EXPECT_EQ(computation.totalDays, 0) << "as before any computation";
    EXPECT_EQ(computation.gridRowCount, 2);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(markedDays(computation.marks, 1), 1);
    EXPECT_EQ(computation.marks[7][1], 1);
    EXPECT_EQ(computation.marks[5][2], 1);
    EXPECT_EQ(computation.periodsWithoutEnd, std::vector<int>{1});
}

TEST(computePeriod, BadDayCountThrowsWithTheMarksAsTheyWere)
{
    for (const QString &days : {QString(), QStringLiteral("14 "), QStringLiteral("abc")}) {
        SCOPED_TRACE(days.toStdString());
        PeriodComputation computation(calendar2013());
        computation.workingCopy = RecordLine::rowOf(employeeLine({{days, "", ""}}));
        try {
            computation.startCurrentPeriodOn(QDate(2013, 5, 2));
            ADD_FAILURE() << "no error";
        } catch (const CoreError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(days));
        }
        EXPECT_EQ(markedDays(computation.marks, 1), 0);
        EXPECT_EQ(computation.workingCopy, RecordLine::rowOf(employeeLine({{days, "", ""}}))) << "nothing rewritten";
    }
}

TEST(computePeriod, BadCountOfAnotherPeriodStopsTheTotal)
{
    PeriodComputation computation(calendar2013());
    const QString line = employeeLine({{"28", "", ""}, {" ", "", ""}});
    computation.workingCopy = RecordLine::rowOf(line);
    EXPECT_THROW(computation.startCurrentPeriodOn(QDate(2013, 5, 1)), CoreError);
    EXPECT_EQ(computation.workingCopy, RecordLine::rowOf(line));
    EXPECT_EQ(computation.totalDays, 0) << "as before any computation";
}

TEST(computePeriod, RefusesWhatItCannotAddress)
{
    PeriodComputation computation(calendar2013());
    computation.workingCopy = RecordLine::rowOf(employeeLine({{"5", "", ""}}));
    EXPECT_FALSE(computation.startCurrentPeriodOn(QDate(2012, 12, 31)));
    EXPECT_EQ(computation.periodStart, QDate(2012, 12, 31));
    computation.currentPeriod = 0;
    EXPECT_FALSE(computation.startCurrentPeriodOn(QDate(2013, 5, 1)));
    computation.currentPeriod = 6;
    EXPECT_FALSE(computation.startCurrentPeriodOn(QDate(2013, 5, 1)));
    computation.currentPeriod = 1;
    computation.periodStartDay = 0;
    EXPECT_FALSE(computation.computePeriod());
    computation.periodStartDay = 733;
    EXPECT_FALSE(computation.computePeriod());
    for (int period = 0; period <= 5; ++period)
        EXPECT_EQ(markedDays(computation.marks, period), 0);
}

TEST(computeAllPeriods, ComputesEveryDatedPeriodInOrderAndRestoresCurPeriod)
{
    PeriodComputation computation(calendar2013());
    computation.workingCopy = RecordLine::rowOf(employeeLine({{"28", "01.05.2013-31.05.2013", ""},
                                                              {"14", "10.06.2013", ""},
                                                              {"", "01.07.2013-05.07.2013", ""},
                                                              {"3", "", ""},
                                                              {"7", "18.02.2013-01.01.2000", "Вредность"}}));
    computation.currentPeriod = 2;
    computation.marks[100][4] = 1;
    EXPECT_EQ(computation.computeAllPeriods(), 3);
    const ScheduleRow &rec = computation.workingCopy;
    EXPECT_EQ(computation.currentPeriod, 2);
    EXPECT_EQ(rec.part(1).period, QStringLiteral("01.05.2013-30.05.2013"));
    EXPECT_EQ(rec.part(2).period, QStringLiteral("10.06.2013-24.06.2013"));
    EXPECT_EQ(rec.part(3).period, QStringLiteral("01.07.2013-05.07.2013")); // no count: not computed
    EXPECT_EQ(rec.part(5).period, QStringLiteral("18.02.2013-25.02.2013"));
    EXPECT_EQ(rec.lineCount, QStringLiteral("4")); // four day counts, period 5 last
    EXPECT_EQ(markedDays(computation.marks, 4), 0);
    EXPECT_EQ(markedDays(computation.marks, 5), 7);
    EXPECT_EQ(computation.gridRowCount, 6) << "every period up to the last, period 5, is in view";
    EXPECT_EQ(computation.totalDays, 52);
}

TEST(computeAllPeriods, TwoPeriodsShowTheirTotal)
{
    PeriodComputation computation(calendar2013());
    computation.workingCopy = RecordLine::rowOf(employeeLine({{"28", "01.05.2013", ""}, {"14", "01.07.2013", ""}}));
    EXPECT_EQ(computation.computeAllPeriods(), 2);
    EXPECT_EQ(computation.totalDays, 42);
    EXPECT_EQ(computation.gridRowCount, 3);
}

TEST(computeAllPeriods, ARecordWithNothingToComputeShowsItsOwnCounts)
{
    PeriodComputation computation(calendar2013());
    computation.workingCopy =
        RecordLine::rowOf(employeeLine({{"28", "01.05.2013", ""}, {"14", "01.07.2013", ""}, {"7", "01.08.2013", ""}}));
    ASSERT_EQ(computation.computeAllPeriods(), 3);
    ASSERT_EQ(computation.gridRowCount, 4);

    int notified = 0;
    computation.periodComputed = [&] { ++notified; };
    const QString line = employeeLine({{"10", "15.12.2012-25.12.2012", ""}, {"x", "", ""}});
    computation.workingCopy = RecordLine::rowOf(line);
    EXPECT_EQ(computation.computeAllPeriods(), 0);
    EXPECT_EQ(computation.gridRowCount, 3);
    EXPECT_EQ(computation.totalDays, 10);
    EXPECT_EQ(RecordLine::lineOf(computation.workingCopy), line);
    EXPECT_EQ(notified, 0);
    for (int period = 1; period <= 5; ++period)
        EXPECT_EQ(markedDays(computation.marks, period), 0);

    computation.workingCopy = RecordLine::rowOf(employeeLine({}));
    computation.computeAllPeriods();
    EXPECT_EQ(computation.gridRowCount, 2);
    EXPECT_EQ(computation.totalDays, 0);
}

TEST(computeAllPeriods, NamesThePeriodsThatFindNoEndAndLeavesThemUnmarked)
{
    PeriodComputation computation(calendar2013());
    computation.workingCopy = RecordLine::rowOf(
        employeeLine({{"28", "01.05.2013", ""}, {"400", "01.07.2013-05.07.2013", ""}, {"15", "20.12.2014", ""}}));
    EXPECT_EQ(computation.computeAllPeriods(), 1);
    EXPECT_EQ(computation.periodsWithoutEnd, (std::vector<int>{2, 3}));
    EXPECT_EQ(markedDays(computation.marks, 1), 28);
    EXPECT_EQ(markedDays(computation.marks, 2), 0);
    EXPECT_EQ(markedDays(computation.marks, 3), 0);

    computation.workingCopy = RecordLine::rowOf(employeeLine({{"28", "01.05.2013", ""}}));
    EXPECT_EQ(computation.computeAllPeriods(), 1);
    EXPECT_TRUE(computation.periodsWithoutEnd.empty());
}

TEST(PeriodComputation, CountFindsNoEndOnlyForADatedPeriodAndAWholeNumber)
{
    PeriodComputation computation(calendar2013());
    computation.workingCopy =
        RecordLine::rowOf(employeeLine({{"", "01.07.2013", ""}, {"", "15.12.2012", ""}, {"", "", ""}}));
    struct Case {
        const char *name;
        int period;
        const char *count;
        bool noEnd;
    } cases[] = {
        {"reachable", 1, "28", false},    {"too many days", 1, "400", true},
        {"not a number", 1, "4x", false}, {"start before the calendar", 2, "400", false},
        {"no start", 3, "400", false},    {"no such period", 6, "400", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(computation.countFindsNoEnd(c.period, QString::fromLatin1(c.count)), c.noEnd);
    }
}

TEST(computeAllPeriods, BadStartDateStopsAtThatPeriod)
{
    PeriodComputation computation(calendar2013());
    computation.workingCopy = RecordLine::rowOf(
        employeeLine({{"28", "01.05.2013", ""}, {"14", "31.06.2013-14.07.2013", ""}, {"7", "01.08.2013", ""}}));
    computation.currentPeriod = 1;
    try {
        computation.computeAllPeriods();
        FAIL() << "no error";
    } catch (const CoreError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'31.06.2013' is not a valid date"));
    }
    EXPECT_EQ(computation.currentPeriod, 2);
    EXPECT_EQ(computation.workingCopy.part(1).period, QStringLiteral("01.05.2013-30.05.2013"));
    EXPECT_EQ(computation.workingCopy.part(3).period, QStringLiteral("01.08.2013"));
}

TEST(GridRowCount, EveryPeriodUpToTheLastThatHoldsSomethingIsARow)
{
    const struct {
        const char *name;
        QList<PeriodFields> periods;
        int minimum;
        int rows;
    } cases[] = {
        {"no periods", {}, 0, 2},
        {"one", {{"14", "", ""}}, 0, 2},
        {"two", {{"14", "", ""}, {"7", "", ""}}, 0, 3},
        {"a gap before the last", {{"14", "", ""}, {"", "", ""}, {"7", "", ""}}, 0, 4},
        {"a date without a count", {{"14", "", ""}, {"", "01.07.2013-05.07.2013", ""}}, 0, 3},
        {"a kind alone is no period", {{"14", "", ""}, {"", "", "Дополн"}}, 0, 2},
        {"rows the user added", {{"14", "", ""}}, 4, 4},
        {"never more than five periods",
         {{"1", "", ""}, {"1", "", ""}, {"1", "", ""}, {"1", "", ""}, {"1", "", ""}},
         9,
         6},
    };
    for (const auto &c : cases)
        EXPECT_EQ(gridRowsOf(RecordLine::rowOf(employeeLine(c.periods)), c.minimum), c.rows) << c.name;
}

TEST(markStatedPeriods, MarksTheDatesAsWrittenAndComputesNothing)
{
    PeriodComputation computation(calendar2013());
    // 18.02 for 7 days ends on 25.02 (23.02 is a holiday); the line says 24.02.
    const QString line = employeeLine(
        {{"7", "18.02.2013-24.02.2013", "Основной"}, {"3", "10.06.2013", ""}, {"5", "15.12.2012-19.12.2012", ""}});
    computation.workingCopy = RecordLine::rowOf(line);
    computation.marks[300][2] = 1;
    computation.markStatedPeriods();
    EXPECT_EQ(RecordLine::lineOf(computation.workingCopy), line);
    EXPECT_EQ(computation.workingCopy.part(1).period, QStringLiteral("18.02.2013-24.02.2013"));
    const ProductionCalendar &days = computation.calendar();
    EXPECT_EQ(computation.marks[std::size_t(days.dayNumber(QDate(2013, 2, 24)))][1], 1);
    EXPECT_EQ(computation.marks[std::size_t(days.dayNumber(QDate(2013, 2, 23)))][1], 0) << "a holiday";
    EXPECT_EQ(computation.marks[std::size_t(days.dayNumber(QDate(2013, 2, 25)))][1], 0);
    EXPECT_EQ(markedDays(computation.marks, 1), 6);
    EXPECT_EQ(markedDays(computation.marks, 2), 0) << "no end written";
    EXPECT_EQ(markedDays(computation.marks, 3), 0) << "before the planning year";
    EXPECT_EQ(computation.gridRowCount, 4);
    EXPECT_EQ(computation.totalDays, 15);
}

} // namespace
