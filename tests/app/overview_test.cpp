// The overview page as the user meets it: opened from the list page with the button, the busiest
// day named, a bar's tooltip under the mouse, a double click opening the card and "Список" there
// leading back, the exports written.
#include "list_page_object.h"

#include "card_page_object.h"
#include "check_page_object.h"
#include "window_object.h"
#include "app/overview/absence_chart.h"
#include "app/overview/overview_page.h"
#include "check/workbook_check.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

QString visibleToolTipAt(QWidget *control, QPoint at)
{
    QTest::mouseMove(gui::windowOf(control), gui::windowPoint(control, at));
    gui::waitUntil([] { return QToolTip::isVisible(); }, 3000);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

struct OverviewWindow : gui::Window {
    OverviewWindow()
    {
        loadFixture(QStringLiteral("list.xls"));
        gui::click(ListPageObject(w.get()).overviewButton());
    }
    OverviewPage *page() const { return gui::control<OverviewPage>(w.get(), "overviewPage"); }
    AbsenceChart *chart() const { return page()->chart(); }
    template <class T>
    T *control(const char *name) const
    {
        return page()->findChild<T *>(QString::fromLatin1(name));
    }
    int dayOf(int month, int day) const { return int(QDate(2013, 1, 1).daysTo(QDate(2013, month, day))); }
};

TEST(OverviewPage, OpensFromTheListPageAndNamesTheBusiestDay)
{
    OverviewWindow window;
    ASSERT_EQ(WindowObject(window).shownPage(), "overviewPage");
    ASSERT_TRUE(window.errors.isEmpty()) << window.errors.join('\n').toStdString();

    // Отдел кадров: five employees; on 1 July Петрова, Сидоров and Без Должности are away.
    const DepartmentAbsences &absences = window.page()->absences();
    EXPECT_EQ(absences.employees().size(), 5u);
    EXPECT_EQ(absences.awayPerDay()[window.dayOf(7, 1)], 3);
    EXPECT_EQ(absences.awayPerDay()[window.dayOf(3, 4)], 2);
    EXPECT_EQ(absences.awayPerDay()[window.dayOf(2, 1)], 0);
    EXPECT_EQ(window.control<QLabel>("overviewSummary")->text(),
              QStringLiteral("Сотрудников: 5. Больше всего в отпуске одновременно: 3 (01.07.2013)"));

    gui::click(window.control<QToolButton>("overviewBackButton"));
    EXPECT_TRUE(ListPageObject(window).isCurrent());
}

TEST(OverviewPage, TheStripFollowsTheWorksheetsAwayLimitOfTheScheduleCheck)
{
    gui::Window window;
    window.loadFixture(QStringLiteral("list.xls"));
    // The limit set on the "Проверка" page, as the user sets it.
    const ListPageObject list(window);
    const CheckPageObject checks(window);
    gui::click(list.checkButton());
    ASSERT_EQ(checks.sheetBox()->currentText(), QStringLiteral("Отдел кадров"));
    checks.typeAwayLimit(QStringLiteral("40%")); // 2 of 5
    ASSERT_EQ(checks.settings().awayLimitOf(QStringLiteral("Отдел кадров")), AwayLimit::percent(40));
    checks.back();
    gui::click(list.overviewButton());

    OverviewPage *page = gui::control<OverviewPage>(window.w.get(), "overviewPage");
    const DepartmentAbsences &absences = page->absences();
    const auto &away = absences.awayPerDay();
    const auto over = std::count_if(away.begin(), away.end(), [](int n) { return n > 2; });
    ASSERT_GT(over, 0);
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("overviewSummary"))->text(),
              QStringLiteral("Сотрудников: 5. Больше всего в отпуске одновременно: 3 (01.07.2013). "
                             "Допустимо 2, превышено в %1 дн.")
                  .arg(over));
    const AbsenceChartPainter *chart = page->chart()->chartPainter();
    EXPECT_EQ(chart->stripColour(3), QColor(214, 40, 40));
    EXPECT_NE(chart->stripColour(2), chart->stripColour(3));
}

TEST(OverviewPage, ABarNamesItsEmployeePeriodKindAndDaysUnderTheMouse)
{
    OverviewWindow window;
    AbsenceChart *chart = window.chart();
    // Row 2 is Петрова Анна Сергеевна, period 1 from 10.06.2013 for 28 days: 12 June is a holiday,
    // so it ends on 08.07 whatever end the workbook wrote.
    const QString text = visibleToolTipAt(chart->viewport(), chart->pointOf(1, window.dayOf(6, 20)));
    EXPECT_TRUE(text.contains(QStringLiteral("Петрова Анна Сергеевна"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Период 1: 10.06.2013–08.07.2013"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Основной, дней: 28"))) << text.toStdString();

    const QPoint strip(chart->pointOf(0, window.dayOf(7, 1)).x(), chart->chartPainter()->geometry().headerHeight() - 5);
    const QString day = chart->toolTipAt(strip);
    EXPECT_TRUE(day.startsWith(QStringLiteral("01.07.2013, пн: в отпуске 3 из 5"))) << day.toStdString();
    EXPECT_TRUE(day.contains(QStringLiteral("Без Должности"))) << day.toStdString();
}

