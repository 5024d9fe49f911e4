// The card's entitlement grid: what its cells show, typed day counts applied at every keystroke,
// kinds from the menu, rows added and deleted (also by Insert and Delete in the grid and its
// editor), counts that are refused, the calendar's period menu, and cards none of whose periods
// can be computed.
#include "card_page_object.h"

#include "app/card/entitlement_editor.h"
#include "app/kind_colour.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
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
    QTableView *grid() const { return w.card.entitlementGrid(); }
    QModelIndex days(int row) const { return w.card.days(row); }
    QString cell(int row, int column) const { return w.card.cell(row, column); }
    QLineEdit *editor() const { return w.card.editor(); }
    // Keys as the user types them: each goes to whatever has the focus, the editor once it is open.
    void type(const QString &keys) { gui::type(grid(), keys); }
    // Period `row` made current, and the focus on its "Дни" cell, the way a click there gives them.
    void focusDays(int row) { w.card.clickDays(row); }
};

} // namespace

TEST_F(EntitlementTest, GridLookAndSize)
{
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("14", "01.08.2013-16.08.2013", QStringLiteral("Дополн"))});
    QAbstractItemModelTester tester(w.card.entitlement(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EntitlementModel &m = *w.card.entitlement();
    EXPECT_EQ(m.columnCount(), 4);
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(grid()->height(), 54);
    EXPECT_EQ(grid()->geometry(), QRect(461, 20, 270, 54));
    EXPECT_EQ(w.card.totalText(), QStringLiteral("42"));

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
              QColor::fromRgb(kindColour(QStringLiteral("Дополн"))));
    EXPECT_EQ(m.index(1, 1).flags(), Qt::NoItemFlags) << "the fixed columns take no focus";
    EXPECT_EQ(m.index(1, 2).flags(), Qt::NoItemFlags);
    EXPECT_TRUE(m.index(1, 0).flags() & Qt::ItemIsEditable) << "the start is typed in";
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
    EXPECT_EQ(w.card.entitlement()->rowCount(), 3);
    EXPECT_EQ(cell(2, 3), QString());
    EXPECT_EQ(w.card.entitlement()->index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(40, 83, 172));
    EXPECT_EQ(w.card.entitlement()->index(2, 3).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    focusDays(2);
    w.card.chooseFromKindsMenu("irregularKindAction");
    EXPECT_EQ(w.shown().part(2).kind, QStringLiteral("Ненорм"));
}

TEST_F(EntitlementTest, TypingACountAppliesEveryKeystroke)
{
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("7", "01.08.2013-07.08.2013", QStringLiteral("Дополн"))});
    focusDays(2);
    ASSERT_EQ(w.currentPeriod(), 2);

    gui::key(grid(), Qt::Key_1);
    ASSERT_NE(editor(), nullptr) << "typing opens the editor";
    EXPECT_EQ(editor()->text(), QStringLiteral("1")) << "it opens empty, so the count is replaced";
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("1"));
    EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("01.08.2013-01.08.2013"));
    EXPECT_EQ(w.card.totalText(), QStringLiteral("29"));

    gui::key(grid(), Qt::Key_4);
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("14"));
    EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("01.08.2013-14.08.2013"));
    EXPECT_EQ(w.card.totalText(), QStringLiteral("42"));
    EXPECT_EQ(w.card.background(date(14, 8)), QColor::fromRgb(kindColour(QStringLiteral("Дополн"))));
    EXPECT_TRUE(w.changed());
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("cancelCardButton saveCardButton"));

    // Erasing applies what is left; an empty editor keeps the last count applied.
    gui::key(grid(), Qt::Key_Backspace);
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("1"));
    gui::key(grid(), Qt::Key_Backspace);
    EXPECT_EQ(editor()->text(), QString());
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("1"));
    EXPECT_TRUE(w.errors.isEmpty());
}

