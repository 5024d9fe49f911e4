// updateControls: which controls of both pages and of the window are shown and enabled, worked out
// afresh from the record list, the list's selection, the card's working copy and the entitlement
// grid's rows; the list page works out its own.
#include "app/main_window.h"

#include "app/card/card_page.h"
#include "app/list/list_page.h"

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

void MainWindow::updateControls()
{
    const int dgRows = m_session.computation.gridRowCount;
    const int row = selectedRow();
    const bool last = row + m_session.firstLine == m_session.lastLine + 1;
    const int stored = row + m_session.firstLine - 1;
    const bool changed = (stored >= 0 && stored < m_session.records.size() ? m_session.records.at(stored) : QString())
        != m_session.computation.workingCopy;
    // A workbook is shown once one has been loaded. The file label's caption used to stand in for
    // that ("Файл" until a load), which hid a workbook named "a.xls" as if none were loaded.
    const bool loaded = !m_session.sourcePath.isEmpty();

    cardPage->addRowAction->setEnabled(dgRows < 6);
    cardPage->deleteRowAction->setEnabled(dgRows > 2);
    cardPage->previousEmployeeButton->setVisible(row > 1);
    cardPage->nextEmployeeButton->setVisible(!last);
    cardPage->entitlementGrid->move(cardPage->entitlementGrid->x(), dgRows >= 5 ? 2 : 20);
    if (!m_session.records.isEmpty()) {
        cardPage->saveCardButton->setVisible(changed);
        cardPage->cancelCardButton->setVisible(changed);
        cardPage->nextEmployeeButton->setVisible(!changed && !last);
        cardPage->previousEmployeeButton->setVisible(!changed && row > 1);
        cardPage->backToListButton->setVisible(!changed);
    }
    m_listPage->updateControls();
    aboutLink->setVisible(!loaded);
    titleLabel->setVisible(!loaded);
    helpLabel->setVisible(!loaded);
}
