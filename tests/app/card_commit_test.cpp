// Saving, cancelling and moving between employees on the card, the buttons the control-state
// rules show for it, and the whole road of a user through the sample workbook.
#include "card_page_object.h"

#include "app/list/list_model.h"

#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace card_test;

namespace {

const QString Main = QStringLiteral("Основной");

// Three employees: two dated periods, one dated period, no dated period.
QStringList threeEmployees()
{
    return {employeeLine(5, QStringLiteral("Иванов Иван"),
                         {{QStringLiteral("28"), QStringLiteral("01.05.2013-30.05.2013"), Main},
                          {QStringLiteral("14"), QStringLiteral("01.08.2013-14.08.2013"), QStringLiteral("Дополн")}}),
            employeeLine(6, QStringLiteral("Петрова Анна"),
                         {{QStringLiteral("14"), QStringLiteral("10.06.2013-24.06.2013"), Main}}),
            employeeLine(7, QStringLiteral("Сидоров Пётр"), {{QStringLiteral("7"), QString(), Main}})};
}

struct CommitTest : ::testing::Test {
    Window w;
    void SetUp() override { w.loadSheet(threeEmployees()); }
};

} // namespace

TEST_F(CommitTest, AnOpenedCardIsUnchangedUntilEdited)
{
    w.open(1);
    EXPECT_TRUE(w.card.isCurrent());
    // The stored line is in the form loading wrote, and the computation rewrites it to the same text.
    EXPECT_FALSE(w.changed());
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("backToListButton nextEmployeeButton"))
        << "the first employee: no previous";
    EXPECT_EQ(w.card.sheetText(), QStringLiteral("Отдел (1/3)"));
    EXPECT_EQ(w.card.personnelText(), QStringLiteral("1005"));
    EXPECT_EQ(w.card.nameText(), QStringLiteral("Иванов Иван"));
    EXPECT_EQ(w.card.positionText(), QStringLiteral("Инженер"));
    EXPECT_EQ(w.card.totalText(), QStringLiteral("42"));

    w.open(2);
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("backToListButton nextEmployeeButton previousEmployeeButton"));
    EXPECT_EQ(w.card.totalText(), QStringLiteral("14"));
    w.open(3);
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("backToListButton previousEmployeeButton"))
        << "the last employee: no next";
}

TEST_F(CommitTest, SavingATypedCount)
{
    w.open(2);
    w.card.typeCount(1, QStringLiteral("21"));
    const QString copy = w.copyLine();
    ASSERT_EQ(w.card.visibleButtons(), QStringLiteral("cancelCardButton saveCardButton"));
    w.card.save();
    EXPECT_EQ(w.stored(), copy);
    EXPECT_EQ(w.storedField(Field::period(1)), QStringLiteral("10.06.2013-01.07.2013"));
    EXPECT_FALSE(w.changed());
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("backToListButton nextEmployeeButton previousEmployeeButton"));
}

TEST_F(CommitTest, SavingAChosenKindLeavesTheCardUnchanged)
{
    w.open(1);
    w.card.clickDays(2);
    w.card.chooseFromKindsMenu("seniorityKindAction");
    ASSERT_TRUE(w.changed());
    w.card.save();
    EXPECT_EQ(w.storedField(Field::kind(2)), QStringLiteral("Стаж"));
    EXPECT_FALSE(w.changed()) << "the saved line and the reopened card's copy have the same form";
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("backToListButton nextEmployeeButton"));
}

TEST_F(CommitTest, SavingKeepsTheCurrentRowAndGoesBackToTheJanuaryView)
{
    setLine(w->session(), 1,
            withFields(linesOf(w->session()).at(1), {{Field::days(3), QStringLiteral("7")},
                                                     {Field::period(3), QStringLiteral("02.09.2013-08.09.2013")}}));
    w.open(1);
    w.card.laterView();
    w.card.clickDays(3);
    ASSERT_EQ(w.currentPeriod(), 3);
    w.card.typeCount(3, QStringLiteral("10"));
    w.card.save();
    EXPECT_EQ(w.card.entitlementGrid()->currentIndex().row(), 3);
    EXPECT_EQ(w.currentPeriod(), 3);
    EXPECT_EQ(w->session().viewStart(), date(1, 1));
    EXPECT_FALSE(w.card.button("laterViewButton")->isHidden());
    EXPECT_TRUE(w.card.button("earlierViewButton")->isHidden());
    EXPECT_TRUE(w.card.underlined(date(5, 9)));
    EXPECT_EQ(w.card.framed(), date(2, 9)) << "the calendar frames its start";
}

