// The pages' requests wired to who carries them out: a page change to the navigator, the checks to
// their controller, a card's title and its unsaved changes to the caption, and the overview filled
// for the worksheet the list shows. Every handler runs through the one guard.
#include "app/window/main_window.h"

#include "app/card/card_page.h"
#include "app/check/check_panel.h"
#include "app/list/list_page.h"
#include "app/overview/overview_page.h"
#include "app/widgets/guards.h"
#include "app/window/checks_controller.h"
#include "app/window/navigator.h"
#include "app/window/workbook_controller.h"

#include <QFileDialog>
#include <QFileInfo>

void MainWindow::connectListPage()
{
    connect(m_listPage, &ListPage::failed, this, &MainWindow::reportError);
    connectGuarded(this, m_listPage, &ListPage::workbookFileRequested, &MainWindow::onFileLink);
    connectGuarded(this, m_listPage, &ListPage::savedFolderRequested, &MainWindow::openSavedFolder);
    connectGuarded(this, m_listPage, &ListPage::overviewRequested, &MainWindow::openOverview);
    connectGuarded(this, m_listPage, &ListPage::cardRequested, [this] { m_navigator->openCard(); });
    connectGuarded(this, m_listPage, &ListPage::recalculated, &MainWindow::reportRecalculation);
    connect(m_listPage, &ListPage::stateChanged, this, &MainWindow::updateControls);
    // The checks follow the list's rows before it paints them.
    connectGuarded(this, m_listPage, &ListPage::linesChanged, [this] { m_checks->runChecks(); });
    connectGuarded<RowRef, RowRef>(this, m_listPage, &ListPage::rowsSwapped,
                                   [this](RowRef a, RowRef b) { m_checks->rowsSwapped(a, b); });
    connectGuarded<int>(this, m_listPage, &ListPage::planningYearChanged, [this](int year) {
        showPlanningYear(year);
        showUnsavedState();
        m_checks->recheckAfterPaint();
    });
    connectGuarded(this, m_listPage, &ListPage::gridPainted, [this] { m_checks->onListPainted(); });
}

void MainWindow::connectCardPage()
{
    connect(m_cardPage, &CardPage::failed, this, &MainWindow::reportError);
    // The title's "*" follows the question asked before the window closes: the card's changes, or
    // any change of the schedule the workbook does not hold yet.
    connect(m_cardPage, &CardPage::titleChanged, this, [this](const QString &title) {
        setWindowTitle(title);
        showUnsavedState();
    });
    connectGuarded(this, m_cardPage, &CardPage::repainted, [this] { m_checks->showCardFindings(); });
    connectGuarded(this, m_cardPage, &CardPage::backRequested, [this] { m_navigator->leaveCard(); });
    connectGuarded<Navigator::Page>(this, m_navigator, &Navigator::leavingCard, [this](Navigator::Page page) {
        showListTitle();
        // The card may have been saved: the findings are those of the schedule as it is now.
        if (page == Navigator::Page::Checks)
            m_checks->runChecks();
    });
}

void MainWindow::connectCheckPage()
{
    connectGuarded(this, m_checkPage, &CheckPanel::backRequested, [this] { m_navigator->showList(); });
    connectGuarded<RowRef>(this, m_checkPage, &CheckPanel::employeeChosen,
                           [this](RowRef row) { m_checks->openFindingCard(row); });
    connectGuarded(this, m_checkPage, &CheckPanel::settingsChanged, [this] { m_checks->onSettingsChanged(); });
    connectGuarded(this, m_listPage, &ListPage::checksRequested, [this] {
        m_checks->runPendingChecks();
        m_navigator->showChecks();
    });
}

void MainWindow::connectOverviewPage()
{
    connect(m_overviewPage, &OverviewPage::failed, this, &MainWindow::reportError);
    m_overviewPage->chooseExportFile = [this](const QString &proposed, const QString &filter) {
        return QFileDialog::getSaveFileName(this, tr("Save the overview"), proposed, filter);
    };
    connectGuarded(this, m_overviewPage, &OverviewPage::backRequested, [this] {
        m_navigator->showList();
        updateControls();
    });
    connectGuarded(this, m_overviewPage, &OverviewPage::employeeActivated, &MainWindow::openCardFromOverview);
}

void MainWindow::reportRecalculation(const std::vector<RecalcFailure> &failures)
{
    showUnsavedState();
    const RecalcReport report = m_checks->recalcReport(failures);
    const auto &tell = report.failures.isEmpty() ? showNotice : showError;
    if (tell)
        tell(report.text());
}

void MainWindow::openOverview()
{
    if (!m_session.loaded())
        return;
    const QFileInfo source(m_session.sourcePath());
    m_overviewPage->proposedExportPath = source.absolutePath() + QChar(u'/') + source.completeBaseName();
    m_overviewPage->workbookFiles = m_workbook->workbookFiles();
    const QString sheet = m_listPage->sheetCaption();
    m_overviewPage->showDepartment(m_session.schedule(), m_session.shownSheet(), m_session.calendar(), sheet,
                                   m_checks->awayLimitOf(sheet));
    m_navigator->showOverview();
}

void MainWindow::openCardFromOverview(int row)
{
    if (!m_session.rowRef(row + 1).isValid())
        return;
    m_navigator->openCardOfRow(row + 1, Navigator::Page::Overview);
}
