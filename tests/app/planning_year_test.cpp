// The planning year on the list page: the years on offer, the calendar rebuilt for the chosen one,
// the choice kept between runs, every place that starts from it, and the offer to switch when a
// workbook plans another year.
#include "list_page_object.h"

#include "card_page_object.h"
#include "window_object.h"
#include "app/card/card_page.h"
#include "app/list/list_model.h"
#include "app/list/list_notice_bar.h"
#include "support/record_lines.h"

#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <gtest/gtest.h>

using gui::shown;

namespace {

void chooseYear(MainWindow &w, int year)
{
    ListPageObject(&w).chooseYear(year);
}

QString field(MainWindow &w, int line, int n)
{
    return fieldOf(linesOf(w.session()).at(line), n);
}

} // namespace

TEST(PlanningYear, OffersEveryYearWithACalendarAndStartsAt2013)
{
    gui::Window win;
    MainWindow &w = *win.w;
    const ListPageObject list(win);
    QList<int> years;
    for (int i = 0; i < list.yearSelector()->count(); ++i)
        years << list.yearSelector()->itemData(i).toInt();
    EXPECT_EQ(years, w.session().calendarDocuments().years());
    EXPECT_TRUE(years.contains(2013));
    EXPECT_TRUE(years.contains(2027));
    EXPECT_TRUE(std::is_sorted(years.begin(), years.end()));
    EXPECT_EQ(w.session().planningYear(), 2013);
    EXPECT_EQ(list.yearSelector()->currentData().toInt(), 2013);
    EXPECT_EQ(WindowObject(&w).yearTitle(), "Otpusk 2013");
}

TEST(PlanningYear, TheFirstStartPlansTheYearBeingPlannedOnTheProgramsClock)
{
    const struct {
        QDate today;
        int year;
    } cases[] = {{QDate(2026, 9, 30), 2026}, {QDate(2026, 10, 1), 2027}, {QDate(2040, 1, 1), 2027}};
    for (const auto &c : cases) {
        gui::Window win(true, false, c.today);
        EXPECT_EQ(win->session().planningYear(), c.year) << c.today.toString().toStdString();
        EXPECT_EQ(win->session().calendar().calendarYear, c.year);
        EXPECT_EQ(ListPageObject(win).yearSelector()->currentData().toInt(), c.year);
        EXPECT_EQ(WindowObject(win).yearTitle(), QStringLiteral("Otpusk %1").arg(c.year));
    }
    // A year chosen by the user is kept over it.
    {
        gui::Window win(true, false, QDate(2026, 10, 1));
        chooseYear(*win.w, 2015);
    }
    gui::Window again(true, true, QDate(2026, 10, 1));
    EXPECT_EQ(again->session().planningYear(), 2015);
}

TEST(PlanningYear, ChangingItRebuildsTheCalendarWithoutRecalculatingAndIsRemembered)
{
    {
        gui::Window win;
        MainWindow &w = *win.w;
        const ListPageObject list(win);
        win.loadFixture("list.xls");
        const QStringList loaded = linesOf(w.session());
        chooseYear(w, 2014);
        EXPECT_EQ(w.session().planningYear(), 2014);
        EXPECT_EQ(w.session().calendarYear(), 2014);
        EXPECT_EQ(w.session().viewStart(), QDate(2014, 1, 1));
        EXPECT_EQ(w.session().calendar().calendarYear, 2014);
        EXPECT_EQ(w.session().calendar().calendarStart, QDate(2014, 1, 1));
        EXPECT_EQ(WindowObject(&w).yearTitle(), "Otpusk 2014");
        EXPECT_EQ(linesOf(w.session()), loaded);

        // Opening a card starts its calendar in January of the chosen year.
        list.doubleClickRow(2);
        ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        EXPECT_EQ(WindowObject(win).shownPage(), "cardPage");
        EXPECT_EQ(w.session().calendarYear(), 2014);
        EXPECT_EQ(w.session().viewStart(), QDate(2014, 1, 1));
        card_test::CardPageObject(w).leave();

        // Recalculating against 2014: every period of this workbook began before the year.
        list.recalculate();
        ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        EXPECT_EQ(w.session().calendarYear(), 2014);
        EXPECT_EQ(w.session().viewStart(), QDate(2014, 1, 1));
        EXPECT_EQ(field(w, 1, Field::Mark), "W");
        EXPECT_EQ(field(w, 1, Field::period(1)), "01.05.2013-31.05.2013");
    }
    gui::Window again(true, true);
    EXPECT_EQ(again->session().planningYear(), 2014);
    EXPECT_EQ(again->session().calendarYear(), 2014);
    EXPECT_EQ(again->session().calendar().calendarYear, 2014);
    EXPECT_EQ(ListPageObject(again).yearSelector()->currentData().toInt(), 2014);
    EXPECT_EQ(WindowObject(again).yearTitle(), "Otpusk 2014");
}

