// The card's entitlement grid: what its cells show, typed day counts applied at every keystroke,
// kinds from the menu, rows added and deleted (also by Insert and Delete in the grid and its
// editor), the calendar's period menu, and cards none of whose periods can be computed.
#include "card_test_support.h"

#include "entitlement_editor.h"
#include "kind_color.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace card_test;

namespace {

const QString Main = QStringLiteral("Основной");

Period dated(const char *days, const char *dates, const QString &kind = Main)
{
    return {QString::fromLatin1(days), QString::fromLatin1(dates), kind};
}

struct EntitlementTest : ::testing::Test {
    Window w;

    void openWith(const std::vector<Period> &periods, const QStringList &others = {})
    {
        w.loadSheet(QStringList{employeeLine(5, QStringLiteral("Иванов Иван"), periods)} + others);
        w.open(1);
    }
    QTableView *grid() const { return w.card()->DG; }
    QModelIndex days(int row) const { return w.entitlement()->index(row, EntitlementModel::DaysColumn); }
    void makeCurrent(int row) { grid()->setCurrentIndex(days(row)); }
    QString cell(int row, int column) const { return w.entitlement()->index(row, column).data().toString(); }
    QLineEdit *editor() const { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }
    // Keys as the user types them: each goes to whatever has the focus, the editor once it is open.
    void type(const QString &keys) { gui::type(grid(), keys); }
    // Focus on the grid's "Дни" cell of `row`, the way a click there gives it.
    void focusDays(int row)
    {
        gui::clickCell(grid(), days(row));
    }
};

} // namespace

TEST_F(EntitlementTest, GridLookAndSize)
{
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("14", "01.08.2013-16.08.2013", QStringLiteral("Дополн"))});
    QAbstractItemModelTester tester(w.entitlement(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EntitlementModel &m = *w.entitlement();
    EXPECT_EQ(m.columnCount(), 4);
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(grid()->height(), 54);
    EXPECT_EQ(grid()->geometry(), QRect(461, 20, 270, 54));
    EXPECT_EQ(w.card()->Lb9->text(), QStringLiteral("42"));

    const char16_t *titles[] = {u" Начало", u" Окончание", u" Вид отпуска", u" Дни"};
    for (int c = 0; c < 4; ++c) {
        const QModelIndex title = m.index(0, c);
        EXPECT_EQ(title.data().toString(), QString::fromUtf16(titles[c]));
        EXPECT_EQ(title.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(40, 83, 172));
        EXPECT_EQ(title.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
        EXPECT_EQ(title.flags(), Qt::NoItemFlags);
    }
    EXPECT_EQ(cell(1, 0), QStringLiteral("01.05.2013"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("30.05.2013"));
    EXPECT_EQ(cell(1, 2), Main);
    EXPECT_EQ(cell(1, 3), QStringLiteral("28"));
    EXPECT_EQ(m.index(2, 1).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor::fromRgb(KindColor(QStringLiteral("Дополн"))));
    EXPECT_EQ(m.index(1, 0).flags(), Qt::NoItemFlags) << "the fixed columns take no focus";
    EXPECT_TRUE(m.index(1, 3).flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(m.index(1, 2).data(Qt::FontRole).value<QFont>().underline()) << "period 1 is current";
    EXPECT_FALSE(m.index(2, 2).data(Qt::FontRole).value<QFont>().underline());
}

TEST_F(EntitlementTest, PeriodTextsAsTheColumnsShowThem)
{
    struct Case {
        const char *name;
        QString period;
        QString start;
        QString end;
    } cases[] = {
        {"start and end", QStringLiteral("01.05.2013-30.05.2013"), QStringLiteral("01.05.2013"),
         QStringLiteral("30.05.2013")},
        {"a single date", QStringLiteral("01.07.2013"), QString(), QStringLiteral("01.07.2013")},
        {"an end cut to 12", QStringLiteral("01.07.2013- 14.07.2013 xx"), QStringLiteral("01.07.2013"),
         QStringLiteral(" 14.07.2013 ")},
        {"empty", QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EntitlementModel::startText(c.period), c.start) << c.name;
        EXPECT_EQ(EntitlementModel::endText(c.period), c.end) << c.name;
    }
}

TEST_F(EntitlementTest, ARowWithABlankCountIsPaintedEmptyYetTakesAKind)
{
    openWith({dated("28", ""), {QStringLiteral(" "), QString(), QString()}});
    EXPECT_EQ(w.entitlement()->rowCount(), 3);
    EXPECT_EQ(cell(2, 3), QString());
    EXPECT_EQ(w.entitlement()->index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(40, 83, 172));
    EXPECT_EQ(w.entitlement()->index(2, 3).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    makeCurrent(2);
    w.card()->N4->trigger();
    EXPECT_EQ(w.computation().CurRec.field(Field::kind(2)), QStringLiteral("Ненорм"));
}

TEST_F(EntitlementTest, TypingACountAppliesEveryKeystroke)
{
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("7", "01.08.2013-07.08.2013", QStringLiteral("Дополн"))});
    focusDays(2);
    ASSERT_EQ(w.computation().CurPeriod, 2);

    gui::key(grid(), Qt::Key_1);
    ASSERT_NE(editor(), nullptr) << "typing opens the editor";
    EXPECT_EQ(editor()->text(), QStringLiteral("1")) << "it opens empty, so the count is replaced";
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("1"));
    EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("01.08.2013-01.08.2013"));
    EXPECT_EQ(w.card()->Lb9->text(), QStringLiteral("29"));

    gui::key(grid(), Qt::Key_4);
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("14"));
    EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("01.08.2013-14.08.2013"));
    EXPECT_EQ(w.card()->Lb9->text(), QStringLiteral("42"));
    EXPECT_EQ(w.background(date(14, 8)), QColor::fromRgb(KindColor(QStringLiteral("Дополн"))));
    EXPECT_TRUE(w.changed());
    EXPECT_EQ(w.visibleButtons(), QStringLiteral("RSB1 RSB3"));

    // Erasing applies what is left; an empty editor keeps the last count applied.
    gui::key(grid(), Qt::Key_Backspace);
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("1"));
    gui::key(grid(), Qt::Key_Backspace);
    EXPECT_EQ(editor()->text(), QString());
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("1"));
    EXPECT_TRUE(w.errors.isEmpty());
}

