// The checks of the schedule against the labour rules, routed by the window because three pages
// show them: the "Проверка" page opened from the list page (and a finding there opening the card),
// the list's markers, the card's line of findings. They run again whenever the schedule or the
// rules' settings change, those settings remembered per workbook, and they feed the report of
// "Расчёт".
#include "app/window/main_window.h"

#include "app/card/card_page.h"
#include "app/check/check_panel.h"
#include "app/list/list_page.h"
#include "app/window/look.h"
#include "check/recalc_report.h"
#include "check/workbook_check.h"
#include "records/text_conversions.h"

#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

#include <functional>

void MainWindow::buildCheckPage()
{
    m_checks = new WorkbookCheck(this);
    m_checkPage = new CheckPanel(m_pages);
    m_pages->addWidget(m_checkPage);
    connect(m_checkPage, &CheckPanel::backRequested, this, [this] { m_pages->setCurrentWidget(m_listPage); });
    connect(m_pages, &QStackedWidget::currentChanged, this, [this](int page) {
        if (m_pages->widget(page) == m_listPage)
            m_cardFromChecks = false;
    });
    connectGuarded(this, m_checkPage, &CheckPanel::employeeChosen, &MainWindow::openCardOfRow);
    connectGuarded(this, m_checkPage, &CheckPanel::settingsChanged, &MainWindow::onCheckSettingsChanged);

    connect(m_listPage, &ListPage::checksRequested, this, [this] {
        runPendingChecks();
        m_pages->setCurrentWidget(m_checkPage);
    });
    // A moment after the list's paint, so that the window system has shown it before the checks start.
    connect(m_listPage, &ListPage::gridPainted, this, [this] {
        if (m_checksPending)
            QTimer::singleShot(20, this, [this] { runGuarded(this, [this] { runPendingChecks(); }); });
    });
    m_listPage->setFindingsSource([this](RowRef row) { return m_checks->textsOf(row); });
}

void MainWindow::onCheckSettingsChanged()
{
    m_checks->setSettings(m_checkPage->settings());
    if (m_session.loaded()) {
        QSettings store = Session::storedSettings();
        WorkbookCheck::storeSettings(store, m_session.sourcePath(), m_checks->settings());
    }
    runChecks();
}

void MainWindow::scheduleChecks()
{
    if (!m_checks)
        return;
    // The findings of the list before the load must not mark the new one meanwhile.
    m_checks->clear();
    m_checkPage->setFindings(m_checks->findings(), m_checks->employeesWithFindings());
    m_checksPending = true;
    // A list that does not paint soon (a hidden window, another page in front) is checked anyway.
    m_listPage->refreshMarkers();
    QTimer::singleShot(isVisible() ? 300 : 0, this,
                       [this] { runGuarded(this, [this] { runPendingChecks(); }); });
}

void MainWindow::runPendingChecks()
{
    if (m_checksPending)
        runChecks();
}

void MainWindow::runChecks()
{
    if (!m_checks)
        return;
    m_checksPending = false;
    // It runs after each change of the list, a repaint at the end of a failed command among them:
    // a calendar that does not build (a broken document of the user's) leaves the list unchecked.
    try {
        if (m_session.schedule.isEmpty()) {
            m_checks->clear();
        } else {
            m_checks->run(m_session.schedule, m_session.checkCalendar());
        }
    } catch (const std::exception &) {
        m_checks->clear();
    }
    m_checkPage->setFindings(m_checks->findings(), m_checks->employeesWithFindings());
    m_listPage->refreshMarkers();
}

void MainWindow::rowsSwapped(RowRef a, RowRef b)
{
    if (!m_checks)
        return;
    m_checks->swapRows(a, b);
    m_checkPage->setFindings(m_checks->findings(), m_checks->employeesWithFindings());
    m_listPage->refreshMarkers();
}

void MainWindow::reportRecalculation(const std::vector<RecalcFailure> &failures)
{
    // The repaint has run the checks on the new lines; a load's waiting ones run now.
    runPendingChecks();
    showUnsavedState();
    const RecalcReport report = recalcReport(m_session.schedule, failures, m_checks->findings());
    const auto &tell = report.failures.isEmpty() ? showNotice : showError;
    if (tell)
        tell(report.text());
}

void MainWindow::restoreCheckSettings()
{
    QStringList names;
    for (const SheetEntry &entry : m_session.sheets())
        names.append(entry.caption);
    QSettings store = Session::storedSettings();
    m_checks->setSettings(WorkbookCheck::storedSettings(store, m_session.sourcePath()));
    m_checkPage->setSheets(names);
    m_checkPage->setSettings(m_checks->settings());
}

void MainWindow::openCardOfRow(RowRef row)
{
    if (!m_session.schedule.contains(row))
        return;
    // The worksheet the row names, as the list's selector offers it.
    int sheet = -1;
    tryParseInteger(m_session.schedule.row(row).sheetIndex, sheet);
    const std::vector<SheetEntry> &sheets = m_session.sheets();
    for (size_t item = 0; item < sheets.size(); ++item) {
        if (sheets[item].sheetIndex != sheet)
            continue;
        m_listPage->showSheet(int(item));
        if (row.sheet != m_session.shownSheet)
            return;
        selectRow(row.row + 1);
        onOpenCard();
        m_cardFromChecks = m_pages->currentWidget() == m_cardPage;
        // A line that holds no employee has no card: the list shows where it is.
        if (!m_cardFromChecks)
            m_pages->setCurrentWidget(m_listPage);
        return;
    }
}

bool MainWindow::returnToChecks()
{
    if (!m_cardFromChecks)
        return false;
    m_cardFromChecks = false;
    // The card may have been saved: the findings are those of the schedule as it is now.
    runChecks();
    m_pages->setCurrentWidget(m_checkPage);
    return true;
}

void MainWindow::showCardFindings()
{
    if (!m_checks)
        return;
    std::vector<Finding> findings;
    try {
        findings = m_checks->employeeFindings(m_session.card.working(), m_session.checkCalendar());
    } catch (const std::exception &) {
        findings.clear();
    }
    const QString text = findingsStatusText(findings);
    QStringList all;
    for (const Finding &finding : findings)
        all.append(finding.text);
    m_cardPage->showFindings(text, all.join(QChar(u'\n')));
}
