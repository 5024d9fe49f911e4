// The card's year calendar: titles, the colours of days after their kind and the periods that
// count them, the choice of a period's start by a click or by Enter on the framed day, and the two
// views.
#include "card_page_object.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace card_test;

namespace {

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QColor Green(3, 165, 32); // "Основной"
const QColor Lime(0, 255, 0);   // "Дополн"

// Periods: 1 from 01.05.2013 for 28 days (Основной), 2 from 27.05.2013 for 14 days (Дополн), so
// the two share 27.05 to 30.05.
QStringList twoPeriods()
{
    return {employeeLine(5, QStringLiteral("Иванов Иван"),
                         {{QStringLiteral("28"), QStringLiteral("01.05.2013-30.05.2013"), QStringLiteral("Основной")},
                          {QStringLiteral("14"), QStringLiteral("27.05.2013-09.06.2013"), QStringLiteral("Дополн")}}),
            employeeLine(6, QStringLiteral("Петрова Анна"),
                         {{QStringLiteral("14"), QString(), QStringLiteral("Основной")}})};
}

struct CalendarTest : ::testing::Test {
    Window w;
    void SetUp() override
    {
        w.loadSheet(twoPeriods());
        w.open(1);
    }
    void click(const QDate &day)
    {
        ASSERT_TRUE(w.card.cellOf(day).isValid()) << day.toString().toStdString();
        w.card.clickDay(day);
    }
};

} // namespace