TEST_F(EntitlementTest, ACountThatIsNoNumberIsRefusedAndTheProgramGoesOn)
{
    openWith({dated("28", "01.05.2013-30.05.2013")});
    // The message must not be a modal box: its event loop would run inside the editor's own key
    // handler, and could delete the editor under it.
    w->showError = [](const QString &message) { ADD_FAILURE() << "a box: " << message.toStdString(); };
    focusDays(1);
    type(QStringLiteral("1a"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), QStringLiteral("1")) << "the editor keeps the count last applied";
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("1"));
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("01.05.2013-02.05.2013"));
    EXPECT_EQ(w.card.statusText(),
              QStringLiteral("Период 1: «1a» — не число дней. Число дней вводится цифрами; оставлено 1 дн."));
    gui::key(grid(), Qt::Key_Return);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("1"));

    // A letter as the first key: the editor stays empty and the stored count stays.
    w.card.cancel();
    focusDays(1);
    type(QStringLiteral("a"));
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("28"));
    EXPECT_FALSE(w.changed());
    EXPECT_TRUE(w.card.statusText().contains(QStringLiteral("оставлено 28 дн.")));

    // However a text reaches the editor, it is refused the same way: here pasted whole.
    QApplication::clipboard()->setText(QStringLiteral("1x"));
    gui::key(grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(w.card.statusText().contains(QStringLiteral("«1x» — не число дней")))
        << w.card.statusText().toStdString();
    EXPECT_EQ(w.shown().part(1).days, QStringLiteral("28"));
}

// No days, or fewer, make no period: refused with a message as letters are, the count kept as it
// was when the editor opened (a minus is no longer dropped, which made "-5" a count of 5).
TEST_F(EntitlementTest, ACountOfNoDaysOrFewerIsRefusedAndTheCountStays)
{
    openWith({dated("28", "01.05.2013-30.05.2013")});
    w->showError = [](const QString &message) { ADD_FAILURE() << "a box: " << message.toStdString(); };
    for (const char *typed : {"0", "00", "-", "-5", "-0"}) {
        SCOPED_TRACE(typed);
        focusDays(1);
        type(QString::fromLatin1(typed));
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->text(), QString::fromLatin1(typed)) << "what was typed shows";
        EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("28"));
        EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("01.05.2013-30.05.2013"));
        EXPECT_FALSE(w.changed());
        EXPECT_EQ(w.card.statusText(),
                  QStringLiteral("Период 1: «%1» — не число дней: в периоде не меньше одного дня. Период "
                                 "оставлен как был: 01.05.2013-30.05.2013, 28 дн.")
                      .arg(QString::fromLatin1(typed)));
        gui::key(grid(), Qt::Key_Escape);
    }

    // A count applied on the way does not stay either: the period is back where the editor opened.
    focusDays(1);
    type(QStringLiteral("1"));
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("1"));
    gui::key(grid(), Qt::Key_Backspace);
    type(QStringLiteral("0"));
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("28"));
    EXPECT_EQ(w.card.totalText(), QStringLiteral("28"));
    EXPECT_EQ(w.card.background(date(2, 5)), QColor(3, 165, 32));
    // A minus anywhere but in front is refused as a letter is.
    gui::key(grid(), Qt::Key_Backspace);
    type(QStringLiteral("7-"));
    EXPECT_EQ(editor()->text(), QStringLiteral("7"));
    EXPECT_TRUE(w.card.statusText().contains(QStringLiteral("«7-» — не число дней")))
        << w.card.statusText().toStdString();
}

