// The checks run, shown and remembered: the schedule checked as it stands, a load's checks put
// off until its list has painted, the rules' settings kept per workbook, a finding routed to its
// card, the card's own findings.
#include "app/window/checks_controller.h"

#include "app/card/card_page.h"
#include "app/check/check_panel.h"
#include "app/list/list_page.h"
#include "app/session.h"
#include "app/widgets/guards.h"
#include "app/window/navigator.h"
#include "check/workbook_check.h"
#include "records/text_conversions.h"

#include <QSettings>
#include <QTimer>
#include <QWidget>

ChecksController::ChecksController(Session &session, ListPage *list, CheckPanel *checkPage, CardPage *card,
                                   Navigator &navigator, QWidget *window)
    : QObject(window), m_session(session), m_list(list), m_checkPage(checkPage), m_card(card), m_navigator(navigator),
      m_window(window), m_checks(new WorkbookCheck(this))
{
    m_list->setFindingsSource([this](RowRef row) { return m_checks->textsOf(row); });
}

void ChecksController::showFindings()
{
    m_checkPage->setFindings(m_checks->findings(), m_checks->employeesWithFindings());
    m_list->refreshMarkers();
}

void ChecksController::onSettingsChanged()
{
    m_checks->setSettings(m_checkPage->settings());
    if (m_session.loaded()) {
        QSettings store = Session::storedSettings();
        WorkbookCheck::storeSettings(store, m_session.sourcePath(), m_checks->settings());
    }
    runChecks();
}

AwayLimit ChecksController::awayLimitOf(const QString &sheetName) const
{
    return m_checks->settings().awayLimitOf(sheetName);
}

void ChecksController::scheduleChecks()
{
    // The findings of the list before the load must not mark the new one meanwhile.
    m_checks->clear();
    m_pending = true;
    // A list that does not paint soon (a hidden window, another page in front) is checked anyway.
    showFindings();
    QTimer::singleShot(m_window->isVisible() ? 300 : 0, this,
                       [this] { runGuarded(this, [this] { runPendingChecks(); }); });
}

void ChecksController::recheckAfterPaint()
{
    m_pending = true;
    QTimer::singleShot(m_window->isVisible() ? 300 : 0, this,
                       [this] { runGuarded(this, [this] { runPendingChecks(); }); });
}

void ChecksController::onListPainted()
{
    // A moment after the list's paint, so that the window system has shown it before the checks start.
    if (m_pending)
        QTimer::singleShot(20, this, [this] { runGuarded(this, [this] { runPendingChecks(); }); });
}

void ChecksController::runPendingChecks()
{
    if (m_pending)
        runChecks();
}

void ChecksController::runChecks()
{
    m_pending = false;
    try {
        if (m_session.schedule().isEmpty()) {
            m_checks->clear();
        } else {
            m_checks->run(m_session.schedule(), m_session.checkCalendar());
        }
    } catch (...) {
        // Findings of the rows before must not stand for the rows as they are now.
        m_checks->clear();
        showFindings();
        throw;
    }
    showFindings();
}

void ChecksController::rowsSwapped(RowRef a, RowRef b)
{
    m_checks->swapRows(a, b);
    showFindings();
}

RecalcReport ChecksController::recalcReport(const std::vector<RecalcFailure> &failures)
{
    // The repaint has run the checks on the new rows; a load's waiting ones run now.
    runPendingChecks();
    return ::recalcReport(m_session.schedule(), failures, m_checks->findings());
}

void ChecksController::restoreSettings()
{
    QStringList names;
    for (const SheetEntry &entry : m_session.sheets())
        names.append(entry.caption);
    QSettings store = Session::storedSettings();
    m_checks->setSettings(WorkbookCheck::storedSettings(store, m_session.sourcePath()));
    m_checkPage->setSheets(names);
    m_checkPage->setSettings(m_checks->settings());
}

void ChecksController::openFindingCard(RowRef row, Navigator::Page returnTo)
{
    if (!m_session.schedule().contains(row))
        return;
    // The worksheet the row names, as the list's selector offers it.
    int sheet = -1;
    tryParseInteger(m_session.schedule().row(row).sheetIndex, sheet);
    const std::vector<SheetEntry> &sheets = m_session.sheets();
    for (size_t item = 0; item < sheets.size(); ++item) {
        if (sheets[item].sheetIndex != sheet)
            continue;
        m_list->showSheet(int(item));
        if (row.sheet != m_session.shownSheet())
            return;
        m_navigator.openCardOfRow(row.row + 1, returnTo);
        return;
    }
}

void ChecksController::showCardFindings()
{
    std::vector<Finding> findings;
    try {
        findings = m_checks->employeeFindings(m_session.card().working(), m_session.checkCalendar());
    } catch (const std::exception &e) {
        // Said on the card's line itself, not in a message box: the card repaints at every
        // keystroke of its count editor, inside the editor's own key handler, where a modal box
        // may delete the editor under it (the card says its own edits' failures in its status line
        // for the same reason).
        m_card->showFindings(tr("The checks could not be run: %1").arg(errorText(e)), QString());
        return;
    }
    const QString text = findingsStatusText(findings);
    QStringList all;
    for (const Finding &finding : findings)
        all.append(finding.text);
    m_card->showFindings(text, all.join(QChar(u'\n')));
}