TEST_F(CalendarTest, ModelIsConsistent)
{
    QAbstractItemModelTester tester(w.card.calendar(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(w.card.calendar()->rowCount(), 13);
    EXPECT_EQ(w.card.calendar()->columnCount(), 38);
    EXPECT_EQ(w.card.calendarGrid()->size(), QSize(824, 273));
    EXPECT_EQ(w.card.calendarGrid()->pos(), QPoint(54, 157));
    const QTableView &grid = *w.card.calendarGrid();
    EXPECT_EQ(grid.columnViewportPosition(37) + grid.columnWidth(37), grid.viewport()->width())
        << "the month column and the 37 day columns fill the grid";
}

TEST_F(CalendarTest, TitlesOfTheJanuaryView)
{
    CardCalendarModel &m = *w.card.calendar();
    EXPECT_EQ(m.index(1, 0).data().toString(), QStringLiteral("  01.2013 Январь"));
    EXPECT_EQ(m.index(10, 0).data().toString(), QStringLiteral("  10.2013 Октябрь"));
    EXPECT_EQ(m.index(12, 0).data().toString(), QStringLiteral("  12.2013 Декабрь"));
    EXPECT_EQ(m.index(0, 0).data().toString(), QString());
    EXPECT_EQ(m.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(245, 222, 7));
    EXPECT_EQ(m.index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 128));

    const char16_t *titles[] = {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"СБ", u"ВС"};
    for (int c = 1; c <= 37; ++c) {
        const QModelIndex title = m.index(0, c);
        EXPECT_EQ(title.data().toString(), QString::fromUtf16(titles[(c - 1) % 7])) << c;
        const bool weekend = (c - 1) % 7 >= 5;
        EXPECT_EQ(title.data(Qt::ForegroundRole).value<QBrush>().color(), weekend ? Red : Black) << c;
        EXPECT_EQ(title.flags(), Qt::NoItemFlags);
    }
    EXPECT_EQ(m.index(3, 0).flags(), Qt::NoItemFlags);
}

TEST_F(CalendarTest, MonthsStandUnderTheirWeekdays)
{
    struct Case {
        const char *name;
        int row;
        int firstColumn;
        int lastColumn;
    } cases[] = {
        {"January 2013 begins on a Tuesday", 1, 2, 32},
        {"June 2013 begins on a Saturday", 6, 6, 35},
        {"December 2013 begins on a Sunday", 12, 7, 37},
    };
    CardCalendarModel &m = *w.card.calendar();
    for (const Case &c : cases) {
        EXPECT_FALSE(m.dateAt(c.row, c.firstColumn - 1).isValid()) << c.name;
        EXPECT_EQ(m.dateAt(c.row, c.firstColumn).day(), 1) << c.name;
        EXPECT_EQ(m.dateAt(c.row, c.lastColumn), m.monthOf(c.row).addMonths(1).addDays(-1)) << c.name;
        EXPECT_FALSE(m.dateAt(c.row, c.lastColumn + 1).isValid()) << c.name;
        EXPECT_EQ(m.index(c.row, c.firstColumn - 1).data().toString(), QString()) << c.name;
        EXPECT_EQ(m.index(c.row, c.firstColumn).data().toString(), QStringLiteral("1")) << c.name;
    }
    EXPECT_EQ(m.dayNumberAt(1, 2), 1);
}

TEST_F(CalendarTest, DaysTakeTheColoursOfTheirKindAndPeriods)
{
    struct Case {
        const char *name;
        QDate day;
        QColor background;
        QColor text;
        bool underline;
    } cases[] = {
        {"a working day", date(15, 4), White, Black, false},
        {"a Saturday", date(13, 4), White, Red, false},
        {"a shortened day", date(30, 4), White, Blue, false},
        {"a holiday", date(12, 6), Red, White, false},
        {"a holiday inside the current period", date(1, 5), Red, White, false},
        {"the second holiday inside it", date(9, 5), Red, White, false},
        {"a day off inside the current period", date(2, 5), Green, Red, true},
        {"a weekend day inside it", date(4, 5), Green, Red, true},
        {"a working day inside it", date(6, 5), Green, Black, true},
        {"a day of both periods", date(28, 5), Blue, White, false},
        {"a day of the other period only", date(3, 6), Lime, Black, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(w.card.background(c.day), c.background) << c.name;
        EXPECT_EQ(w.card.text(c.day), c.text) << c.name;
        EXPECT_EQ(w.card.underlined(c.day), c.underline) << c.name;
    }

    EXPECT_EQ(w.card.cellOf(date(1, 5)).data(Qt::ToolTipRole).toString(), QStringLiteral("01.05.2013, праздник"));
    EXPECT_EQ(w.card.cellOf(date(28, 5)).data(Qt::ToolTipRole).toString(),
              QStringLiteral("28.05.2013, рабочий день; отпуск: Основной, Дополн"));

    // Another period becomes current: the first one's days lose their underline.
    w.card.clickDays(2);
    EXPECT_FALSE(w.card.underlined(date(6, 5)));
    EXPECT_TRUE(w.card.underlined(date(3, 6)));
    EXPECT_TRUE(w.card.underlined(date(28, 5))) << "the highest period marking a day decides";
}

TEST_F(CalendarTest, AClickOnADayStartsTheCurrentPeriodThere)
{
    click(date(10, 6));
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("10.06.2013-08.07.2013"));
    EXPECT_EQ(w.shown().part(1).period, QStringLiteral("10.06.2013-08.07.2013"));
    EXPECT_EQ(w.card.background(date(10, 6)), Green);
    EXPECT_EQ(w.card.background(date(6, 6)), Lime) << "period 2 alone keeps its days";
    EXPECT_EQ(w.card.background(date(6, 5)), White) << "the old days are free again";
    EXPECT_EQ(w.card.background(date(20, 6)), Green);
    EXPECT_TRUE(w.card.underlined(date(20, 6)));
    EXPECT_TRUE(w.changed());
    EXPECT_EQ(w.card.visibleButtons(), QStringLiteral("cancelCardButton saveCardButton"));
    EXPECT_TRUE(w.errors.isEmpty());

    // A second click on the same cell, now the current one, still counts.
    w.card.choosePeriod(2);
    click(date(10, 6));
    EXPECT_EQ(w.copyField(Field::period(2)), QStringLiteral("10.06.2013-24.06.2013"));
}

TEST_F(CalendarTest, CellsThatAreNotDaysDoNothing)
{
    const QString before = w.copyLine();
    w.card.clickCalendarCell(1, 1);  // before 1 January
    w.card.clickCalendarCell(2, 37); // after 28 February
    EXPECT_EQ(w.copyLine(), before);
    EXPECT_TRUE(w.errors.isEmpty());

    w.card.clickCalendarCell(1, 2);
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("01.01.2013-05.02.2013"))
        << "01.01.2013 starts the period; the eight holidays are not counted";
}