// The start typed in the "Начало" cell is the start a click on that day gives: the same period,
// marks and refusals.
TEST_F(EntitlementTest, AStartTypedInItsCellMovesThePeriodAsAClickOnTheDay)
{
    openWith({dated("14", "01.07.2013-14.07.2013"), dated("7", "01.09.2013-07.09.2013", QStringLiteral("Дополн"))});
    EXPECT_TRUE(w.card.start(1).data(Qt::ToolTipRole).toString().contains(QStringLiteral("дд.мм.гггг")));
    w.card.typeStart(2, QStringLiteral("10.06.2013"));
    EXPECT_EQ(editor(), nullptr);
    EXPECT_FALSE(w.card.statusShown()) << w.card.statusText().toStdString();
    EXPECT_EQ(w.currentPeriod(), 2) << "the row typed in is the period moved";
    const QString typed = w.copyLine();
    EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("10.06.2013-17.06.2013")) << "12 June is a holiday";
    EXPECT_EQ(w.card.background(date(17, 6)), QColor::fromRgb(kindColour(QStringLiteral("Дополн"))));
    EXPECT_EQ(w.card.background(date(7, 9)), QColor(Qt::white));
    EXPECT_EQ(w.card.framed(), date(10, 6));
    EXPECT_TRUE(w.changed());

    w.card.cancel();
    focusDays(2);
    w.card.clickDay(date(10, 6));
    EXPECT_EQ(w.copyLine(), typed);

    // A few keys mend the start shown: its editor opens on it.
    w.card.cancel();
    gui::doubleClickCell(grid(), w.card.start(1));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), QStringLiteral("01.07.2013"));
    gui::key(grid(), Qt::Key_Home);
    gui::key(grid(), Qt::Key_Delete);
    gui::key(grid(), Qt::Key_Delete);
    EXPECT_EQ(editor()->text(), QStringLiteral(".07.2013"));
    EXPECT_EQ(w.card.entitlement()->rowCount(), 3) << "Delete edits the date, the row stays";
    type(QStringLiteral("28"));
    gui::key(grid(), Qt::Key_Tab);
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("28.07.2013-10.08.2013"));

    // Esc drops what was typed.
    w.card.cancel();
    gui::clickCell(grid(), w.card.start(1));
    type(QStringLiteral("01.03.2013"));
    gui::key(grid(), Qt::Key_Escape);
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("01.07.2013-14.07.2013"));
    EXPECT_FALSE(w.changed());
}

TEST_F(EntitlementTest, AStartThatCannotBeIsRefusedWithItsReason)
{
    openWith({dated("28", "01.07.2013-28.07.2013"), {QString(), QStringLiteral("01.08.2013"), QString()}});
    w->showError = [](const QString &message) { ADD_FAILURE() << "a box: " << message.toStdString(); };
    const struct {
        const char *name;
        int row;
        QString typed;
        QString message;
    } cases[] = {
        {"no date", 1, QStringLiteral("31.02.2013"), QStringLiteral("Период 1: «31.02.2013» — не дата")},
        {"letters", 1, QStringLiteral("июль"), QStringLiteral("Период 1: «июль» — не дата")},
        {"before the calendar", 1, QStringLiteral("31.12.2012"),
         QStringLiteral("Период 1: 31.12.2012 — вне производственного календаря (с 01.01.2013 по 02.01.2015); "
                        "период оставлен как был.")},
        {"after the calendar", 1, QStringLiteral("01.02.2015"),
         QStringLiteral("Период 1: 01.02.2015 — вне производственного календаря (с 01.01.2013 по 02.01.2015); "
                        "период оставлен как был.")},
        {"no end within the calendar", 1, QStringLiteral("20.12.2014"),
         QStringLiteral("Период 1: 28 дн. от 20.12.2014 не умещаются в производственный календарь — период "
                        "оставлен как был.")},
        {"no count to count off", 2, QStringLiteral("01.08.2013"),
         QStringLiteral("Период 2: число дней не задано. Введите его в столбце «Дни», затем выберите день начала.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        w.card.typeStart(c.row, c.typed);
        EXPECT_EQ(w.card.statusText(), c.message);
        EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("01.07.2013-28.07.2013"));
        EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("01.08.2013"));
        EXPECT_EQ(w.card.background(date(28, 7)), QColor(3, 165, 32));
        EXPECT_FALSE(w.changed());
    }
}

