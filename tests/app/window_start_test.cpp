// Start-up and the window: shape, size and colour, what shows before a workbook is loaded, the one
// activation, the placement kept between runs, the link labels and the outside buttons.
#include "records/record_line.h"
#include "list_page_object.h"

#include "card_page_object.h"
#include "window_object.h"
#include "app/widgets/background_picture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <gtest/gtest.h>

using gui::shown;

TEST(MainWindow, StartsFramelessAndRoundedWithTheListPageAndOnlyTheOpenButton)
{
    gui::Window win;
    MainWindow &w = *win.w;
    const ListPageObject list(win);
    const WindowObject shell(win);
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.size(), QSize(959, 572));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(147, 184, 230));
    // Corners cut as by 20 x 20 ellipses; the rest of the client area stays.
    const QRegion shape = w.mask();
    EXPECT_EQ(shape.boundingRect(), QRect(0, 0, 959, 572));
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(958, 571)));
    EXPECT_TRUE(shape.contains(QPoint(10, 0)));
    EXPECT_TRUE(shape.contains(QPoint(479, 286)));

    EXPECT_EQ(w.session().calendarYear(), 2013);
    EXPECT_EQ(w.session().viewStart(), QDate(2013, 1, 1));
    EXPECT_EQ(w.session().calendar().calendarYear, 2013);
    EXPECT_EQ(shell.picture()->picture(), QStringLiteral(":/images/background.svg"));
    EXPECT_EQ(shell.picture()->picture(), list.picture()->picture());
    EXPECT_FALSE(shell.picture()->picture().isEmpty());

    EXPECT_TRUE(shown(shell.pages()));
    EXPECT_TRUE(list.isCurrent());
    EXPECT_TRUE(shown(list.openButton()));
    for (QWidget *hidden :
         {(QWidget *)list.grid(), (QWidget *)list.sheetSelector(), (QWidget *)list.moveUpButton(),
          (QWidget *)list.moveDownButton(), (QWidget *)list.recalculateButton(), (QWidget *)list.saveButton(),
          (QWidget *)list.fileLink(), (QWidget *)shell.yearTitleLabel(), (QWidget *)list.yearSelector()})
        EXPECT_FALSE(shown(hidden)) << hidden->metaObject()->className();
    EXPECT_TRUE(shown(shell.aboutLink()));
    EXPECT_TRUE(shown(shell.titleLabel()));
    EXPECT_TRUE(shown(shell.helpLabel()));
    EXPECT_TRUE(shell.titleLabel()->text().contains("вер.1.0."));
    EXPECT_EQ(list.fileLink()->text(), "Файл");
    EXPECT_EQ(list.openButton()->toolTip(), "Выбрать файл (Ctrl+O)");
    EXPECT_EQ(shell.minimizeButton()->text(), "-");
    EXPECT_EQ(shell.closeButton()->text(), "Х");
    EXPECT_EQ(shell.closeButton()->geometry(), QRect(904, 21, 41, 20));
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
}

TEST(MainWindow, ActivationRunsOnceSoFocusComingBackDoesNotLeaveTheCard)
{
    gui::Window win;
    MainWindow &w = *win.w;
    const WindowObject shell(win);
    ASSERT_TRUE(w.formActivated());
    win.loadFixture("list.xls");
    ListPageObject(win).doubleClickRow(1);
    ASSERT_EQ(shell.shownPage(), "cardPage");
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    QTest::qWait(20);
    EXPECT_EQ(shell.shownPage(), "cardPage");
    EXPECT_EQ(shell.picture()->picture(), QStringLiteral(":/images/background.svg"));
}

TEST(MainWindow, PlacementIsStoredOnCloseAndRestoredAtTheNextStart)
{
    {
        gui::Window first(false);
        EXPECT_EQ(first->pos(), QPoint(239, 59)); // nothing stored yet
        first->show();
        first->move(301, 123);
        QTest::qWait(20);
        WindowObject(first).close(); // "Х" closes the window
        EXPECT_FALSE(first->isVisible());
    }
    gui::Window second(false, true);
    EXPECT_EQ(second->pos(), QPoint(301, 123));
}

TEST(MainWindow, APlacementMostlyOffTheScreenComesBackOnIt)
{
    gui::app();
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    {
        gui::Window first(false);
        first->show();
        first->move(desk.right() - 100, desk.bottom() - 50); // a corner of it still shows
        QTest::qWait(20);
        WindowObject(first).close();
    }
    gui::Window second(false, true);
    const QRect shown = desk.intersected(second->frameGeometry());
    EXPECT_GE(2 * shown.width() * shown.height(), second->width() * second->height())
        << second->pos().x() << "," << second->pos().y();
}

TEST(MainWindow, LinkLabelSaysWhenNoBrowserCanBeStarted)
{
    gui::Window win;
    win->openUrl = [](const QUrl &) { return false; };
    WindowObject(win).clickAboutLink();
    ASSERT_EQ(win.notices.size(), 1);
    EXPECT_TRUE(win.notices.first().contains(QStringLiteral("браузер"))) << win.notices.first().toStdString();
    EXPECT_TRUE(win.notices.first().contains(QStringLiteral("about.html")));
    EXPECT_TRUE(win.errors.isEmpty());
}