// A year there and back gives the list of never leaving it; after each change a bar offers the
// recalculation, which only the user starts.
TEST(PlanningYear, AnotherYearAndBackGivesTheListOfTheYearAloneAndABarOffersTheRecalculation)
{
    gui::Window win;
    MainWindow &w = *win.w;
    const ListPageObject list(win);
    win.loadFixture("list.xls");
    EXPECT_FALSE(shown(list.recalcOfferBar()));
    list.recalculate();
    const QStringList in2013 = linesOf(w.session());
    EXPECT_FALSE(shown(list.recalcOfferBar()));

    win.loadFixture("list.xls");
    const QStringList loaded = linesOf(w.session());
    chooseYear(w, 2014);
    ASSERT_TRUE(shown(list.recalcOfferBar()));
    EXPECT_EQ(list.recalcOfferBar()->action()->text(), "Пересчитать для 2014");
    EXPECT_EQ(linesOf(w.session()), loaded); // offered, not done
    gui::click(list.recalcOfferBar()->action());
    EXPECT_FALSE(shown(list.recalcOfferBar()));
    EXPECT_EQ(field(w, 1, Field::Mark), "W");
    // Wholly before the year, the row keeps the height of its periods.
    EXPECT_EQ(list.grid()->rowHeight(2), 54);

    chooseYear(w, 2013);
    ASSERT_TRUE(shown(list.recalcOfferBar()));
    EXPECT_EQ(list.recalcOfferBar()->action()->text(), "Пересчитать для 2013");
    gui::click(list.recalcOfferBar()->action());
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_EQ(linesOf(w.session()), in2013);
    EXPECT_EQ(list.index(1, ListModel::ColPeriods).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));

    // Waved off, the bar stays away until the year changes again.
    chooseYear(w, 2015);
    gui::click(list.recalcOfferBar()->dismiss());
    EXPECT_FALSE(shown(list.recalcOfferBar()));
    chooseYear(w, 2015);
    EXPECT_FALSE(shown(list.recalcOfferBar()));
    chooseYear(w, 2016);
    EXPECT_TRUE(shown(list.recalcOfferBar()));
    win.loadFixture("list.xls"); // a new load has nothing to recalculate yet
    EXPECT_FALSE(shown(list.recalcOfferBar()));
}

TEST(PlanningYear, AWorkbookPlanningAnotherYearIsOfferedTheSwitchButNeverSwitched)
{
    gui::Window win;
    MainWindow &w = *win.w;
    const ListPageObject list(win);
    win.loadFixture("list.xls");
    EXPECT_FALSE(shown(list.yearOfferBar()));

    win.loadFixture("year2014.xls"); // three of its four periods start in 2014
    EXPECT_TRUE(shown(list.yearOfferBar()));
    EXPECT_EQ(list.offeredYear(), 2014);
    EXPECT_TRUE(list.yearOfferBar()->action()->text().contains("2014"));
    EXPECT_EQ(w.session().planningYear(), 2013);
    EXPECT_EQ(w.session().calendar().calendarYear, 2013);
    EXPECT_TRUE(win.errors.isEmpty());
    EXPECT_TRUE(win.notices.isEmpty()); // a bar on the page, not a box

    // Another year chosen by hand: the offer stands, now against that year, in the bars' one place.
    chooseYear(w, 2015);
    EXPECT_EQ(list.offeredYear(), 2014);
    EXPECT_TRUE(list.yearOfferBar()->text()->text().contains("2015"))
        << list.yearOfferBar()->text()->text().toStdString();
    EXPECT_TRUE(shown(list.yearOfferBar()));
    EXPECT_FALSE(shown(list.recalcOfferBar()));

    gui::click(list.yearOfferBar()->action());
    EXPECT_EQ(w.session().planningYear(), 2014);
    EXPECT_EQ(w.session().calendar().calendarYear, 2014);
    EXPECT_FALSE(shown(list.yearOfferBar()));
    // The switch is taken, the dates are not yet computed for it.
    EXPECT_TRUE(shown(list.recalcOfferBar()));

    // And back: with 2014 chosen, the 2013 workbook brings the offer of 2013, which can be waved off.
    win.loadFixture("list.xls");
    EXPECT_EQ(list.offeredYear(), 2013);
    gui::click(list.yearOfferBar()->dismiss());
    EXPECT_FALSE(shown(list.yearOfferBar()));
    EXPECT_EQ(w.session().planningYear(), 2014);
}

TEST(PlanningYear, ABrokenCalendarOfTheUserIsReportedOnceByNameAndLeftOut)
{
    gui::app();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/calendars";
    ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString broken = folder + "/2031.xml";
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<S><C><D E=\"10.01.2031\" V=\"0\"></C></S>");
    }
    gui::Window win;
    QFile::remove(broken);
    ASSERT_TRUE(gui::waitUntil([&win] { return !win.notices.isEmpty(); }));
    QTest::qWait(50);
    ASSERT_EQ(win.notices.size(), 1);
    EXPECT_TRUE(win.notices.first().contains(broken)) << win.notices.first().toStdString();
    EXPECT_EQ(ListPageObject(win).yearSelector()->findData(2031), -1);
    // Showing the window again (after a minimise, say) says nothing more.
    win->hide();
    win->show();
    QTest::qWait(50);
    EXPECT_EQ(win.notices.size(), 1);
}
