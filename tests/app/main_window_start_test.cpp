// Start-up and the window: shape, size and colour, what shows before a workbook is loaded, the one
// activation, the placement kept between runs, the link labels and the outside buttons.
#include "gui_test_support.h"

#include "card_page.h"
#include "window_background.h"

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
    TMF &w = *win.w;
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

    EXPECT_EQ(w.CalYear, 2013);
    EXPECT_EQ(w.CalMonth, 1);
    EXPECT_EQ(w.ViewStart, QDate(2013, 1, 1));
    EXPECT_EQ(w.calendar.CalYear, 2013);
    EXPECT_EQ(w.PicIndex, 1);
    EXPECT_EQ(w.Image1->picture(), w.Image2->picture());
    EXPECT_FALSE(w.Image1->picture().isEmpty());

    EXPECT_TRUE(shown(w.PCM));
    EXPECT_EQ(w.PCM->currentWidget(), w.TS1);
    EXPECT_TRUE(shown(w.SB_Open));
    for (QWidget *hidden : {(QWidget *)w.SG, (QWidget *)w.CB, (QWidget *)w.SB1, (QWidget *)w.SB2,
                            (QWidget *)w.SB_Calc, (QWidget *)w.SB_Save, (QWidget *)w.Lb_File,
                            (QWidget *)w.Lb30, (QWidget *)w.CBYear})
        EXPECT_FALSE(shown(hidden)) << hidden->metaObject()->className();
    EXPECT_TRUE(shown(w.Lb));
    EXPECT_TRUE(shown(w.Lb_01));
    EXPECT_TRUE(shown(w.Lb_02));
    EXPECT_TRUE(w.Lb_01->text().contains("вер.1.0."));
    EXPECT_EQ(w.Lb_File->text(), "Файл");
    EXPECT_EQ(w.SB_Open->toolTip(), "Выбрать файл");
    EXPECT_EQ(w.RB5->text(), "-");
    EXPECT_EQ(w.RB2->text(), "Х");
    EXPECT_EQ(w.RB2->geometry(), QRect(904, 21, 41, 20));
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
}

TEST(MainWindow, ActivationRunsOnceSoFocusComingBackDoesNotLeaveTheCard)
{
    gui::Window win;
    TMF &w = *win.w;
    ASSERT_TRUE(w.formActivated());
    w.PCM->setCurrentWidget(w.TS2Page);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    QTest::qWait(20);
    EXPECT_EQ(w.PCM->currentWidget(), w.TS2Page);
    EXPECT_EQ(w.PicIndex, 1);
}

TEST(MainWindow, PlacementIsStoredOnCloseAndRestoredAtTheNextStart)
{
    {
        gui::Window first(false);
        EXPECT_EQ(first->pos(), QPoint(239, 59)); // nothing stored yet
        first->show();
        first->move(301, 123);
        QTest::qWait(20);
        QTest::mouseClick(first->RB2, Qt::LeftButton); // "Х" closes the window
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
        gui::click(first->RB2);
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
    gui::click(win->Lb);
    ASSERT_EQ(win.notices.size(), 1);
    EXPECT_TRUE(win.notices.first().contains(QStringLiteral("браузер"))) << win.notices.first().toStdString();
    EXPECT_TRUE(win.notices.first().contains(QStringLiteral("about.html")));
    EXPECT_TRUE(win.errors.isEmpty());
}

TEST(MainWindow, LinkLabelOpensTheBundledAboutPageFromAPrivateCopy)
{
    gui::Window win;
    QTest::mouseClick(win->Lb, Qt::LeftButton);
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
    TMF &w = *win.w;
    w.move(400, 300);
    const QPoint start = w.pos();
    // A press on the window's own background (not on a control), then a move with the button held.
    QTest::mousePress(w.Image1, Qt::LeftButton, {}, QPoint(500, 560));
    QMouseEvent move(QEvent::MouseMove, QPointF(540, 580), w.Image1->mapToGlobal(QPointF(540, 580)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(w.Image1, &move);
    QTest::mouseRelease(w.Image1, Qt::LeftButton, {}, QPoint(540, 580));
    EXPECT_EQ(w.pos(), start + QPoint(40, 20));
}

TEST(MainWindow, UnloadedControlRulesAndTheEntitlementGridsRowLimits)
{
    gui::Window win;
    TMF &w = *win.w;
    const struct {
        int rows;
        bool add, remove;
        int top;
    } cases[] = {{2, true, false, 20}, {3, true, true, 20}, {4, true, true, 20}, {5, true, true, 2},
                 {6, false, true, 2}};
    for (const auto &c : cases) {
        w.computation.gridRowCount = c.rows;
        w.UpdateControls();
        EXPECT_EQ(w.TS2Page->N7->isEnabled(), c.add) << c.rows;
        EXPECT_EQ(w.TS2Page->N8->isEnabled(), c.remove) << c.rows;
        EXPECT_EQ(w.TS2Page->DG->y(), c.top) << c.rows;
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
    win->grab().save(folder + "/otpusk_start.png");
    const QString sample = qEnvironmentVariable("OTPUSK_SCREENSHOT_WORKBOOK", gui::fixture("list.xls"));
    win.load(sample);
    win->selectRow(2);
    win->grab().save(folder + "/otpusk_list.png");
    win->SB_Calc->click();
    win->grab().save(folder + "/otpusk_recalculated.png");
    win->SGDblClick();
    win->grab().save(folder + "/otpusk_card.png");
}