TEST_F(EntitlementTest, ACountThatIsNoNumberIsStoredAndReported)
{
    openWith({dated("28", "01.05.2013-30.05.2013")});
    w->guarded([&] { w->DGSetEditText(3, 1, QStringLiteral("1x")); });
    ASSERT_EQ(w.errors.size(), 1);
    EXPECT_EQ(w.errors.front(), QStringLiteral("'1x' is not a valid integer value"));
    EXPECT_EQ(w.computation().CurRec.field(Field::days(1)), QStringLiteral("1x"));
}

TEST_F(EntitlementTest, ACountTheCalendarCannotHoldIsRefusedWithoutABox)
{
    openWith({dated("28", "01.05.2013-30.05.2013")});
    focusDays(1);
    type(QStringLiteral("400"));
    EXPECT_TRUE(w.errors.isEmpty());
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("40")) << "the last count that fits stays";
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("01.05.2013-11.06.2013"));
    EXPECT_FALSE(w.card()->Status->isHidden());
    EXPECT_TRUE(w.card()->Status->text().contains(QStringLiteral("400")));
    EXPECT_EQ(w.background(date(20, 6)), QColor(Qt::white)) << "no year of marks";

    gui::key(grid(), Qt::Key_Backspace);
    EXPECT_TRUE(w.card()->Status->isHidden()) << "a count that fits clears the message";
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("40"));
}