TEST(OverviewPage, ZoomingToAMonthCentresTheBusiestDayAndShowsDayNumbers)
{
    OverviewWindow window;
    AbsenceChart *chart = window.chart();
    const double yearWidth = chart->chartPainter()->geometry().dayWidth;
    auto *zoom = window.control<QComboBox>("overviewZoom");
    zoom->setCurrentIndex(3);
    EXPECT_EQ(chart->visibleDays(), 31);
    EXPECT_NEAR(chart->chartPainter()->geometry().dayWidth, yearWidth * 365 / 31, 1.0);
    EXPECT_GT(chart->chartPainter()->geometry().dayHeight(), 0);
    const int middle = chart->viewport()->width() / 2 + chart->chartPainter()->geometry().nameWidth / 2;
    EXPECT_NEAR(chart->chartPainter()->dayAt(middle, chart->horizontalScrollBar()->value()), window.dayOf(7, 1), 1);
    chart->scrollToDay(window.dayOf(7, 1));
    EXPECT_EQ(
        chart->chartPainter()->dayAt(chart->pointOf(0, window.dayOf(7, 3)).x(), chart->horizontalScrollBar()->value()),
        window.dayOf(7, 3));
}

TEST(OverviewPage, ADoubleClickOpensTheCardAndTheSavedCardShowsInTheOverview)
{
    OverviewWindow window;
    AbsenceChart *chart = window.chart();
    ASSERT_TRUE(window.page()->absences().employees()[3].spans.front().kind.isEmpty());

    // Row 4, Без Должности: the card gives the kind-less period its default kind, so it opens
    // changed; saving it and going back shows the saved line in the overview.
    gui::doubleClick(chart->viewport(), chart->pointOf(3, window.dayOf(7, 5)));
    ASSERT_EQ(WindowObject(window).shownPage(), "cardPage");
    const card_test::CardPageObject card(*window.w);
    EXPECT_EQ(card.nameText(), QStringLiteral("Без Должности"));
    card.save();
    card.backToList();
    ASSERT_EQ(WindowObject(window).shownPage(), "overviewPage");
    EXPECT_EQ(window.page()->absences().employees()[3].spans.front().kind, QStringLiteral("Основной"));
}

TEST(OverviewPage, ExportsThePictureAndTheDocument)
{
    OverviewWindow window;
    QTemporaryDir folder;
    QString asked;
    window.page()->chooseExportFile = [&](const QString &proposed, const QString &) {
        asked = proposed;
        return folder.filePath(QFileInfo(proposed).fileName());
    };
    gui::click(window.control<QToolButton>("exportPngButton"));
    EXPECT_TRUE(asked.endsWith(QStringLiteral("list_Отдел кадров_2013.png"))) << asked.toStdString();
    const QImage picture(folder.filePath(QStringLiteral("list_Отдел кадров_2013.png")));
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 1000);

    gui::click(window.control<QToolButton>("exportPdfButton"));
    QFile pdf(folder.filePath(QStringLiteral("list_Отдел кадров_2013.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    // The head of the department reads what the page says: the title, the busiest day, every month.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!pdftotext.isEmpty()) {
        QProcess text;
        text.start(pdftotext, {pdf.fileName(), QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(printed.contains(QStringLiteral("Отдел кадров: отпуска 2013 года"))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("Больше всего в отпуске одновременно: 3 (01.07.2013)")));
        EXPECT_TRUE(printed.contains(QStringLiteral("Сентябрь"))) << printed.toStdString();
    }
    EXPECT_TRUE(window.errors.isEmpty()) << window.errors.join('\n').toStdString();

    // A folder that cannot be written is reported, nothing half-written stays.
    window.page()->chooseExportFile = [](const QString &, const QString &) {
        return QStringLiteral("/nonexistent-folder/overview.pdf");
    };
    gui::click(window.control<QToolButton>("exportPdfButton"));
    ASSERT_EQ(window.errors.size(), 1);
    EXPECT_TRUE(window.errors.front().contains(QStringLiteral("/nonexistent-folder/overview.pdf")));
}

TEST(OverviewPage, TheDocumentCancelledFromItsProgressLeavesNothing)
{
    OverviewWindow window;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("обзор.pdf"));
    window.page()->chooseExportFile = [&](const QString &, const QString &) { return pdf; };
    window.page()->progressDelayMs = 0;
    bool shown = false;
    // «Отмена» clicked as soon as the progress shows, from the event loop it lets run.
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("documentProgress") && widget->isVisible() && !shown) {
                shown = true;
                gui::click(gui::control<QPushButton>(widget, "cancelDocumentButton"));
            }
        }
    });
    hand.start(0);
    gui::click(window.control<QToolButton>("exportPdfButton"));
    hand.stop();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(window.errors.isEmpty()) << window.errors.join('\n').toStdString();
}

} // namespace