TEST_F(CommitTest, SavingWhileTheCurrentRowIsGoneMakesTheLastRowCurrent)
{
    w.open(1);
    w.card.addRow();
    w.card.clickDays(3);
    ASSERT_EQ(w.currentPeriod(), 3);
    w.card.save();
    EXPECT_EQ(w.storedField(Field::LineCount), QStringLiteral("3")) << "the added row's line count";
    EXPECT_EQ(w.card.entitlement()->rowCount(), 3) << "the empty row is not computed again";
    EXPECT_EQ(w.card.entitlementGrid()->currentIndex().row(), 2);
    EXPECT_EQ(w.currentPeriod(), 2);
    // The recomputation writes its own line count, so the card offers to save that too.
    EXPECT_EQ(w.copyField(Field::LineCount), QStringLiteral("2"));
    EXPECT_TRUE(w.changed());
}

TEST_F(CommitTest, CancellingBringsBackADeletedPeriod)
{
    w.open(1);
    const QString storedBefore = w.stored();
    w.card.clickDays(2);
    w.card.deleteRow();
    ASSERT_EQ(w.card.entitlement()->rowCount(), 2);
    ASSERT_EQ(w.card.visibleButtons(), QStringLiteral("cancelCardButton saveCardButton"));
    w.card.cancel();
    EXPECT_EQ(w.stored(), storedBefore);
    EXPECT_EQ(w.card.entitlement()->rowCount(), 3);
    EXPECT_EQ(w.currentPeriod(), 1);
    EXPECT_EQ(w.card.entitlementGrid()->currentIndex().row(), 1) << "the grid starts on period 1 as well";
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("14"));
    EXPECT_FALSE(w.changed());
}

TEST_F(CommitTest, MovingBetweenEmployees)
{
    w.open(1);
    w.card.next();
    EXPECT_EQ(ListPageObject(w).selectedRow(), 2);
    EXPECT_EQ(w.card.nameText(), QStringLiteral("Петрова Анна"));
    EXPECT_EQ(w.card.entitlement()->rowCount(), 2);
    w.card.next();
    EXPECT_EQ(ListPageObject(w).selectedRow(), 3);
    EXPECT_EQ(w.card.totalText(), QStringLiteral("7"));
    w.card.key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(ListPageObject(w).selectedRow(), 3) << "no one after the last";
    w.card.previous();
    w.card.previous();
    EXPECT_EQ(ListPageObject(w).selectedRow(), 1);
    w.card.key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(ListPageObject(w).selectedRow(), 1);
    EXPECT_EQ(w.card.nameText(), QStringLiteral("Иванов Иван"));

    w.card.backToList();
    EXPECT_TRUE(ListPageObject(w).isCurrent());
    EXPECT_EQ(ListPageObject(w).selectedRow(), 1);
}