TEST_F(EntitlementTest, KindsFromTheMenu)
{
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("14", "01.08.2013-14.08.2013", QStringLiteral("Дополн"))});
    CardPage &page = *w.card();
    const QList<QAction *> entries = page.PM2->actions();
    ASSERT_EQ(entries.size(), 9);
    const QAction *kinds[] = {page.N1, page.N2, page.N3, page.N4, page.N9, page.N5};
    for (int tag = 0; tag < 6; ++tag) {
        EXPECT_EQ(entries[tag], kinds[tag]);
        EXPECT_EQ(kinds[tag]->data().toInt(), tag);
    }
    EXPECT_TRUE(entries[6]->isSeparator());
    EXPECT_EQ(entries[7], page.N7);
    EXPECT_EQ(entries[8], page.N8);

    makeCurrent(2);
    page.N3->trigger();
    EXPECT_EQ(w.copyField(Field::kind(2)), QStringLiteral("Вредность"));
    EXPECT_EQ(w.background(date(5, 8)), QColor(255, 255, 0));
    EXPECT_EQ(w.visibleButtons(), QStringLiteral("RSB1 RSB3"));
    EXPECT_EQ(w.computation().WorkingCopy, Join24(w.computation().CurRec))
        << "the card's edits write the line form the computation writes";

    // With period 2 current from the calendar's menu while the grid's row is 1, a kind changes
    // row 1 and a calendar click moves period 2.
    makeCurrent(1);
    w->SS(2);
    page.N5->trigger();
    EXPECT_EQ(w.copyField(Field::kind(1)), QStringLiteral("Стаж"));
    EXPECT_EQ(w.copyField(Field::kind(2)), QStringLiteral("Вредность"));
    const QModelIndex day = w.cellOf(date(2, 9));
    w->SGCClick(day.column(), day.row());
    EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("02.09.2013-15.09.2013"));
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("01.05.2013-30.05.2013"));
}

TEST_F(EntitlementTest, AddingRows)
{
    openWith({dated("28", "01.05.2013-30.05.2013")});
    CardPage &page = *w.card();
    EXPECT_FALSE(page.N8->isEnabled()) << "one period: nothing to delete";
    EXPECT_TRUE(page.N7->isEnabled());

    focusDays(1);
    gui::key(grid(), Qt::Key_Insert);
    EXPECT_EQ(w.entitlement()->rowCount(), 3);
    EXPECT_EQ(grid()->height(), 54);
    EXPECT_EQ(w.copyField(Field::LineCount), QStringLiteral("2"));
    EXPECT_EQ(w.computation().CurRec.field(Field::LineCount), QStringLiteral("2"));
    page.N7->trigger();
    page.N7->trigger();
    EXPECT_EQ(w.entitlement()->rowCount(), 5);
    EXPECT_EQ(w.copyField(Field::LineCount), QStringLiteral("4"));
    EXPECT_EQ(grid()->y(), 2) << "five rows move the grid up";
    page.N7->trigger();
    EXPECT_EQ(w.entitlement()->rowCount(), 6);
    EXPECT_FALSE(page.N7->isEnabled());
    EXPECT_EQ(grid()->height(), 108);
    page.N7->trigger();
    EXPECT_EQ(w.entitlement()->rowCount(), 6) << "full";

    // Typing a count only into the third row leaves the second empty; the recomputation then
    // shows PeriodCount + 1 rows, so the third drops out of view while its data stays.
    makeCurrent(3);
    w->DGSetEditText(3, 3, QStringLiteral("7"));
    EXPECT_EQ(w.entitlement()->rowCount(), 3);
    EXPECT_EQ(w.computation().CurRec.field(Field::days(3)), QStringLiteral("7"));
}

TEST_F(EntitlementTest, DeletingRows)
{
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("14", "01.08.2013-14.08.2013", QStringLiteral("Дополн")),
              dated("7", "02.09.2013-08.09.2013", QStringLiteral("Стаж"))});
    EXPECT_EQ(w.entitlement()->rowCount(), 4);
    makeCurrent(2);
    w.card()->N8->trigger();
    EXPECT_EQ(w.entitlement()->rowCount(), 3);
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("7"));
    EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("02.09.2013-08.09.2013"));
    EXPECT_EQ(w.copyField(Field::kind(2)), QStringLiteral("Стаж"));
    EXPECT_EQ(w.copyField(Field::days(3)), QString());
    EXPECT_EQ(w.copyField(Field::period(3)), QString());
    EXPECT_EQ(w.copyField(Field::LineCount), QStringLiteral("2")) << "the computation's own";
    EXPECT_EQ(w.background(date(5, 8)), QColor(Qt::white));
    EXPECT_EQ(w.card()->Lb9->text(), QStringLiteral("35"));

    // Delete in the editor deletes the row; at two rows it does nothing and never edits the text.
    focusDays(2);
    gui::key(grid(), Qt::Key_5);
    ASSERT_NE(qobject_cast<EntitlementEditor *>(QApplication::focusWidget()), nullptr);
    gui::key(grid(), Qt::Key_Delete);
    EXPECT_EQ(w.entitlement()->rowCount(), 2);
    EXPECT_EQ(w.computation().CurPeriod, 1);
    EXPECT_EQ(w.copyField(Field::days(2)), QString());
    focusDays(1);
    gui::key(grid(), Qt::Key_Delete);
    EXPECT_EQ(w.entitlement()->rowCount(), 2);
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("28"));
    type(QStringLiteral("3"));
    gui::key(grid(), Qt::Key_Home);
    gui::key(grid(), Qt::Key_Delete);
    EXPECT_EQ(editor()->text(), QStringLiteral("3")) << "Delete never edits the count";
    EXPECT_EQ(w.entitlement()->rowCount(), 2);
}