TEST(MainWindow, LinkLabelOpensTheBundledAboutPageFromAPrivateCopy)
{
    gui::Window win;
    WindowObject(win).clickAboutLink();
    ASSERT_EQ(win.opened.size(), 1);
    const QUrl url = win.opened.first();
    ASSERT_TRUE(url.isLocalFile());
    const QFileInfo page(url.toLocalFile());
    EXPECT_EQ(page.fileName(), "about.html");
    QFile file(page.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains("вер.1.0."));
    EXPECT_TRUE(QFileInfo::exists(page.dir().filePath("emblem.svg")));
    // Nobody but the user can look into the folder or change the page.
    const auto folder = QFile::permissions(page.path());
    EXPECT_FALSE(folder & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    EXPECT_FALSE(QFile::permissions(page.filePath()) & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

TEST(MainWindow, TheAboutPagesCopyStaysOutOfTheRootWhenTmpdirNamesNoFolder)
{
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent-otpusk-folder");
    gui::Window win;
    WindowObject(win).clickAboutLink();
    qputenv("TMPDIR", tmpdir);
    ASSERT_EQ(win.opened.size(), 1);
    const QString page = win.opened.first().toLocalFile();
    EXPECT_TRUE(page.startsWith(QStringLiteral("/tmp/otpusk-about-"))) << page.toStdString();
    EXPECT_TRUE(QFileInfo::exists(page));
}

TEST(MainWindow, DraggingTheBackgroundMovesTheWindowAndSnapsToTheScreenEdge)
{
    const QRect screen(0, 0, 1920, 1080);
    const QRect visible(0, 0, 959, 572);
    EXPECT_EQ(BackgroundPicture::snapped(visible.translated(300, 200), screen), QPoint(300, 200));
    EXPECT_EQ(BackgroundPicture::snapped(visible.translated(8, 200), screen), QPoint(0, 200));
    EXPECT_EQ(BackgroundPicture::snapped(visible.translated(-9, -5), screen), QPoint(0, 0));
    EXPECT_EQ(BackgroundPicture::snapped(visible.translated(1920 - 959 - 10, 1080 - 572 + 7), screen),
              QPoint(1920 - 959, 1080 - 572));

    gui::Window win;
    MainWindow &w = *win.w;
    BackgroundPicture *background = WindowObject(win).picture();
    w.move(400, 300);
    const QPoint start = w.pos();
    // A press on the window's own background (not on a control), then a move with the button held.
    QTest::mousePress(background, Qt::LeftButton, {}, QPoint(500, 560));
    QMouseEvent move(QEvent::MouseMove, QPointF(540, 580), background->mapToGlobal(QPointF(540, 580)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(background, &move);
    QTest::mouseRelease(background, Qt::LeftButton, {}, QPoint(540, 580));
    EXPECT_EQ(w.pos(), start + QPoint(40, 20));
}

TEST(MainWindow, UnloadedControlRulesAndTheEntitlementGridsRowLimits)
{
    gui::Window win;
    MainWindow &w = *win.w;
    const card_test::CardPageObject card(w);
    const struct {
        int rows;
        bool add, remove;
        int top;
    } cases[] = {
        {2, true, false, 20}, {3, true, true, 20}, {4, true, true, 20}, {5, true, true, 2}, {6, false, true, 2}};
    for (const auto &c : cases) {
        // A card of that many periods, without dates: the grid has a row for each and the title.
        ScheduleRow periods;
        for (int k = 1; k < c.rows; ++k)
            periods.part(k).days = QStringLiteral("7");
        w.session().card().open(periods);
        card.updateControls();
        EXPECT_EQ(card.action("addRowAction")->isEnabled(), c.add) << c.rows;
        EXPECT_EQ(card.action("deleteRowAction")->isEnabled(), c.remove) << c.rows;
        EXPECT_EQ(card.entitlementGrid()->y(), c.top) << c.rows;
    }
}

// Not a check: pictures of the window for a person to look at, written only when asked for with
// OTPUSK_SCREENSHOT_DIR.
TEST(MainWindowPictures, WritesTheStartAndTheLoadedListPage)
{
    const QString folder = qEnvironmentVariable("OTPUSK_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set OTPUSK_SCREENSHOT_DIR to write the pictures";
    gui::Window win;
    const ListPageObject list(win);
    win->grab().save(folder + "/otpusk_start.png");
    const QString sample = qEnvironmentVariable("OTPUSK_SCREENSHOT_WORKBOOK", gui::fixture("list.xls"));
    win.load(sample);
    list.selectRow(2);
    win->grab().save(folder + "/otpusk_list.png");
    list.recalculate();
    win->grab().save(folder + "/otpusk_recalculated.png");
    list.pressEnter();
    win->grab().save(folder + "/otpusk_card.png");
}
