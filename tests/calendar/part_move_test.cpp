// Moving a part and recording its start on a row: what each leaves in columns 5 to 9, the rest
// of a part moved in part, the move a second one replaces, and every refusal leaving the row as
// it was.
#include "calendar/actual_start.h"
#include "calendar/effective_part.h"
#include "calendar/part_move.h"
#include "records/core_error.h"
#include "schedule_row_fixture.h"
#include "support/qstring_printer.h"
#include "support/russian_translation.h"

#include <gtest/gtest.h>

namespace {

using Kind = TransferBasis::Kind;

// One basis for many moves; in column 8 it reads "Заявление работника № 5 от 01.03.2027", the text
// the tests below compare with.
const TransferBasis request{Kind::EmployeeRequest, QStringLiteral("5"), day("01.03.2027")};

// Returns a new row on each call, so a test can change its own and compare with a second call to
// see what was left alone.
ScheduleRow twoParts()
{
    return employeeRow({{"14", "01.06.2027-14.06.2027"}, {"14", "01.09.2027-14.09.2027", "Ненорм"}});
}

TEST(PartMove, AWholePartMovesItsStartAndKeepsItsPlannedDates)
{
    const WorkingDays days = workingDaysOf(2027);
    ScheduleRow row = twoParts();
    const PartMoveResult result = movePart(row, 2, {day("01.10.2027"), 0, request}, days);
    // 0 means that no part was split off, as every day moved. Part numbers start at 1, so it
    // cannot be mistaken for one.
    EXPECT_EQ(result.restPart, 0);
    EXPECT_FALSE(result.replaced.has_value());
    const VacationPart &moved = row.part(2);
    EXPECT_EQ(moved.days, "14");
    EXPECT_EQ(moved.period, "01.09.2027-14.09.2027");
    EXPECT_EQ(moved.transferBasis, "Заявление работника № 5 от 01.03.2027");
    EXPECT_EQ(moved.expectedStart, "01.10.2027");
    // The other part is compared as a whole, so a stray write to any of its compared columns would
    // show.
    EXPECT_EQ(row.part(1), twoParts().part(1));
    EXPECT_EQ(effectivePart(moved, 2, days).end, day("14.10.2027"));
}

// A row holds one move per part, so the second overwrites the first. The result is the only place
// where the first survives, and a caller that wants a record of it has to take it from there.
TEST(PartMove, ASecondMoveHandsBackTheFirst)
{
    const WorkingDays days = workingDaysOf(2027);
    ScheduleRow row = twoParts();
    movePart(row, 2, {day("01.10.2027"), 0, request}, days);
    const TransferBasis order{Kind::Order, QStringLiteral("12-к"), day("20.09.2027")};
    const PartMoveResult second = movePart(row, 2, {day("15.10.2027"), 0, order}, days);
    // ASSERT, because the lines below dereference the optional. What it holds includes the
    // employee's number and name, so it can be understood without the row.
    ASSERT_TRUE(second.replaced.has_value());
    EXPECT_EQ(second.replaced->part, 2);
    EXPECT_EQ(second.replaced->personnelNumber, "117");
    EXPECT_EQ(second.replaced->fullName, "Иванов И.И.");
    EXPECT_EQ(second.replaced->days, "14");
    EXPECT_EQ(second.replaced->movedTo, "01.10.2027");
    EXPECT_EQ(second.replaced->basis, "Заявление работника № 5 от 01.03.2027");
    EXPECT_EQ(row.part(2).expectedStart, "15.10.2027");
    EXPECT_EQ(row.part(2).transferBasis, "Приказ № 12-к от 20.09.2027");
    EXPECT_EQ(row.part(2).period, "01.09.2027-14.09.2027") << "the planned dates stay through every move";
}

TEST(PartMove, SomeOfTheDaysMoveAndTheRestStaysAPartOfItsOwn)
{
    const WorkingDays days = workingDaysOf(2027);
    ScheduleRow row = twoParts();
    // Five of the 14 days move away and 9 stay, which from 1 June end on the 9th. The moved days
    // keep the part's number; the days that stay get the new one.
    const PartMoveResult result = movePart(row, 1, {day("01.10.2027"), 5, request}, days);
    EXPECT_EQ(result.restPart, 3);
    EXPECT_EQ(row.part(1).days, "5");
    EXPECT_EQ(row.part(1).expectedStart, "01.10.2027");
    // The planned dates still span 14 days although the count is now 5: a move leaves them alone,
    // even when it splits the part.
    EXPECT_EQ(row.part(1).period, "01.06.2027-14.06.2027");
    const VacationPart &rest = row.part(3);
    EXPECT_EQ(rest.days, "9");
    EXPECT_EQ(rest.period, "01.06.2027-09.06.2027") << "the rest starts where the part was planned";
    EXPECT_EQ(rest.kind, "Основной");
    EXPECT_TRUE(rest.expectedStart.isEmpty() && rest.transferBasis.isEmpty());

    // A part moved before and then moved in part: the rest stays where the first move put it.
    const PartMoveResult again = movePart(row, 1, {day("20.10.2027"), 2, request}, days);
    EXPECT_EQ(again.restPart, 4);
    EXPECT_EQ(row.part(4).days, "3");
    // The three days stay moved, with the first move's start and the original planned dates,
    // because they were no longer at their planned place when the part was split.
    EXPECT_EQ(row.part(4).expectedStart, "01.10.2027");
    EXPECT_EQ(row.part(4).period, "01.06.2027-14.06.2027");
    EXPECT_EQ(row.part(1).days, "2");
    EXPECT_TRUE(again.replaced.has_value());
}

TEST(PartMove, IntoTheNextYearIsAllowedAndNamed)
{
    const WorkingDays days = workingDaysOf(2027);
    ScheduleRow row = twoParts();
    movePart(row, 2, {day("10.01.2028"), 0, request}, days);
    const EffectivePart moved = effectivePart(row.part(2), 2, days);
    EXPECT_TRUE(moved.movedToNextYear());
    // 10 to 23 January is 14 days: the start already lies after the New Year holidays, so none is
    // skipped.
    EXPECT_EQ(moved.end, day("23.01.2028"));
}

// Each case is built to break a single rule, and its exact message shows which rule refused it.
// The row must come out equal to what went in, so the checks have to be finished before anything
// is written.
TEST(PartMove, RefusalsLeaveTheRowAsItWas)
{
    const WorkingDays days = workingDaysOf(2027);
    // All five periods are in use, so days that stay behind have nowhere to go: moving 3 of 7
    // would leave 4 without a period.
    const ScheduleRow full = employeeRow(
        {{"7", "01.02.2027"}, {"7", "01.04.2027"}, {"7", "01.06.2027"}, {"7", "01.08.2027"}, {"7", "01.10.2027"}});
    ScheduleRow begun = twoParts();
    // An actual start is enough for the part to count as begun; no date is compared with today.
    begun.part(1).actualStart = QStringLiteral("01.06.2027");
    const ScheduleRow notANumber = employeeRow({{"14x", "01.06.2027"}});
    const ScheduleRow noStart = employeeRow({{"14", ""}});
    const struct {
        const char *name;
        ScheduleRow row;
        int part;
        PartMove move;
        const char *message;
    } cases[] = {
        {"no such part", twoParts(), 3, {day("01.10.2027"), 0, request}, "Period 3 holds no vacation"},
        {"a part out of range", twoParts(), 6, {day("01.10.2027"), 0, request}, "Period 6 holds no vacation"},
        {"a count that is no number",
         notANumber,
         1,
         {day("01.10.2027"), 0, request},
         "The day count of period 1 (\"14x\") is no whole number of days above zero"},
        {"no start", noStart, 1, {day("01.10.2027"), 0, request}, "Period 1 has no start to move it from"},
        {"begun",
         begun,
         1,
         {day("01.10.2027"), 0, request},
         "Period 1 began on 01.06.2027; a vacation that has begun is not moved"},
        {"no new start", twoParts(), 1, {QDate(), 0, request}, "The new start is not a date"},
        {"before the year",
         twoParts(),
         1,
         {day("31.12.2026"), 0, request},
         "31.12.2026 is before the year 2027: a vacation is moved within its year or into the next one"},
        {"where it starts already",
         twoParts(),
         1,
         {day("01.06.2027"), 0, request},
         "Period 1 already starts on 01.06.2027"},
        {"more days than it has",
         twoParts(),
         1,
         {day("01.10.2027"), 15, request},
         "Of the 14 days of period 1, 1 to 14 can be moved, not 15"},
        {"fewer than none",
         twoParts(),
         1,
         {day("01.10.2027"), -1, request},
         "Of the 14 days of period 1, 1 to 14 can be moved, not -1"},
        {"past the calendar",
         twoParts(),
         1,
         {day("25.12.2028"), 0, request},
         "From 25.12.2028, 14 days do not end within the production calendar"},
        {"a basis without its date",
         twoParts(),
         1,
         {day("01.10.2027"), 0, {Kind::Order, QStringLiteral("1"), QDate()}},
         "The basis of a move needs its date"},
        {"a number of two words",
         twoParts(),
         1,
         {day("01.10.2027"), 0, {Kind::Order, QStringLiteral("1 к"), day("01.03.2027")}},
         "The number of the basis, \"1 к\", is to be one word, such as 5 or 12-к"},
        {"some days of a full row",
         full,
         3,
         {day("01.12.2027"), 3, request},
         "All five periods of this employee are in use: the 4 days that stay have no period of their own; move all "
         "7 days or free a period first"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // movePart edits the row it is given, so it works on a copy and the case keeps the
        // original to compare with.
        ScheduleRow row = c.row;
        try {
            movePart(row, c.part, c.move, days);
            // Reached only if nothing was thrown. The failure is not fatal, so the comparison
            // below still runs and shows whether the row was changed.
            ADD_FAILURE() << "not refused";
        } catch (const CoreError &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(row, c.row);
    }
    ScheduleRow row = full;
    // The same full row and the same part as in the last case, but moving all the days leaves none
    // behind, so no free period is needed.
    EXPECT_NO_THROW(movePart(row, 3, {day("01.12.2027"), 0, request}, days)) << "a whole part needs no free one";
}

// The search looks after the given part first and goes to the places before it only when none is
// free there.
TEST(PartMove, TheFreePartForTheRest)
{
    ScheduleRow row = twoParts();
    EXPECT_EQ(freePartFor(row, 1), 3);
    row.part(4).kind = QStringLiteral("Стаж");
    row.part(3).expectedStart = QStringLiteral("01.10.2027");
    // Part 3 is taken by its expected start and part 4 by its kind, though neither has a day
    // count. Writing a rest into them would destroy those values.
    EXPECT_EQ(freePartFor(row, 2), 5) << "a part with only a kind or a column 9 is not free";
    ScheduleRow gap = employeeRow({{"14", "01.06.2027"}, {}, {"14", "01.09.2027"}});
    // Assigned anew so that no column holds a value, since a kind alone would be enough to make
    // the part taken.
    gap.part(2) = VacationPart{};
    // Filling 4 and 5 closes every place after part 3, which forces the search back to the gap at
    // 2.
    gap.part(4).kind = gap.part(5).kind = QStringLiteral("Стаж");
    EXPECT_EQ(freePartFor(gap, 3), 2) << "before the part when none after it is free";
}

// The same refusal as "Period 3 holds no vacation" above, with the translation in scope: the
// period number must be put into the translated sentence too.
TEST(PartMove, RefusalsInRussian)
{
    const RussianTranslation russian;
    ScheduleRow row = twoParts();
    try {
        movePart(row, 3, {day("01.10.2027"), 0, request}, workingDaysOf(2027));
        ADD_FAILURE() << "not refused";
    } catch (const CoreError &error) {
        EXPECT_EQ(error.message(), "В периоде 3 нет отпуска");
    }
}

TEST(ActualStart, RecordsTheDayAPartBegan)
{
    const WorkingDays days = workingDaysOf(2027);
    ScheduleRow row = twoParts();
    // The start and today are the same day, the latest start that is still accepted.
    recordActualStart(row, 2, day("03.09.2027"), day("03.09.2027"), days);
    EXPECT_EQ(row.part(2).actualStart, "03.09.2027");
    // The end is counted from the actual start and not from the planned one: 3 September + 13 days
    // is the 16th.
    EXPECT_EQ(effectivePart(row.part(2), 2, days).end, day("16.09.2027"));

    const struct {
        const char *name;
        int part;
        QDate start;
        const char *message;
    } refusals[] = {
        {"no such part", 4, day("01.09.2027"), "Period 4 holds no vacation"},
        {"not a date", 1, QDate(), "The actual start is not a date"},
        {"after today", 1, day("11.09.2027"),
         "11.09.2027 is after today, 10.09.2027: only a vacation that has begun is recorded as begun"},
    };
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.name);
        ScheduleRow unchanged = twoParts();
        try {
            // Today is fixed at 10 September, so the 11th is the nearest day that is refused as
            // lying ahead.
            recordActualStart(unchanged, c.part, c.start, day("10.09.2027"), days);
            ADD_FAILURE() << "not refused";
        } catch (const CoreError &error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(unchanged, twoParts());
    }
    // The start equals today, so the rule about later days is not what refuses it. Fourteen days
    // from 25.12.2028 do not end within the calendar, and a start without an end is not recorded.
    ScheduleRow late = employeeRow({{"14", "25.12.2028"}});
    EXPECT_THROW(recordActualStart(late, 1, day("25.12.2028"), day("25.12.2028"), days), CoreError);
}

} // namespace