TEST_F(EntitlementTest, AnErrorInAnotherPeriodWhileTypingIsShownOnTheCard)
{
    // A count in the workbook that is no number: opening the card says so once, in a box.
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("x", "01.08.2013-14.08.2013")});
    ASSERT_EQ(w.errors, QStringList{QStringLiteral("Отдел, строка 5, Иванов Иван: Период 2: «x» — не целое число")});
    ASSERT_TRUE(w.card.isCurrent()) << "the card opens, so that the count can be mended";
    w->showError = [](const QString &message) { ADD_FAILURE() << "a box: " << message.toStdString(); };
    focusDays(1);
    type(QStringLiteral("14"));
    EXPECT_EQ(w.card.statusText(), QStringLiteral("Период 2: «x» — не целое число"));
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("14"));
    ASSERT_NE(editor(), nullptr) << "the editor is still there";
    gui::key(grid(), Qt::Key_Return);
    focusDays(2);
    type(QStringLiteral("7"));
    EXPECT_TRUE(!w.card.statusShown());
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("01.05.2013-16.05.2013"));
    EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("01.08.2013-07.08.2013"));
}

TEST_F(EntitlementTest, ACountTheCalendarCannotHoldPutsThePeriodBackAsItWas)
{
    openWith({dated("10", "05.02.2013-14.02.2013")});
    focusDays(1);
    type(QStringLiteral("400"));
    EXPECT_TRUE(w.errors.isEmpty());
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("10")) << "not the 40 typed on the way";
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("05.02.2013-14.02.2013"));
    EXPECT_EQ(w.card.totalText(), QStringLiteral("10"));
    EXPECT_FALSE(w.changed());
    EXPECT_EQ(w.card.statusText(),
              QStringLiteral("Период 1: 400 дн. от 05.02.2013 не умещаются в производственный календарь — "
                             "период оставлен как был: 05.02.2013-14.02.2013, 10 дн."));
    EXPECT_EQ(w.card.background(date(20, 6)), QColor(Qt::white)) << "no year of marks";
    EXPECT_EQ(w.card.background(date(14, 2)), QColor(3, 165, 32));

    gui::key(grid(), Qt::Key_Backspace);
    EXPECT_TRUE(!w.card.statusShown()) << "a count that fits clears the message";
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("40"));
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("05.02.2013-18.03.2013"));
}

TEST_F(EntitlementTest, KindsFromTheMenu)
{
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("14", "01.08.2013-14.08.2013", QStringLiteral("Дополн"))});
    const CardPageObject &card = w.card;
    const QList<QAction *> entries = card.kindsMenu()->actions();
    ASSERT_EQ(entries.size(), 12);
    const char *kinds[] = {"mainKindAction",      "additionalKindAction", "harmfulKindAction",
                           "irregularKindAction", "agreementKindAction",  "seniorityKindAction"};
    for (int tag = 0; tag < 6; ++tag) {
        EXPECT_EQ(entries[tag], card.action(kinds[tag]));
        EXPECT_EQ(entries[tag]->data().toInt(), tag);
    }
    EXPECT_TRUE(entries[6]->isSeparator());
    EXPECT_EQ(entries[7], card.action("addRowAction"));
    EXPECT_EQ(entries[8], card.action("deleteRowAction"));
    EXPECT_TRUE(entries[9]->isSeparator());
    EXPECT_EQ(entries[10], card.action("movePartAction"));
    EXPECT_EQ(entries[11], card.action("actualStartAction"));

    focusDays(2);
    card.chooseFromKindsMenu("harmfulKindAction");
    EXPECT_EQ(w.copyField(Field::kind(2)), QStringLiteral("Вредность"));
    EXPECT_EQ(w.card.background(date(5, 8)), QColor(255, 255, 0));
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("cancelCardButton saveCardButton"));
    EXPECT_EQ(w.employeeCard().working().form(), LineForm::Fields24)
        << "the card's edits write the line form the computation writes";
    EXPECT_EQ(w.copyLine(), RecordLine::lineOf(w.shown()));

    // With period 2 current from the calendar's menu while the grid's row is 1, a kind changes
    // row 1 and a calendar click moves period 2.
    focusDays(1);
    card.choosePeriod(2);
    card.chooseFromKindsMenu("seniorityKindAction");
    EXPECT_EQ(w.copyField(Field::kind(1)), QStringLiteral("Стаж"));
    EXPECT_EQ(w.copyField(Field::kind(2)), QStringLiteral("Вредность"));
    card.clickDay(date(2, 9));
    EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("02.09.2013-15.09.2013"));
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("01.05.2013-30.05.2013"));
}

