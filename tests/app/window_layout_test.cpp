// The window as the user shapes it and walks it: dragged larger by its bottom right corner, its
// list, card and "Проверка" taking the room, its shape and background following, never smaller
// than it starts, a stored placement grown to that; a long finding said whole at any size; and the
// card's "Список" leading back to the page the card was opened from.
#include "card_page_object.h"
#include "check_page_object.h"
#include "list_page_object.h"
#include "window_object.h"

#include "app/overview/absence_chart.h"
#include "app/overview/overview_page.h"
#include "records/program_settings.h"

#include <QLabel>
#include <QSettings>
#include <QSizeGrip>
#include <QTableView>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

// The bottom right corner dragged by `by`, as a hand drags it: a press on the size grip, the mouse
// moved a few steps with the button held, and a release, all through the top-level window.
void dragCorner(MainWindow &window, QPoint by)
{
    QSizeGrip *grip = gui::control<QSizeGrip>(&window, "sizeGrip");
    ASSERT_TRUE(gui::shown(grip));
    ASSERT_TRUE(gui::reachable(grip)) << "a press on the corner reaches the grip";
    QWindow *top = gui::windowOf(grip);
    const QPoint at = gui::windowPoint(grip);
    QTest::mouseMove(top, at);
    QTest::mousePress(top, Qt::LeftButton, {}, at);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(top, at + by * step / 4);
    QTest::mouseRelease(top, Qt::LeftButton, {}, at + by);
    QTest::qWait(20);
}

// The sample as the user has it: its year, 2027, chosen, so its cards and checks compute.
struct SampleWindow : card_test::Window {
    ListPageObject list{*this};
    SampleWindow()
    {
        load(sample);
        list.chooseYear(2027);
    }
    QString shownPage() const { return WindowObject(*this).shownPage(); }
};

QSize sizeOf(const QWidget *widget)
{
    return widget->size();
}

} // namespace

TEST(WindowLayout, DraggingTheCornerMakesTheListTheCardAndTheChecksLarger)
{
    SampleWindow win;
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    MainWindow &w = *win.w;
    const CheckPageObject checks(win);
    ASSERT_EQ(w.size(), QSize(970, 600));

    // What each page shows at the size the window opens at.
    const QSize list = sizeOf(win.list.grid());
    const int names = win.list.grid()->columnWidth(ListModel::ColName);
    win.list.doubleClickRow(1);
    ASSERT_TRUE(win.card.isCurrent());
    const QSize calendar = sizeOf(win.card.calendarGrid());
    const int day = win.card.calendarGrid()->columnWidth(1);
    win.card.leave();
    gui::click(win.list.checkButton());
    ASSERT_EQ(win.shownPage(), "checkPage");
    const QSize findings = sizeOf(checks.findingsTable());
    checks.back();

    const QPoint by(240, 160);
    dragCorner(w, by);
    EXPECT_EQ(w.size(), QSize(970, 600) + QSize(by.x(), by.y()));
    // The shape and the background follow; the strip a load added beyond the shape stays beyond it.
    EXPECT_EQ(w.mask().boundingRect(), QRect(0, 0, 959 + by.x(), 572 + by.y()));
    EXPECT_EQ(WindowObject(win).picture()->size(), w.size());
    EXPECT_EQ(WindowObject(win).closeButton()->geometry().right(), 940 + by.x())
        << "the caption's buttons keep to the right";

    EXPECT_EQ(sizeOf(win.list.grid()), list + QSize(by.x(), by.y()));
    EXPECT_EQ(win.list.grid()->columnWidth(ListModel::ColName), names + by.x()) << "the names take the width";
    win.list.doubleClickRow(1);
    ASSERT_TRUE(win.card.isCurrent());
    EXPECT_EQ(sizeOf(win.card.calendarGrid()), calendar + QSize(by.x(), by.y()));
    EXPECT_GT(win.card.calendarGrid()->columnWidth(1), day) << "the days are larger";
    // A click on a day still reaches the day under the mouse.
    win.card.clickDay(card_test::date(3, 6, 2027));
    EXPECT_EQ(win.card.framed(), card_test::date(3, 6, 2027));
    win.card.leave();
    gui::click(win.list.checkButton());
    EXPECT_EQ(sizeOf(checks.findingsTable()), findings + QSize(by.x(), by.y()));

    // Never smaller than it opened.
    dragCorner(w, QPoint(-600, -500));
    EXPECT_EQ(w.size(), QSize(970, 600));
    EXPECT_EQ(w.mask().boundingRect(), QRect(0, 0, 959, 572));
    EXPECT_EQ(sizeOf(checks.findingsTable()), findings);
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
}

