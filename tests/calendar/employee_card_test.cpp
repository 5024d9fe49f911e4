// The card's editing rules, without a window: what Delete and Insert do to the periods and the
// line count, which typed counts and starts the card takes, and what a save would store.
#include "calendar/calendar_fixture.h"
#include "calendar/employee_card.h"
#include "schedule_row_fixture.h"
#include "records/core_error.h"
#include "records/record_line.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

using CountEdit = EmployeeCard::CountEdit;
using Start = EmployeeCard::Start;

// Goes through the text of a record line instead of filling a ScheduleRow directly, so the card
// gets rows as reading a line produces them.
ScheduleRow rowOf(const QList<PeriodFields> &periods, const QString &lineCount = QStringLiteral("2"))
{
    return RecordLine::rowOf(employeeLine(periods, lineCount));
}

// The periods of a row as "days/kind" each, "-" for an empty one.
QString periodsOf(const ScheduleRow &row)
{
    // The dates are left out on purpose, because the card may compute them again; count and kind
    // are enough to tell which period ended up where. A period with only a kind shows as "/" and
    // the kind, not as empty.
    QStringList shown;
    for (const VacationPart &part : row.parts)
        shown << (part.days.isEmpty() && part.kind.isEmpty() ? QStringLiteral("-") : part.days + u'/' + part.kind);
    return shown.join(u' ');
}

// Five periods without dates: nothing is computed, so what a deletion writes stays.
const QList<PeriodFields> FiveUndated{
    {"11", "", "А"}, {"12", "", "Б"}, {"13", "", "В"}, {"14", "", "Г"}, {"15", "", "Д"}};

// Five dated periods of the planning year: the card computes them again after a deletion.
const QList<PeriodFields> FiveDated{{"11", "01.02.2013", "А"},
                                    {"12", "01.04.2013", "Б"},
                                    {"13", "01.06.2013", "В"},
                                    {"14", "01.08.2013", "Г"},
                                    {"15", "01.10.2013", "Д"}};

