// The overview page's routing: opened for the worksheet the list shows, back to the list, and a
// double click on an employee opening the card, whose "Список" then returns to the overview, which
// the window remembers because only it sees both pages.
#include "app/window/main_window.h"

#include "check/workbook_check.h"
#include "app/list/list_page.h"
#include "app/overview/absence_chart.h"
#include "app/overview/overview_page.h"
#include "app/window/workbook_controller.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStackedWidget>

void MainWindow::buildOverviewPage()
{
    m_overviewPage = new OverviewPage(m_pages);
    m_pages->addWidget(m_overviewPage);
    connect(m_overviewPage, &OverviewPage::failed, this, &MainWindow::reportError);
    m_overviewPage->chooseExportFile = [this](const QString &proposed, const QString &filter) {
        return QFileDialog::getSaveFileName(this, tr("Сохранить обзор"), proposed, filter);
    };
    connectGuarded(this, m_overviewPage, &OverviewPage::backRequested, &MainWindow::closeOverview);
    connectGuarded(this, m_overviewPage, &OverviewPage::employeeActivated, &MainWindow::openCardFromOverview);
}

void MainWindow::openOverview()
{
    if (!m_session.loaded())
        return;
    const QFileInfo source(m_session.sourcePath());
    m_overviewPage->proposedExportPath = source.absolutePath() + QChar(u'/') + source.completeBaseName();
    m_overviewPage->workbookFiles = m_workbook->workbookFiles();
    const QString sheet = m_listPage->sheetCaption();
    m_overviewPage->showDepartment(m_session.schedule, m_session.shownSheet, m_session.calendar, sheet,
                                 m_checks->settings().awayLimitOf(sheet));
    m_cardFromOverview = false;
    m_pages->setCurrentWidget(m_overviewPage);
    m_overviewPage->chart()->setFocus();
}

void MainWindow::closeOverview()
{
    m_cardFromOverview = false;
    m_pages->setCurrentWidget(m_listPage);
    updateControls();
}

void MainWindow::openCardFromOverview(int row)
{
    if (!m_session.rowRef(row + 1).isValid())
        return;
    selectRow(row + 1);
    onOpenCard();
    m_cardFromOverview = true;
}

bool MainWindow::returnToOverview()
{
    if (!m_cardFromOverview)
        return false;
    m_cardFromOverview = false;
    // The card may have been saved: the overview is drawn again from the schedule.
    m_overviewPage->refresh();
    m_pages->setCurrentWidget(m_overviewPage);
    return true;
}