TEST(WindowLayout, TheStartPageGrowsToo)
{
    gui::Window win;
    MainWindow &w = *win.w;
    ASSERT_EQ(w.size(), QSize(959, 572));
    dragCorner(w, QPoint(100, 50));
    EXPECT_EQ(w.size(), QSize(1059, 622));
    EXPECT_EQ(w.mask().boundingRect(), QRect(0, 0, 1059, 622));
    // The about link stays at the foot, the close button at the right.
    EXPECT_EQ(WindowObject(win).aboutLink()->y(), 550 + 50);
    EXPECT_EQ(WindowObject(win).closeButton()->pos(), QPoint(904 + 100, 21));

    // A workbook loaded into a window the user made larger keeps its size.
    win.loadFixture("list.xls");
    EXPECT_EQ(w.size(), QSize(1059, 622));
    EXPECT_EQ(WindowObject(win).pages()->geometry(), QRect(7, 53, 945 + 100 - 11, 502 + 50 - 28));
}

namespace {

// A placement stored as the window's own would be, at `place`.
void storePlacement(const QRect &place)
{
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(place);
    QSettings settings = programSettings();
    settings.setValue(SettingsKey::WindowGeometry, window.saveGeometry());
}

} // namespace

TEST(WindowLayout, AStoredPlacementSmallerThanTheWindowIsGrownToIt)
{
    gui::app();
    gui::clearSettings();
    storePlacement(QRect(300, 200, 500, 300));
    gui::Window win(true, true);
    EXPECT_EQ(win->pos(), QPoint(300, 200));
    EXPECT_EQ(win->size(), QSize(959, 572));
    EXPECT_EQ(win->mask().boundingRect(), QRect(0, 0, 959, 572));
}

// The placement a loaded window stored opens as it looked: the visible part as large as then, the
// start page in it, and a load changes neither.
TEST(WindowLayout, AStoredPlacementOfALoadedWindowOpensAsItLooked)
{
    gui::app();
    const struct {
        QRect stored;
        QSize shape;
    } cases[] = {{QRect(239, 59, 970, 600), QSize(959, 572)}, {QRect(100, 80, 1200, 700), QSize(1189, 672)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.stored.width()) + "x" + std::to_string(c.stored.height()));
        gui::clearSettings();
        storePlacement(c.stored);
        gui::Window win(true, true);
        EXPECT_EQ(win->geometry(), c.stored);
        EXPECT_EQ(win->mask().boundingRect(), QRect(QPoint(0, 0), c.shape));
        EXPECT_EQ(WindowObject(win).pages()->geometry(), QRect(7, 45, c.shape.width() - 14, c.shape.height() - 70));
        win.loadFixture("list.xls");
        EXPECT_EQ(win->geometry(), c.stored);
        EXPECT_EQ(win->mask().boundingRect(), QRect(QPoint(0, 0), c.shape));
        EXPECT_EQ(WindowObject(win).pages()->geometry(), QRect(7, 53, c.shape.width() - 14, c.shape.height() - 70));
    }
}