TEST_F(CalendarTest, KeysMoveTheFrameAndOnlyEnterOrSpaceChoosesTheDay)
{
    QTableView *grid = w.card.calendarGrid();
    click(date(3, 6));
    ASSERT_EQ(w.copyField(Field::period(1)).left(10), QStringLiteral("03.06.2013"));
    const QString chosen = w.copyLine();
    const auto framed = [&] { return w.card.framed(); };

    gui::key(grid, Qt::Key_Right);
    gui::key(grid, Qt::Key_Right);
    gui::key(grid, Qt::Key_Down);
    EXPECT_EQ(framed(), date(10, 7)) << "the same weekday column of the next month";
    // Digits would search the grid for a day and choose it; they must do nothing at all.
    gui::type(grid, QStringLiteral("15"));
    EXPECT_EQ(framed(), date(10, 7));
    EXPECT_EQ(w.copyLine(), chosen) << "no key moves the period";

    gui::key(grid, Qt::Key_Return);
    EXPECT_EQ(w.copyField(Field::period(1)), QStringLiteral("10.07.2013-06.08.2013"));
    gui::key(grid, Qt::Key_Right);
    gui::key(grid, Qt::Key_Space);
    EXPECT_EQ(w.copyField(Field::period(1)).left(10), QStringLiteral("11.07.2013"));
    EXPECT_TRUE(w.errors.isEmpty());
}

TEST_F(CalendarTest, TheFrameStartsOnTheFirstPeriodsStartOnEveryCard)
{
    const auto framed = [&] { return w.card.framed(); };
    EXPECT_EQ(framed(), date(1, 5));
    click(date(3, 6));
    w.card.laterView();
    EXPECT_EQ(framed(), date(3, 6)) << "the framed day stays framed in the other view";

    w.card.cancel(); // cancel: the card opens again
    EXPECT_EQ(framed(), date(1, 5));
    w.open(2); // a period without dates: the first day shown
    EXPECT_EQ(framed(), date(1, 1));
}

TEST_F(CalendarTest, TheViewButtonsAreReachedWithTab)
{
    const CardPageObject &card = w.card;
    ASSERT_TRUE(card.entitlementGrid()->hasFocus());
    card.key(Qt::Key_Tab);
    EXPECT_TRUE(card.calendarGrid()->hasFocus());
    card.key(Qt::Key_Tab);
    ASSERT_TRUE(card.button("laterViewButton")->hasFocus());
    card.key(Qt::Key_Space);
    EXPECT_EQ(w->session().viewStart(), date(1, 4));
    EXPECT_TRUE(card.button("earlierViewButton")->hasFocus()) << "the focus goes to the button that is shown now";
    card.key(Qt::Key_Space);
    EXPECT_EQ(w->session().viewStart(), date(1, 1));
    EXPECT_TRUE(card.button("laterViewButton")->hasFocus());
}

TEST_F(CalendarTest, ARightClickLeavesThePeriodAlone)
{
    const QString before = w.copyLine();
    w.card.clickDay(date(10, 6), Qt::RightButton);
    EXPECT_EQ(w.copyLine(), before);
}

TEST_F(CalendarTest, ADayForAPeriodWithoutACountIsExplainedAndChangesNothing)
{
    w.card.addRow(); // an empty third row
    w.card.clickDays(3);
    ASSERT_EQ(w.currentPeriod(), 3);
    const QString before = w.copyLine();
    click(date(3, 4));
    EXPECT_TRUE(w.errors.isEmpty()) << "no box with an empty number in it";
    EXPECT_TRUE(w.card.statusText().contains(QStringLiteral("Период 3: число дней не задано")))
        << w.card.statusText().toStdString();
    EXPECT_EQ(w.copyLine(), before);
    for (int day = 1; day <= ProductionCalendar::DayCount; ++day)
        ASSERT_EQ(w.employeeCard().marks()[std::size_t(day)][3], 0) << day;
}