TEST_F(EntitlementTest, AddingRows)
{
    openWith({dated("28", "01.05.2013-30.05.2013")});
    const CardPageObject &card = w.card;
    EXPECT_FALSE(card.action("deleteRowAction")->isEnabled()) << "one period: nothing to delete";
    EXPECT_TRUE(card.action("addRowAction")->isEnabled());

    focusDays(1);
    gui::key(grid(), Qt::Key_Insert);
    EXPECT_EQ(w.card.entitlement()->rowCount(), 3);
    EXPECT_EQ(grid()->height(), 54);
    EXPECT_EQ(w.copyField(Field::LineCount), QStringLiteral("2"));
    EXPECT_EQ(w.shown().lineCount, QStringLiteral("2"));
    card.addRow();
    card.addRow();
    EXPECT_EQ(w.card.entitlement()->rowCount(), 5);
    EXPECT_EQ(w.copyField(Field::LineCount), QStringLiteral("4"));
    EXPECT_EQ(grid()->y(), 2) << "five rows move the grid up";
    card.addRow();
    EXPECT_EQ(w.card.entitlement()->rowCount(), 6);
    EXPECT_FALSE(card.action("addRowAction")->isEnabled());
    EXPECT_EQ(grid()->height(), 108);
    card.addRow();
    EXPECT_EQ(w.card.entitlement()->rowCount(), 6) << "full";

    // Typing a count only into the third row leaves the second empty; the rows the user added
    // stay on the card, the empty ones included.
    w.card.typeCount(3, QStringLiteral("7"));
    EXPECT_EQ(w.card.entitlement()->rowCount(), 6);
    EXPECT_EQ(cell(3, 3), QStringLiteral("7"));
    EXPECT_EQ(w.shown().part(3).days, QStringLiteral("7"));
    w.card.cancel();
    EXPECT_EQ(w.card.entitlement()->rowCount(), 2) << "a card opened anew has only its own rows";
}