// However long, the chosen finding is said whole under the table, at the size the window opens at
// and in a window made larger, where it needs fewer lines.
TEST(WindowLayout, ALongFindingIsSaidWholeAtTheStartSizeAndInALargerWindow)
{
    card_test::Window win;
    QString name = QStringLiteral("Константинопольская-Верхнеднепровская Александра-Мария-Антуанетта");
    for (int i = 0; i < 3; ++i)
        name += QStringLiteral(" Феофилактовна-Христофоровна (в девичестве Преображенская-Рождественская)");
    const QString basic = QStringLiteral("Основной");
    win.loadSheet({card_test::employeeLine(5, name, {{"14", "01.07.2013", basic}, {"14", "10.07.2013", basic}})});
    const ListPageObject list(win);
    const CheckPageObject checks(win);
    gui::key(list.grid(), Qt::Key_F9);
    gui::click(list.checkButton());
    ASSERT_EQ(WindowObject(win).shownPage(), "checkPage");
    QLabel *detail = checks.detail();
    const QString whole =
        QStringLiteral("Отдел, строка 5. ") + name
        + QStringLiteral(": периоды 1 (01.07.2013–14.07.2013) и 2 (10.07.2013–23.07.2013) пересекаются");

    const auto saidWhole = [&] {
        SCOPED_TRACE(std::to_string(win->width()) + "x" + std::to_string(win->height()));
        EXPECT_EQ(detail->text(), whole);
        EXPECT_TRUE(gui::shown(detail));
        EXPECT_GE(detail->height(), detail->heightForWidth(detail->width())) << "tall enough for all its lines";
        const QRect onPage(detail->mapTo(checks.page(), QPoint(0, 0)), detail->size());
        EXPECT_TRUE(checks.page()->rect().contains(onPage)) << "and all of it on the page";
        EXPECT_GE(checks.findingsTable()->height(), 100) << "the table keeps its room";
        return detail->heightForWidth(detail->width());
    };
    const int atStart = saidWhole();
    EXPECT_GE(atStart, 3 * detail->fontMetrics().lineSpacing()) << "a finding of several lines";
    const int width = win->width();
    dragCorner(*win.w, QPoint(300, 100));
    ASSERT_EQ(win->width(), width + 300);
    EXPECT_LT(saidWhole(), atStart);
}

namespace {

// The ways to a card, each from the list page: from the list itself, from the overview and from
// "Проверка".
struct Road {
    const char *from; // the page "Список" leads back to
    std::function<void(SampleWindow &)> openCard;
    // From that page back to the list, as the user goes.
    std::function<void(SampleWindow &)> backToList;
};

const Road roads[] = {
    {"listPage", [](SampleWindow &win) { win.list.doubleClickRow(2); }, [](SampleWindow &) {}},
    {"overviewPage",
     [](SampleWindow &win) {
         gui::click(win.list.overviewButton());
         AbsenceChart *chart = gui::control<OverviewPage>(win.w.get(), "overviewPage")->chart();
         // Корнилов is away from 2 May 2027.
         gui::doubleClick(chart->viewport(), chart->pointOf(0, int(QDate(2027, 1, 1).daysTo(QDate(2027, 5, 10)))));
     },
     [](SampleWindow &win) { gui::click(gui::control<QWidget>(win.w.get(), "overviewBackButton")); }},
    {"checkPage",
     [](SampleWindow &win) {
         gui::click(win.list.checkButton());
         CheckPageObject(win).doubleClickFinding(QStringLiteral("Мельникова Ольга Андреевна"));
     },
     [](SampleWindow &win) { CheckPageObject(win).back(); }},
};

} // namespace

TEST(WindowNavigation, TheCardsListLeadsBackToThePageTheCardWasOpenedFrom)
{
    SampleWindow win;
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    for (const Road &road : roads) {
        SCOPED_TRACE(road.from);
        ASSERT_EQ(win.shownPage(), "listPage");
        road.openCard(win);
        ASSERT_TRUE(win.card.isCurrent());
        // Moving to the next employee on the card does not change where it came from.
        win.card.next();
        ASSERT_TRUE(win.card.isCurrent());
        win.card.leave();
        EXPECT_EQ(win.shownPage(), road.from) << "«Список»";
        road.backToList(win);
        ASSERT_EQ(win.shownPage(), "listPage");

        // Esc on an unchanged card goes the same way.
        road.openCard(win);
        ASSERT_TRUE(win.card.isCurrent());
        if (gui::shown(win.card.button("cancelCardButton")))
            win.card.cancel();
        win.card.key(Qt::Key_Escape);
        EXPECT_EQ(win.shownPage(), road.from) << "Esc";

        road.backToList(win);
        ASSERT_EQ(win.shownPage(), "listPage");
        // A card opened from the list after that goes back to the list.
        win.list.doubleClickRow(1);
        ASSERT_TRUE(win.card.isCurrent());
        win.card.leave();
        EXPECT_EQ(win.shownPage(), "listPage");
    }
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
}
