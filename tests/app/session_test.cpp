// The session's own rules, without a window: what a load leaves, which rows an employee moves over,
// that a card is committed only into its own employee's row, and that a card opens on the
// planning year whatever view the card was left in.
#include "gui_test_support.h"
#include "session_lines.h"

#include "records/record_line.h"

#include <gtest/gtest.h>

namespace {

// The employee numbered `number` on the worksheet's row `row`.
QString employee(int row, int number, const QString &name)
{
    // QString::arg fills the lowest-numbered marker left, so the calls must keep this order.
    // employee(5, 1, name) begins "0~5~x~1~Инженер~", then the name and 105.
    return QStringLiteral("0~%1~x~%2~Инженер~%3~%4~2~7~~~~~01.07.2013-07.07.2013~~~~~Основной~~~~~~")
        .arg(row)
        .arg(number)
        .arg(name)
        .arg(100 + row);
}

QString blank(int row)
{
    // The fields stand where employee() puts them, with the number, the position, the name and the
    // value after it left empty.
    return QStringLiteral("0~%1~x~~~~~2~~~~~~~~~~~~~~~~~~").arg(row);
}

// One worksheet: an employee, a blank row, two employees, the signature.
Schedule department()
{
    // The header line takes index 0 of the lines, so row n of the worksheet is line n: 1 Абрамов,
    // 2 blank, 3 Борисов, 4 Волков, 5 the signature. The 5 to 9 inside the records are not the row
    // numbers the tests pass.
    return RecordLine::scheduleOf({QStringLiteral("0~0~Цех~11"), employee(5, 1, QStringLiteral("Абрамов А.А.")),
                                   blank(6), employee(7, 2, QStringLiteral("Борисов Б.Б.")),
                                   employee(8, 3, QStringLiteral("Волков В.В.")),
                                   QStringLiteral("0~9~x~~Начальник цеха ____ Г.Г. Гусев~~~2~~~~~~~~~~~~~~~~~~")});
}

struct LoadedSession {
    LoadedSession()
    {
        gui::app();
        gui::clearSettings();
        // A fixed day keeps the tests independent of the date they run on.
        session = std::make_unique<Session>([] { return QDate(2012, 12, 1); });
        const Schedule schedule = department();
        session->load(
            workbookOf(QStringLiteral("/nonexistent/график.xls"), schedule, {SheetEntry{QStringLiteral("Цех"), 0}}),
            schedule);
        // A load leaves no worksheet shown, and the row count would stay 0 without this.
        session->showWorksheet(0);
    }
    // Held by pointer so that it is built in the constructor's body, after the application exists
    // and the settings are cleared.
    std::unique_ptr<Session> session;
};

} // namespace

TEST(Session, ALoadShowsNoWorksheetOpensNoCardAndHoldsNoUnsavedWork)
{
    LoadedSession s;
    Session &session = *s.session;
    ASSERT_EQ(session.rowCount(), 5);
    session.openCard(1);
    // The same employee under another name is put into the card, which makes it differ from the
    // stored row without any typing.
    session.card().open(RecordLine::rowOf(employee(5, 1, QStringLiteral("Другая Д.Д."))));
    ASSERT_TRUE(session.cardChanged());
    ASSERT_TRUE(session.unsavedChanges());

    const Schedule schedule = department();
    session.load(
        workbookOf(QStringLiteral("/nonexistent/другой.xls"), schedule, {SheetEntry{QStringLiteral("Цех"), 0}}),
        schedule);
    EXPECT_EQ(session.shownSheet(), -1);
    EXPECT_EQ(session.rowCount(), 0);
    EXPECT_EQ(session.cardRow(), 0);
    EXPECT_FALSE(session.unsavedChanges()) << "the card of the workbook before is no work of this one";
    EXPECT_FALSE(session.recalcPending());
    // Both workbooks hold the same rows, so a card surviving the load would write «Другая Д.Д.»
    // over the new first row.
    session.commitCard();
    EXPECT_EQ(session.schedule(), schedule) << "no card is open: nothing is committed";
}