TEST_F(CommitTest, TheKeysDoWhatTheShownButtonsDo)
{
    w.open(1);
    QWidget *page = w.card.page();
    gui::key(page, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(ListPageObject(w).selectedRow(), 2);
    gui::key(page, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(ListPageObject(w).selectedRow(), 3);
    gui::key(page, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(ListPageObject(w).selectedRow(), 3) << "no one after the last";
    gui::key(page, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(ListPageObject(w).selectedRow(), 2);

    w.card.clickDays(1);
    gui::type(page, QStringLiteral("21"));
    ASSERT_TRUE(w.changed());
    gui::key(page, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(ListPageObject(w).selectedRow(), 2) << "a changed card is saved or cancelled first";
    gui::key(page, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(w.changed());
    EXPECT_EQ(w.storedField(Field::days(1)), QStringLiteral("21"));
    EXPECT_EQ(w.card.entitlementGrid()->findChildren<QLineEdit *>().size(), 0) << "the save closed the editor";
    gui::key(page, Qt::Key_Return, Qt::ControlModifier); // nothing to save
    EXPECT_EQ(w.storedField(Field::days(1)), QStringLiteral("21"));
    EXPECT_TRUE(w.errors.isEmpty());
}

TEST_F(CommitTest, TheWindowTitleNamesTheCardAndItsUnsavedChanges)
{
    w.open(2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Петрова Анна[*]"));
    EXPECT_FALSE(w->isWindowModified());
    w.card.clickDay(date(1, 7));
    EXPECT_TRUE(w->isWindowModified());
    // A saved card is in the schedule, not yet in the workbook: the "*" stays until "Запись".
    w.card.save();
    EXPECT_TRUE(w->isWindowModified());
    w.card.backToList();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("card_test.xls[*]"));
    EXPECT_TRUE(w->isWindowModified());
}

TEST_F(CommitTest, ButtonsPressedWhileTypingCloseTheEditor)
{
    w.open(1);
    w.card.typeCount(2, QStringLiteral("3"));
    ASSERT_EQ(w.card.entitlementGrid()->findChildren<QLineEdit *>().size(), 1);
    w.card.cancel();
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("14"));
    EXPECT_TRUE(gui::waitUntil([&] { return w.card.entitlementGrid()->findChildren<QLineEdit *>().isEmpty(); }))
        << "no typed text is left over the cancelled count";
}

// The stored end dates of a real schedule often differ from what the production calendar gives.
// The card opens with the computed dates and says so, and the user can always keep the stored ones
// and leave.
TEST(CardCommitRecomputed, CancelKeepsTheStoredDatesAndLetsTheUserLeave)
{
    Window w;
    // 18.02.2013 for 7 days ends on 25.02 (23.02 is a holiday); the workbook says 24.02.
    w.loadSheet({employeeLine(5, QStringLiteral("Иванов Иван"),
                              {{QStringLiteral("7"), QStringLiteral("18.02.2013-24.02.2013"), Main}}),
                 employeeLine(6, QStringLiteral("Петрова Анна"),
                              {{QStringLiteral("14"), QStringLiteral("10.06.2013-24.06.2013"), Main}})});
    const QString stored = linesOf(w->session()).at(1);
    w.open(1);
    ASSERT_TRUE(w.changed());
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("18.02.2013-25.02.2013"));
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("cancelCardButton saveCardButton"));
    EXPECT_TRUE(w.card.statusText().startsWith(QStringLiteral(
        "Период 1 пересчитан по производственному календарю: 18.02.2013-25.02.2013, записано 18.02.2013-24.02.2013.")))
        << w.card.statusText().toStdString();

    w.card.cancel();
    EXPECT_FALSE(w.changed());
    EXPECT_EQ(w.stored(), stored);
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("backToListButton nextEmployeeButton"));
    EXPECT_EQ(w.card.entitlement()->index(1, 1).data().toString(), QStringLiteral("24.02.2013"));
    EXPECT_EQ(w.card.background(date(24, 2)), QColor(3, 165, 32)) << "the stored dates are marked";
    EXPECT_EQ(w.card.background(date(25, 2)), QColor(255, 255, 255));
    EXPECT_FALSE(!w.card.statusShown());
    EXPECT_EQ(w.card.totalText(), QStringLiteral("7"));

    w.card.next();
    EXPECT_EQ(ListPageObject(w).selectedRow(), 2);
    w.card.previous();
    EXPECT_TRUE(w.changed()) << "the computed dates are offered again";
    w.card.key(Qt::Key_Escape);
    EXPECT_FALSE(w.changed());
    w.card.key(Qt::Key_Escape);
    EXPECT_TRUE(ListPageObject(w).isCurrent());
    EXPECT_EQ(linesOf(w->session()).at(1), stored);

    // An edit after the cancel computes the whole card again, and a save keeps that.
    w.open(1);
    w.card.cancel();
    w.card.clickDay(date(4, 3));
    w.card.save();
    EXPECT_EQ(w.storedField(Field::period(1)), QStringLiteral("04.03.2013-11.03.2013")) << "08.03 is a holiday";
    EXPECT_FALSE(w.changed());
    EXPECT_TRUE(w.errors.isEmpty());
}

TEST(CardCommitOneEmployee, NeitherNextNorPreviousIsOffered)
{
    Window w;
    w.loadSheet({employeeLine(5, QStringLiteral("Один"),
                              {{QStringLiteral("14"), QStringLiteral("01.07.2013-14.07.2013"), Main}})});
    w.open(1);
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("backToListButton"));
}

// A new user's road: a card of the sample workbook shows the year's holidays and the employee's
// vacations in their kinds' colours; a click moves a period, a typed count and a chosen kind
// change it, and after the save the list shows the new dates.
TEST(CardSampleWorkbook, OpenEditSaveAndFindItInTheList)
{
    Window w;
    w.loadFixture(QStringLiteral("list.xls"));
    ASSERT_TRUE(w.errors.isEmpty()) << w.errors.join(u'\n').toStdString();
    ASSERT_GE(ListPageObject(w).employeeCount(), 2);
    ListPageObject(w).doubleClickRow(2); // Петрова Анна: 28 days from 10.06.2013
    ASSERT_TRUE(w.card.isCurrent());
    ASSERT_EQ(w.card.nameText(), QStringLiteral("Петрова Анна Сергеевна"));
    EXPECT_EQ(w.card.background(date(1, 1)), QColor(255, 0, 0)) << "New Year holidays";
    EXPECT_EQ(w.card.background(date(12, 6)), QColor(255, 0, 0)) << "a holiday inside the vacation";
    EXPECT_EQ(w.card.background(date(11, 6)), QColor(3, 165, 32)) << "the vacation in the colour of its kind";
    EXPECT_EQ(w.card.background(date(9, 6)), QColor(255, 255, 255));

    w.card.clickDay(date(1, 7));
    EXPECT_EQ(w.card.background(date(11, 6)), QColor(255, 255, 255));
    EXPECT_EQ(w.card.background(date(1, 7)), QColor(3, 165, 32));

    QTableView *grid = w.card.entitlementGrid();
    gui::clickCell(grid, w.card.entitlement()->index(1, EntitlementModel::DaysColumn));
    gui::type(grid, QStringLiteral("21"));
    gui::key(grid, Qt::Key_Return);
    gui::clickCell(grid, w.card.entitlement()->index(1, EntitlementModel::DaysColumn), Qt::RightButton);
    QMenu *kinds = w.card.kindsMenu();
    ASSERT_TRUE(gui::waitUntil([&] { return kinds->isVisible(); }));
    gui::click(kinds, kinds->actionGeometry(w.card.action("agreementKindAction")).center());
    EXPECT_EQ(w.card.background(date(1, 7)), QColor(166, 202, 240)) << "КолДоговор is sky blue";
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("cancelCardButton saveCardButton"));

    w.card.save();
    EXPECT_EQ(w.storedField(Field::period(1)), QStringLiteral("01.07.2013-21.07.2013"));
    EXPECT_EQ(w.storedField(Field::days(1)), QStringLiteral("21"));
    EXPECT_EQ(w.storedField(Field::kind(1)), QStringLiteral("КолДоговор"));
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("backToListButton nextEmployeeButton previousEmployeeButton"));

    w.card.backToList();
    ASSERT_TRUE(ListPageObject(w).isCurrent());
    const QModelIndex periods = ListPageObject(w).index(2, 3);
    EXPECT_TRUE(periods.data().toString().contains(QStringLiteral("01.07.2013-21.07.2013")))
        << periods.data().toString().toStdString();
    EXPECT_TRUE(w.errors.isEmpty()) << w.errors.join(u'\n').toStdString();
}