TEST_F(CalendarTest, ACountTheCalendarCannotHoldLeavesThePeriodAsItWas)
{
    // Period 1 with 400 days: no start gives it an end within the calendar.
    ScheduleRow rec = w.shown();
    rec.part(1).days = QStringLiteral("400");
    rec.setForm(LineForm::Fields24);
    setLine(w->session(), lineOfRow(w->session(), w.card.row()), RecordLine::lineOf(rec));
    w.open(1);
    EXPECT_FALSE(!w.card.statusShown()) << "the stored count is reported";
    EXPECT_EQ(w.card.background(date(6, 5)), White) << "and its year of marks is not shown";

    const QString before = w.copyLine();
    click(date(3, 6));
    EXPECT_TRUE(w.errors.isEmpty());
    EXPECT_EQ(w.copyLine(), before);
    EXPECT_EQ(w.card.background(date(4, 6)), Lime) << "only period 2 still marks its days";
    EXPECT_FALSE(!w.card.statusShown());
    EXPECT_TRUE(w.card.statusText().contains(QStringLiteral("400")));
}

TEST_F(CalendarTest, TheTwoViews)
{
    QToolButton *later = w.card.button("laterViewButton");
    QToolButton *earlier = w.card.button("earlierViewButton");
    EXPECT_FALSE(later->isHidden());
    EXPECT_TRUE(earlier->isHidden());

    w.card.laterView();
    EXPECT_EQ(w->session().viewStart(), date(1, 4));
    EXPECT_EQ(w->session().calendarYear(), 2013);
    EXPECT_TRUE(later->isHidden());
    EXPECT_FALSE(earlier->isHidden());
    EXPECT_EQ(w.card.calendar()->index(1, 0).data().toString(), QStringLiteral("  04.2013 Апрель"));
    EXPECT_EQ(w.card.calendar()->index(12, 0).data().toString(), QStringLiteral("  03.2014 Март"));
    // March 2014 begins on a Saturday: its days are the day numbers 425 to 455.
    EXPECT_EQ(w.card.calendar()->dayNumberAt(12, 6), 425);
    EXPECT_EQ(w.card.calendar()->dayNumberAt(12, 36), 455);
    EXPECT_EQ(w.card.background(date(8, 3, 2014)), Red) << "8 March of the next year is a holiday";
    EXPECT_EQ(w.card.background(date(6, 5)), Green) << "the periods stay marked";

    w.card.earlierView();
    EXPECT_EQ(w->session().viewStart(), date(1, 1));
    EXPECT_FALSE(later->isHidden());
    EXPECT_TRUE(earlier->isHidden());
    EXPECT_EQ(w.card.calendar()->index(1, 0).data().toString(), QStringLiteral("  01.2013 Январь"));
}

TEST(CardCalendarYear, TheCalendarShowsThePlanningYear)
{
    Window w;
    if (!w->session().calendarDocuments().has(2014))
        GTEST_SKIP() << "no calendar for 2014";
    ListPageObject(w).chooseYear(2014);
    w.loadSheet(
        {employeeLine(5, QStringLiteral("Белов Андрей"),
                      {{QStringLiteral("28"), QStringLiteral("12.05.2014-08.06.2014"), QStringLiteral("Основной")}})});
    w.open(1);
    EXPECT_EQ(w->session().calendarYear(), 2014);
    EXPECT_EQ(w->session().viewStart(), date(1, 1, 2014));
    EXPECT_EQ(w.card.calendar()->index(1, 0).data().toString(), QStringLiteral("  01.2014 Январь"));
    EXPECT_EQ(w.card.calendar()->dateAt(1, 3), date(1, 1, 2014)) << "1 January 2014 is a Wednesday";
    EXPECT_EQ(w.card.background(date(1, 1, 2014)), Red);
    EXPECT_EQ(w.card.background(date(13, 5, 2014)), Green);

    w.card.laterView();
    EXPECT_EQ(w.card.calendar()->index(1, 0).data().toString(), QStringLiteral("  04.2014 Апрель"));
    EXPECT_EQ(w.card.calendar()->index(12, 0).data().toString(), QStringLiteral("  03.2015 Март"));
    EXPECT_EQ(w->session().calendarYear(), 2014);
    w.card.earlierView();
    EXPECT_EQ(w->session().viewStart(), date(1, 1, 2014));
}