// Runs each deletion twice, on undated and on dated periods, because computing the dated ones
// afterwards overwrites the line count that the deletion wrote.
TEST(EmployeeCard, DeleteMovesTheLaterPeriodsUpAtEveryPosition)
{
    const struct {
        int deleted;
        const char *left;
        // In these cases it is the number of periods before the deleted one, but at least 2:
        // deleting period 5 writes 4, deleting period 4 writes 3, and deleting 1, 2 or 3 writes 2.
        // It is not the number of periods left, which is 4 each time.
        const char *lineCount;         // what the deletion writes, no period being computed after it
        const char *computedLineCount; // what the computation of the dated periods left writes over it
    } cases[] = {
        {1, "12/Б 13/В 14/Г 15/Д -", "2", "4"}, {2, "11/А 13/В 14/Г 15/Д -", "2", "4"},
        {3, "11/А 12/Б 14/Г 15/Д -", "2", "4"}, {4, "11/А 12/Б 13/В 15/Д -", "3", "4"},
        {5, "11/А 12/Б 13/В 14/Г -", "4", "4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "period " << c.deleted);
        EmployeeCard card(calendar2013());
        card.open(rowOf(FiveUndated));
        // The grid has one row more than the periods it shows, so five periods give 6 and the four
        // left after a deletion give 5.
        ASSERT_EQ(card.gridRowCount(), 6);
        ASSERT_TRUE(card.deletePeriodRow(c.deleted));
        EXPECT_EQ(periodsOf(card.row()), QString::fromUtf8(c.left));
        EXPECT_EQ(card.row().lineCount, QString::fromLatin1(c.lineCount));
        EXPECT_EQ(card.working().lineCount, QString::fromLatin1(c.lineCount)) << "a save stores it";
        EXPECT_EQ(card.gridRowCount(), 5);
        EXPECT_TRUE(card.changed());

        EmployeeCard dated(calendar2013());
        dated.open(rowOf(FiveDated));
        ASSERT_TRUE(dated.deletePeriodRow(c.deleted));
        EXPECT_EQ(periodsOf(dated.row()), QString::fromUtf8(c.left));
        EXPECT_EQ(dated.row().lineCount, QString::fromLatin1(c.computedLineCount));
        // The periods moved up keep their dates, computed again from their starts.
        EXPECT_TRUE(dated.row().part(4).period.startsWith(c.deleted == 5 ? u"01.08.2013" : u"01.10.2013"));
        // The place that the shift vacates must be cleared, or the last period would appear twice.
        EXPECT_TRUE(dated.row().part(5).period.isEmpty());
    }
}

// The deleted period is the current one and also the last, so the current period has to step back
// to one that still exists.
TEST(EmployeeCard, DeletingPeriodThreeOfThreeWritesTheLineCountOfTheTwoBeforeIt)
{
    EmployeeCard card(calendar2013());
    card.open(rowOf({{"28", "01.05.2013", ""}, {"14", "", ""}, {"7", "", "Стаж"}}, QStringLiteral("3")));
    ASSERT_EQ(card.gridRowCount(), 4);
    card.makeCurrent(3);
    ASSERT_TRUE(card.deletePeriodRow(3));
    EXPECT_EQ(card.row().lineCount, QStringLiteral("2"));
    EXPECT_EQ(card.gridRowCount(), 3);
    EXPECT_EQ(card.currentPeriod(), 2) << "the current period stays on the grid";
    // 28 + 14 = 42: the 7 days of the deleted period are gone from the total, while the undated
    // period 2 still counts.
    EXPECT_EQ(card.totalDays(), 42);
}

// The numbers tried are 0 and 6, outside the five periods, and 1, the only period there is. A
// refusal must return false and also leave the card unchanged, so that it does not ask for a save.
TEST(EmployeeCard, DeleteRefusesRowOneOfASinglePeriodAndWhatIsNoPeriod)
{
    EmployeeCard card(calendar2013());
    card.open(rowOf({{"28", "01.05.2013-30.05.2013", "Основной"}}));
    EXPECT_FALSE(card.canDeletePeriodRow());
    for (int k : {0, 1, 6}) {
        EXPECT_FALSE(card.deletePeriodRow(k)) << k;
        EXPECT_FALSE(card.changed()) << k;
    }
}

// Follows the two rows the card holds: working(), which a save would store, and row(), which is
// shown. Adding a period writes its line count to the first only, and the two part until a later
// edit brings them together.
TEST(EmployeeCard, InsertGrowsTheGridUpToFivePeriodsAndASaveStoresItsLineCount)
{
    EmployeeCard full(calendar2013());
    // The periods have no dates, so opening computes nothing and changed() can only come from the
    // refused insertion.
    full.open(rowOf(FiveUndated));
    EXPECT_FALSE(full.canAddPeriodRow());
    EXPECT_FALSE(full.addPeriodRow());
    EXPECT_EQ(full.gridRowCount(), 6);
    EXPECT_FALSE(full.changed());

    EmployeeCard card(calendar2013());
    // The dates already agree with the computation: 2 to 30 May is 29 days, less the holiday on
    // the 9th, which makes 28. Other dates would be corrected on opening and the card would start
    // out changed.
    card.open(rowOf({{"28", "01.05.2013-30.05.2013", "Основной"}}));
    ASSERT_FALSE(card.changed());
    // Four additions take the card from one period to five, so the grid goes from 2 rows to 6 and
    // the working line count from 2 to 5.
    for (int rows = 3; rows <= 6; ++rows) {
        ASSERT_TRUE(card.addPeriodRow());
        EXPECT_EQ(card.gridRowCount(), rows);
        EXPECT_EQ(card.working().lineCount, QString::number(rows - 1)) << "the periods with the added row";
        EXPECT_EQ(card.row().lineCount, QStringLiteral("2")) << "the row shown keeps its own";
    }
    EXPECT_FALSE(card.addPeriodRow()) << "full";
    EXPECT_TRUE(card.changed());
    EXPECT_EQ(card.working().form(), LineForm::Fields24);

    // A kind refused (the added row has no count) shows the working copy, the added count with it.
    EXPECT_FALSE(card.setKind(2, 0));
    EXPECT_EQ(card.row().lineCount, QStringLiteral("5"));
    // Any other edit writes the working copy from the row shown: the added rows stay on the grid.
    EXPECT_EQ(card.setDayCount(3, QStringLiteral("7")), CountEdit::Applied);
    // Six rows show that the edit of period 3 did not shrink the grid to the periods that have a
    // count.
    EXPECT_EQ(card.gridRowCount(), 6);
    EXPECT_EQ(card.row().part(3).days, QStringLiteral("7"));
}

// Pins both which typed text is taken and which refusal each other text gets. "-5" is refused as
// below one, so its sign is read, while " 5" with a blank before it is no number at all.
TEST(EmployeeCard, TypedCountsTakeDigitsOnlyOfOneDayOrMoreThatTheCalendarHolds)
{
    const struct {
        const char *name;
        const char *typed;
        // Too large a number and a count that runs past the calendar share NoEnd: 99999999999 does
        // not fit a 32-bit integer, and 400 does but finds no last day. Empty text is Ignored, not
        // an error.
        CountEdit result;
        const char *days; // period 1's count afterwards
    } cases[] = {
        {"a count", "14", CountEdit::Applied, "14"},
        {"letters", "1x", CountEdit::NotANumber, "28"},
        {"a word", "abc", CountEdit::NotANumber, "28"},
        {"a blank before it", " 5", CountEdit::NotANumber, "28"},
        {"no days", "0", CountEdit::BelowOne, "28"},
        {"noughts", "000", CountEdit::BelowOne, "28"},
        {"fewer than none", "-5", CountEdit::BelowOne, "28"},
        {"more than the calendar holds", "400", CountEdit::NoEnd, "28"},
        {"more than a whole number holds", "99999999999", CountEdit::NoEnd, "28"},
        {"nothing", "", CountEdit::Ignored, "28"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new card for every case, so that what one case applies cannot be what the next falls
        // back to.
        EmployeeCard card(calendar2013());
        card.open(rowOf({{"28", "01.05.2013-30.05.2013", "Основной"}}));
        // Opening the editor marks the state that a refused count returns to, so it has to come
        // before setDayCount.
        card.beginCountEdit(1);
        EXPECT_EQ(card.setDayCount(1, QString::fromLatin1(c.typed)), c.result);
        EXPECT_EQ(card.row().part(1).days, QString::fromLatin1(c.days));
        EXPECT_EQ(card.changed(), c.result == CountEdit::Applied);
    }

    // A count without a start has no end to find: it is taken.
    EmployeeCard undated(calendar2013());
    // The same 400 that is refused above is accepted here, because without a start there is no
    // last day to look for in the calendar.
    undated.open(rowOf({{"28", "", ""}}));
    EXPECT_EQ(undated.setDayCount(1, QStringLiteral("400")), CountEdit::Applied);
    EXPECT_EQ(undated.totalDays(), 400);
}

// Text is applied as it is typed, so a refusal cannot simply keep the last accepted count: that
// would leave a half-typed number behind. The period goes back to what it was at beginCountEdit.
TEST(EmployeeCard, ARefusedCountPutsThePeriodBackToWhereTheEditorOpened)
{
    EmployeeCard card(calendar2013());
    card.open(rowOf({{"28", "01.05.2013-30.05.2013", "Основной"}}));
    card.beginCountEdit(1);
    // Each keystroke applies the text typed so far: 4, 40, then 400, which the calendar cannot hold.
    EXPECT_EQ(card.setDayCount(1, QStringLiteral("4")), CountEdit::Applied);
    // Four days from 1 May are 2, 3, 4 and 5 May. The period text keeps the chosen start, although
    // the holiday itself uses up no day.
    EXPECT_EQ(card.row().part(1).period, QStringLiteral("01.05.2013-05.05.2013")) << "1 May is a holiday";
    EXPECT_EQ(card.setDayCount(1, QStringLiteral("40")), CountEdit::Applied);
    EXPECT_EQ(card.setDayCount(1, QStringLiteral("400")), CountEdit::NoEnd);
    // Back to 28, not to the 40 accepted one keystroke earlier; the dates, the total and changed()
    // go back with it.
    EXPECT_EQ(card.row().part(1).days, QStringLiteral("28"));
    EXPECT_EQ(card.row().part(1).period, QStringLiteral("01.05.2013-30.05.2013"));
    EXPECT_FALSE(card.changed());
    EXPECT_EQ(card.totalDays(), 28);

    // Without an editor opened on that period a refusal changes nothing.
    EXPECT_EQ(card.setDayCount(1, QStringLiteral("4")), CountEdit::Applied);
    // Ending the edit drops the state to return to. The 0 refused next therefore leaves the 4 in
    // place instead of bringing back 28.
    card.endCountEdit();
    EXPECT_EQ(card.setDayCount(1, QStringLiteral("0")), CountEdit::BelowOne);
    EXPECT_EQ(card.row().part(1).days, QStringLiteral("4"));
}

// A start is written only if the count is usable and the last day lies in the calendar; each
// refusal leaves the dates empty. Blanks count as no count at all, while "1x" is a count that is
// no number.
TEST(EmployeeCard, AStartIsTakenByAPeriodWithACountThatEndsWithinTheCalendar)
{
    const struct {
        const char *name;
        PeriodFields period;
        QDate day;
        Start result;
        // In the case that succeeds, 10 to 24 June is 15 days, and the holiday on 12 June is not
        // counted, which leaves the 14 asked for.
        const char *dates;
    } cases[] = {
        {"a count", {"14", "", ""}, QDate(2013, 6, 10), Start::Started, "10.06.2013-24.06.2013"},
        {"no count", {"", "", ""}, QDate(2013, 6, 10), Start::NoDayCount, ""},
        {"a count of blanks", {"  ", "", ""}, QDate(2013, 6, 10), Start::NoDayCount, ""},
        {"a count of letters", {"1x", "", ""}, QDate(2013, 6, 10), Start::DayCountNotNumber, ""},
        {"before the calendar", {"14", "", ""}, QDate(2012, 12, 31), Start::BeforeCalendar, ""},
        {"more days than the calendar has left", {"400", "", ""}, QDate(2013, 6, 10), Start::NoEnd, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EmployeeCard card(calendar2013());
        card.open(rowOf({c.period}));
        // No period number is passed: the call works on the current period, which is the first one
        // after opening.
        EXPECT_EQ(card.startPeriodOn(c.day), c.result);
        EXPECT_EQ(card.row().part(1).period, QString::fromLatin1(c.dates));
        // The card lists a period as without end only when the calendar ran out, not for the other
        // refusals, where no end was looked for.
        EXPECT_EQ(card.periodsWithoutEnd().empty(), c.result != Start::NoEnd);
    }
}

// Separates text that is no date, a date the calendar does not hold, and text that asks for
// nothing new. Only the last start typed is taken, and until then the card has to stay unchanged.
TEST(EmployeeCard, ATypedStartIsADateOfTheCalendarOrSaysWhyNot)
{
    EmployeeCard card(calendar2013());
    card.open(rowOf({{"28", "01.05.2013-30.05.2013", "Основной"}, {"14", "", "Дополн"}}));
    ASSERT_FALSE(card.changed());
    QDate day;
    QString reason;
    // The reason is filled for text that is no date, and it quotes the text as typed. Both output
    // pointers are optional, as the shorter calls below show.
    EXPECT_EQ(card.typeStart(2, QStringLiteral("31.02.2013"), &day, &reason), Start::NotADate);
    EXPECT_EQ(reason, QStringLiteral("'31.02.2013' is not a valid date"));
    EXPECT_EQ(card.currentPeriod(), 2) << "the row typed in is the period";
    EXPECT_EQ(card.typeStart(2, QStringLiteral("15.03.2015"), &day), Start::OutsideCalendar);
    // The day is handed back even though it is refused, so the caller can name it.
    EXPECT_EQ(day, QDate(2015, 3, 15));
    // The blanks around the text are ignored, and the start already shown is not applied again, so
    // merely leaving the editor does not mark the card as changed.
    EXPECT_EQ(card.typeStart(1, QStringLiteral(" 01.05.2013 ")), Start::Unchanged) << "the start it shows";
    EXPECT_EQ(card.typeStart(1, QString()), Start::Unchanged);
    EXPECT_EQ(card.typeStart(6, QStringLiteral("01.07.2013")), Start::Unchanged) << "no such period";
    EXPECT_FALSE(card.changed());
    // Day and month may be typed without a leading nought; the stored text has two digits for
    // each. Fourteen days from 1 July end on the 14th, with no holiday between.
    EXPECT_EQ(card.typeStart(2, QStringLiteral("1.7.2013"), &day), Start::Started);
    EXPECT_EQ(card.row().part(2).period, QStringLiteral("01.07.2013-14.07.2013"));
    EXPECT_EQ(card.row().lineCount, QStringLiteral("2"));
    EXPECT_TRUE(card.changed());
}

TEST(EmployeeCard, KindsGoToPeriodsWithACountAndCancelShowsTheStoredRow)
{
    EmployeeCard card(calendar2013());
    // The dates lie in 2012 while the calendar is that of 2013, so opening leaves them alone and
    // any later change comes from setKind.
    const ScheduleRow stored = rowOf({{"10", "15.12.2012-25.12.2012", ""}, {"", "", ""}});
    EXPECT_TRUE(card.open(stored).isEmpty());
    EXPECT_FALSE(card.changed()) << "nothing of the planning year to compute";
    // Period 2 has no day count, so it takes no kind. The same kind index 2 is accepted for period
    // 1 on the next line.
    EXPECT_FALSE(card.setKind(2, 2));
    EXPECT_TRUE(card.setKind(1, 2));
    EXPECT_EQ(card.row().part(1).kind, QStringLiteral("Вредность"));
    EXPECT_TRUE(card.changed());
    EXPECT_EQ(card.working().form(), LineForm::Fields24);

    // A stored row that the computation alone would change is shown as it is after "Отмена".
    const ScheduleRow unfinished = rowOf({{"28", "01.05.2013-31.05.2013", ""}});
    card.open(unfinished);
    ASSERT_TRUE(card.changed());
    // Cancel has to bring back the stored text as it stands, the 31st included, and must not run
    // the computation again, which would mark the card as changed.
    card.showStored();
    EXPECT_FALSE(card.changed());
    EXPECT_EQ(card.row().part(1).period, QStringLiteral("01.05.2013-31.05.2013"));
}

// A bad count is reported through the text that open() returns, not through an exception, so the
// row stays visible and can be corrected.
TEST(EmployeeCard, AStoredValueThatIsNoNumberOpensTheCardAllTheSame)
{
    EmployeeCard card(calendar2013());
    const QString failure = card.open(rowOf({{"28", "01.05.2013", ""}, {"1x", "", ""}, {"7", "", ""}}));
    EXPECT_EQ(failure, QStringLiteral("'1x' is not a valid integer value"));
    EXPECT_EQ(card.gridRowCount(), 4) << "every period in the grid";
    // 28 + 7 = 35: the "1x" between them is passed over and does not stop the sum.
    EXPECT_EQ(card.totalDays(), 35) << "the counts that read as numbers";
    // Opening puts up with the bad count but choosing a period does not, even period 1, whose own
    // count is sound.
    EXPECT_THROW(card.choosePeriod(1), CoreError);
}

} // namespace

// ---- the year's moves and actual starts on the card ----

class EmployeeCardYear : public testing::Test {
protected:
    const WorkingDays days = workingDaysOf(2027);
    const TransferBasis request{TransferBasis::Kind::EmployeeRequest, QStringLiteral("5"), day("01.03.2027")};
    EmployeeCard card{builtInCalendar(2027)};

    // Opens the row twice: once to let the card compute it, then again with the result as the
    // stored row. Without the second step changed() could be true before a test has done anything,
    // and the checks on it would prove nothing.
    void SetUp() override
    {
        card.open(employeeRow({{"14", "01.06.2027-14.06.2027"}, {"14", "01.09.2027-14.09.2027", "Ненорм"}}));
        // The row as a save of the card stores it: the computation's own line form.
        const ScheduleRow computed = card.working();
        card.open(computed);
        ASSERT_FALSE(card.changed());
    }
};

TEST_F(EmployeeCardYear, AMoveChangesTheWorkingCopyOnlyAndPaintsTheEffectiveDays)
{
    // The 0 stands for all the days of the part; a number above it moves only that many. The same
    // form is used throughout these tests.
    card.movePart(2, {day("01.10.2027"), 0, request}, days);
    EXPECT_TRUE(card.changed());
    EXPECT_EQ(card.working().part(2).expectedStart, "01.10.2027");
    EXPECT_EQ(card.working().part(2).transferBasis, "Заявление работника № 5 от 01.03.2027");
    EXPECT_EQ(card.working().part(2).period, "01.09.2027-14.09.2027") << "the planned dates stay";
    EXPECT_TRUE(card.stored().part(2).expectedStart.isEmpty()) << "the stored row waits for the card's save";
    const EffectivePart moved = card.effective(2);
    EXPECT_EQ(moved.source, EffectivePart::Source::Moved);
    EXPECT_EQ(moved.start, day("01.10.2027"));
    // The end follows the new start, 1 October + 13 days, while the period text checked above
    // still holds the September dates.
    EXPECT_EQ(moved.end, day("14.10.2027"));
    card.showStored();
    EXPECT_FALSE(card.changed()) << "cancel drops the move";
}

TEST_F(EmployeeCardYear, SomeDaysMovedLeaveTheRestAPeriodOfTheGrid)
{
    // Seven of the 14 days move. The other seven need a period of their own and get number 3, the
    // first one free.
    const PartMoveResult result = card.movePart(1, {day("01.07.2027"), 7, request}, days);
    ASSERT_EQ(result.restPart, 3);
    EXPECT_EQ(card.gridRowCount(), 4) << "the rest is a period the grid shows";
    EXPECT_EQ(card.row().part(3).days, "7");
    EXPECT_EQ(card.row().part(3).period.left(10), "01.06.2027");
    EXPECT_EQ(card.row().part(1).days, "7");
    // 7 moved + 14 of the untouched period 2 + 7 left behind = 28, the same as before the move.
    EXPECT_EQ(card.totalDays(), 28) << "no day is lost or counted twice";
    EXPECT_EQ(card.effective(1).end, day("07.07.2027"));
}

// The card itself remembers moves that were overwritten, since the row has room for one move per
// part. The list belongs to the open card: a first move adds nothing to it, and opening a row
// empties it.
TEST_F(EmployeeCardYear, AMovedPartMovedAgainKeepsItsEarlierMoveUntilTheCardOpensAgain)
{
    card.movePart(2, {day("01.10.2027"), 0, request}, days);
    EXPECT_TRUE(card.replacedMoves().empty());
    const TransferBasis order{TransferBasis::Kind::Order, QStringLiteral("12-к"), day("20.09.2027")};
    card.movePart(2, {day("01.11.2027"), 0, order}, days);
    ASSERT_EQ(card.replacedMoves().size(), 1u);
    EXPECT_EQ(card.replacedMoves()[0].movedTo, "01.10.2027");
    EXPECT_EQ(card.working().part(2).transferBasis, "Приказ № 12-к от 20.09.2027");
    card.open(card.stored());
    EXPECT_TRUE(card.replacedMoves().empty());
}

TEST_F(EmployeeCardYear, ARefusedMoveOrStartLeavesTheCardAsItWas)
{
    // The four refusals are more days than the part's 14, a period that holds no vacation, a basis
    // without a date, and a start one day later than the day given as today.
    EXPECT_THROW(card.movePart(2, {day("01.10.2027"), 15, request}, days), CoreError);
    EXPECT_THROW(card.movePart(4, {day("01.10.2027"), 0, request}, days), CoreError);
    EXPECT_THROW(card.movePart(2, {day("01.10.2027"), 0, TransferBasis{}}, days), CoreError) << "no basis date";
    EXPECT_THROW(card.recordActualStart(1, day("02.06.2027"), day("01.06.2027"), days), CoreError)
        << "never after today";
    EXPECT_FALSE(card.changed());
    EXPECT_TRUE(card.replacedMoves().empty());
}

TEST_F(EmployeeCardYear, AnActualStartIsTheEffectiveOneAndAMoveIntoTheNextYearIsNamed)
{
    // The second date is today, passed in by the caller, which keeps the test independent of the
    // clock.
    card.recordActualStart(1, day("03.06.2027"), day("10.06.2027"), days);
    EXPECT_EQ(card.working().part(1).actualStart, "03.06.2027");
    EXPECT_EQ(card.effective(1).source, EffectivePart::Source::Actual);
    // From 3 to 17 June is 15 days; leaving out the 12th gives the 14 of the part.
    EXPECT_EQ(card.effective(1).end, day("17.06.2027")) << "12 June inside is not counted";
    EXPECT_THROW(card.movePart(1, {day("01.07.2027"), 0, request}, days), CoreError) << "a begun part stays";
    card.movePart(2, {day("10.01.2028"), 0, request}, days);
    EXPECT_TRUE(card.effective(2).movedToNextYear());
}

// The move columns have to travel with the count and the kind when a period shifts up; otherwise
// the move would stay in place 2 and belong to nobody.
TEST_F(EmployeeCardYear, DeletingAPeriodTakesItsMoveAndStartWithIt)
{
    card.movePart(2, {day("01.10.2027"), 0, request}, days);
    ASSERT_TRUE(card.deletePeriodRow(1));
    EXPECT_EQ(card.row().part(1).expectedStart, "01.10.2027");
    EXPECT_EQ(card.row().part(1).kind, "Ненорм");
    EXPECT_TRUE(card.row().part(2).expectedStart.isEmpty());
}