TEST_F(EntitlementTest, DeletingRowFourWritesItsLineCount)
{
    openWith({dated("7", ""), dated("7", ""), dated("7", ""), dated("7", ""), dated("7", "")});
    makeCurrent(4);
    w->RxSpeedButton2Click();
    EXPECT_EQ(w.computation().CurRec.field(Field::LineCount), QStringLiteral("3"));
    EXPECT_EQ(w.computation().CurRec.field(Field::days(5)), QString());
}

TEST_F(EntitlementTest, ThePeriodMenuListsTheRowsByKind)
{
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("14", "01.08.2013-14.08.2013", QString())});
    w->computation.CurPeriod = 2;
    emit w.card()->PM1->aboutToShow();
    const QList<QAction *> entries = w.card()->PM1->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), Main);
    EXPECT_EQ(entries[0]->data().toInt(), 1);
    EXPECT_FALSE(entries[0]->isChecked());
    EXPECT_EQ(entries[1]->text(), QStringLiteral("Дополн")) << "the computation gave period 2 its kind";
    EXPECT_EQ(entries[1]->data().toInt(), 2);
    EXPECT_TRUE(entries[1]->isChecked());

    entries[0]->trigger();
    EXPECT_EQ(w.computation().CurPeriod, 1);
    EXPECT_TRUE(w.underlined(date(6, 5)));
    emit w.card()->PM1->aboutToShow();
    EXPECT_EQ(w.card()->PM1->actions().size(), 2) << "rebuilt, not added to";
    EXPECT_TRUE(w.card()->PM1->actions()[0]->isChecked());
}

TEST_F(EntitlementTest, ACardWithoutComputedPeriodsShowsItsOwnRowsAndEditsCount)
{
    // The first employee has three dated periods; the second none at all.
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("14", "01.08.2013-14.08.2013"), dated("7", "02.09.2013-08.09.2013")},
             {employeeLine(6, QStringLiteral("Петрова Анна"), {{QStringLiteral("14"), QString(), QString()}})});
    EXPECT_EQ(w.entitlement()->rowCount(), 4);
    w.open(2);
    EXPECT_EQ(w.entitlement()->rowCount(), 2) << "its own single row, not the previous card's three";
    EXPECT_EQ(w.card()->Lb9->text(), QStringLiteral("14"));
    EXPECT_FALSE(w.changed());
    EXPECT_EQ(w.visibleButtons(), QStringLiteral("RSB2 RSB5"));

    makeCurrent(1);
    w->DGSetEditText(3, 1, QStringLiteral("21"));
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("21"));
    EXPECT_EQ(w.card()->Lb9->text(), QStringLiteral("21"));
    EXPECT_TRUE(w.changed()) << "the edit shows as a change";
    EXPECT_EQ(w.visibleButtons(), QStringLiteral("RSB1 RSB3"));
    w.card()->N2->trigger();
    EXPECT_EQ(w.copyField(Field::kind(1)), QStringLiteral("Дополн"));

    w.card()->RSB3->click();
    EXPECT_EQ(w.storedField(Field::days(1)), QStringLiteral("21"));
    EXPECT_EQ(w.storedField(Field::kind(1)), QStringLiteral("Дополн"));
    EXPECT_FALSE(w.changed());
    EXPECT_TRUE(w.errors.isEmpty());
}