TEST(Session, AnEmployeeMovesPastTheRowsOfNoOneAndOnlyAnEmployeeMoves)
{
    const struct {
        int row;
        int step;
        int to; // 0: nothing moves
    } cases[] = {
        {1, +1, 3},             // over the blank row
        {3, -1, 1}, {4, +1, 0}, // the last employee: the signature is no one
        {1, -1, 0},             // the first
        {2, +1, 0},             // the blank row itself
        {5, -1, 0},             // the signature
        {3, 0, 0},  {9, +1, 0}, // no row at all
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " by " << c.step);
        // Each case gets a fresh session, since a successful move changes the schedule.
        LoadedSession s;
        Session &session = *s.session;
        const QStringList before = linesOf(session);
        EXPECT_EQ(session.moveEmployee(c.row, c.step), c.to);
        if (c.to == 0) {
            EXPECT_EQ(linesOf(session), before);
            EXPECT_FALSE(session.unsavedChanges());
            continue;
        }
        // Line c.row of the old lines is row c.row itself, thanks to the header at index 0: for
        // {1, +1, 3}, row 3 must now hold Абрамов.
        EXPECT_EQ(session.storedRow(c.to).fullName, RecordLine::rowOf(before.at(c.row)).fullName);
        EXPECT_FALSE(session.isEmployeeRow(2)) << "the blank row keeps its place";
        EXPECT_TRUE(session.unsavedChanges());
        EXPECT_EQ(session.moveEmployee(c.to, -c.step), c.row) << "and back";
        EXPECT_FALSE(session.unsavedChanges()) << "a move undone is no change";
    }
}

TEST(Session, ACardIsCommittedIntoItsOwnEmployeesRowAndOpensOnThePlanningYear)
{
    LoadedSession s;
    Session &session = *s.session;
    const int year = session.planningYear();
    // A copy, kept to compare with the row after all the commits below.
    const ScheduleRow fourth = session.storedRow(4);
    session.openCard(3);
    session.shiftView(3);
    EXPECT_EQ(session.viewStart(), QDate(year, 4, 1));
    // The twelve months are tried only where next year's calendar exists; either way the view is
    // left off January for the check on the next card.
    if (session.calendarDocuments().has(year + 1)) {
        session.shiftView(12);
        EXPECT_EQ(session.calendarYear(), year + 1);
        EXPECT_EQ(session.calendar().calendarYear, year + 1) << "the card's calendar follows its view";
    }

    ScheduleRow edited = session.storedRow(3);
    edited.position = QStringLiteral("Мастер");
    session.card().open(edited);
    ASSERT_TRUE(session.cardChanged());
    session.commitCard();
    EXPECT_EQ(session.storedRow(3).position, QStringLiteral("Мастер"));
    // All employees start with the same position, so a commit into the wrong row would show here.
    EXPECT_EQ(session.storedRow(1).position, QStringLiteral("Инженер"));
    EXPECT_EQ(session.storedRow(4).position, QStringLiteral("Инженер"));
    EXPECT_FALSE(session.cardChanged());
    EXPECT_TRUE(session.unsavedChanges()) << "the schedule now differs from the workbook's";

    session.openCard(4);
    EXPECT_EQ(session.viewStart(), QDate(year, 1, 1));
    EXPECT_EQ(session.calendar().calendarYear, year);
    EXPECT_EQ(session.card().row().fullName, QStringLiteral("Волков В.В."));
    session.closeCard();
    EXPECT_EQ(session.cardRow(), 0);
    // Committed twice after closing: with what the card still held, then with Борисов's edited row
    // put into it. Row 4 was the last one open, so it is the row compared.
    session.commitCard();
    session.card().open(edited);
    session.commitCard();
    EXPECT_EQ(session.storedRow(4), fourth) << "a closed card commits nothing";
}