TEST_F(EntitlementTest, EveryPeriodUpToTheLastFilledOneIsInTheGrid)
{
    // Days 14, none, 7: period 3 counts in the total and on the calendar, so it is in the grid.
    openWith({dated("14", "04.03.2013-17.03.2013"), dated("", ""),
              dated("7", "01.07.2013-07.07.2013", QStringLiteral("Стаж"))});
    EXPECT_EQ(w.card.entitlement()->rowCount(), 4);
    EXPECT_EQ(cell(3, 0), QStringLiteral("01.07.2013"));
    EXPECT_EQ(cell(3, 3), QStringLiteral("7"));
    EXPECT_EQ(cell(2, 3), QString());
    EXPECT_EQ(w.card.totalText(), QStringLiteral("21"));
    w.card.addRow();
    EXPECT_EQ(w.card.entitlement()->rowCount(), 5) << "a row is added, not revealed";

    // Dates without a count are shown too.
    openWith({dated("14", "04.03.2013-17.03.2013"), dated("", "01.07.2013-07.07.2013")});
    EXPECT_EQ(w.card.entitlement()->rowCount(), 3);
    EXPECT_EQ(cell(2, 0), QStringLiteral("01.07.2013"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("07.07.2013"));
}

TEST_F(EntitlementTest, APeriodBeforeThePlanningYearIsShownFadedWithAHint)
{
    openWith({dated("10", "15.12.2012-25.12.2012"), dated("14", "01.07.2013-14.07.2013", QStringLiteral("Дополн"))});
    EXPECT_EQ(cell(1, 0), QStringLiteral("15.12.2012"));
    const QModelIndex old = w.card.entitlement()->index(1, 2);
    EXPECT_TRUE(old.data(Qt::ToolTipRole).toString().contains(QStringLiteral("до 2013 года")));
    EXPECT_NE(old.data(Qt::BackgroundRole).value<QBrush>().color(), QColor::fromRgb(kindColour(Main)));
    EXPECT_NE(old.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    const QModelIndex current = w.card.entitlement()->index(2, 2);
    EXPECT_EQ(current.data(Qt::ToolTipRole), QVariant());
    EXPECT_EQ(current.data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor::fromRgb(kindColour(QStringLiteral("Дополн"))));
}

TEST_F(EntitlementTest, DeletingRows)
{
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("14", "01.08.2013-14.08.2013", QStringLiteral("Дополн")),
              dated("7", "02.09.2013-08.09.2013", QStringLiteral("Стаж"))});
    EXPECT_EQ(w.card.entitlement()->rowCount(), 4);
    focusDays(2);
    w.card.deleteRow();
    EXPECT_EQ(w.card.entitlement()->rowCount(), 3);
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("7"));
    EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("02.09.2013-08.09.2013"));
    EXPECT_EQ(w.copyField(Field::kind(2)), QStringLiteral("Стаж"));
    EXPECT_EQ(w.copyField(Field::days(3)), QString());
    EXPECT_EQ(w.copyField(Field::period(3)), QString());
    EXPECT_EQ(w.copyField(Field::LineCount), QStringLiteral("2")) << "the computation's own";
    EXPECT_EQ(w.card.background(date(5, 8)), QColor(Qt::white));
    EXPECT_EQ(w.card.totalText(), QStringLiteral("35"));

    // Delete in the editor deletes the row; at two rows it does nothing and never edits the text.
    focusDays(2);
    gui::key(grid(), Qt::Key_5);
    ASSERT_NE(qobject_cast<EntitlementEditor *>(QApplication::focusWidget()), nullptr);
    gui::key(grid(), Qt::Key_Delete);
    EXPECT_EQ(w.card.entitlement()->rowCount(), 2);
    EXPECT_EQ(w.currentPeriod(), 1);
    EXPECT_EQ(w.copyField(Field::days(2)), QString());
    focusDays(1);
    gui::key(grid(), Qt::Key_Delete);
    EXPECT_EQ(w.card.entitlement()->rowCount(), 2);
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("28"));
    type(QStringLiteral("3"));
    gui::key(grid(), Qt::Key_Home);
    gui::key(grid(), Qt::Key_Delete);
    EXPECT_EQ(editor()->text(), QStringLiteral("3")) << "Delete never edits the count";
    EXPECT_EQ(w.card.entitlement()->rowCount(), 2);
}

TEST_F(EntitlementTest, DeletingARowWhileTypingClosesTheEditor)
{
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("14", "01.08.2013-14.08.2013", QStringLiteral("Дополн")),
              dated("7", "02.09.2013-08.09.2013", QStringLiteral("Стаж"))});
    focusDays(2);
    type(QStringLiteral("5"));
    ASSERT_NE(qobject_cast<EntitlementEditor *>(QApplication::focusWidget()), nullptr);
    gui::key(grid(), Qt::Key_Delete);
    EXPECT_EQ(w.card.entitlement()->rowCount(), 3);
    EXPECT_EQ(cell(2, 3), QStringLiteral("7")) << "period 3 moved up into row 2";
    EXPECT_TRUE(gui::waitUntil([&] { return grid()->findChildren<EntitlementEditor *>().isEmpty(); }))
        << "no editor is left over the row that moved up";
    EXPECT_TRUE(grid()->hasFocus());
    type(QStringLiteral("9"));
    EXPECT_EQ(w.copyField(Field::days(2)), QStringLiteral("9")) << "typing goes on in a new editor";
}

TEST_F(EntitlementTest, DeletingRowFourWritesItsLineCount)
{
    openWith({dated("7", ""), dated("7", ""), dated("7", ""), dated("7", ""), dated("7", "")});
    focusDays(4);
    w.card.deleteRow();
    EXPECT_EQ(w.shown().lineCount, QStringLiteral("3"));
    EXPECT_EQ(w.shown().part(5).days, QString());
}

TEST_F(EntitlementTest, ThePeriodMenuNamesTheRowsByKindAndDates)
{
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("14", "01.08.2013-14.08.2013", QString())});
    w.card.addRow();
    focusDays(2);
    QMenu *menu = w.card.openPeriodMenu(date(10, 10));
    ASSERT_TRUE(menu->isVisible());
    const QList<QAction *> entries = menu->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("1. Основной: 01.05.2013-30.05.2013, 28 дн."));
    EXPECT_EQ(entries[0]->data().toInt(), 1);
    EXPECT_FALSE(entries[0]->isChecked());
    EXPECT_EQ(entries[1]->text(), QStringLiteral("2. Дополн: 01.08.2013-14.08.2013, 14 дн."))
        << "the computation gave period 2 its kind";
    EXPECT_EQ(entries[1]->data().toInt(), 2);
    EXPECT_TRUE(entries[1]->isChecked());
    EXPECT_EQ(entries[2]->text(), QStringLiteral("3. (без вида): без дат"));

    gui::click(menu, menu->actionGeometry(entries[0]).center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(w.currentPeriod(), 1);
    EXPECT_TRUE(w.card.underlined(date(6, 5)));
    w.card.openPeriodMenu(date(10, 10));
    EXPECT_EQ(menu->actions().size(), 3) << "rebuilt, not added to";
    EXPECT_TRUE(menu->actions()[0]->isChecked());
    gui::key(menu, Qt::Key_Escape);
}

TEST_F(EntitlementTest, EscClosesTheEditorFirstThenCancels)
{
    openWith({dated("28", "01.05.2013-30.05.2013")});
    focusDays(1);
    type(QStringLiteral("14"));
    ASSERT_NE(editor(), nullptr);
    gui::key(grid(), Qt::Key_Escape);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("14")) << "what was typed is applied";
    ASSERT_TRUE(w.changed());
    gui::key(grid(), Qt::Key_Escape);
    EXPECT_FALSE(w.changed());
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("28"));
    EXPECT_TRUE(w.card.isCurrent());
    gui::key(grid(), Qt::Key_Escape);
    EXPECT_TRUE(ListPageObject(w).isCurrent()) << "with nothing to cancel, Esc goes back to the list";
}

TEST_F(EntitlementTest, ACardWithoutComputedPeriodsShowsItsOwnRowsAndEditsCount)
{
    // The first employee has three dated periods; the second none at all.
    openWith({dated("28", "01.05.2013-30.05.2013"), dated("14", "01.08.2013-14.08.2013"),
              dated("7", "02.09.2013-08.09.2013")},
             {employeeLine(6, QStringLiteral("Петрова Анна"), {{QStringLiteral("14"), QString(), QString()}})});
    EXPECT_EQ(w.card.entitlement()->rowCount(), 4);
    w.open(2);
    EXPECT_EQ(w.card.entitlement()->rowCount(), 2) << "its own single row, not the previous card's three";
    EXPECT_EQ(w.card.totalText(), QStringLiteral("14"));
    EXPECT_FALSE(w.changed());
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("backToListButton previousEmployeeButton"));

    w.card.typeCount(1, QStringLiteral("21"));
    EXPECT_EQ(w.copyField(Field::days(1)), QStringLiteral("21"));
    EXPECT_EQ(w.card.totalText(), QStringLiteral("21"));
    EXPECT_TRUE(w.changed()) << "the edit shows as a change";
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("cancelCardButton saveCardButton"));
    w.card.chooseFromKindsMenu("additionalKindAction");
    EXPECT_EQ(w.copyField(Field::kind(1)), QStringLiteral("Дополн"));

    w.card.save();
    EXPECT_EQ(w.storedField(Field::days(1)), QStringLiteral("21"));
    EXPECT_EQ(w.storedField(Field::kind(1)), QStringLiteral("Дополн"));
    EXPECT_FALSE(w.changed());
    EXPECT_TRUE(w.errors.isEmpty());
}
