// The card's working copy saved or cancelled, and the card moved between employees.
#include "app/card/card_navigation.h"

#include "app/card/card_editing.h"
#include "app/card/card_calendar_grid.h"
#include "app/card/card_page.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "app/session.h"

CardNavigation::CardNavigation(CardPage &page, CardEditing &editing, Session &session)
    : QObject(&page), m_page(page), m_editing(editing), m_session(session)
{}

void CardNavigation::reportError(const QString &message)
{
    m_page.reportError(message);
}

void CardNavigation::onSaveCard()
{
    if (!m_page.hasRow())
        return;
    m_editing.closeCountEditor();
    m_session.commitCard();
    reopenKeepingRow();
    emit cardStored(m_page.m_row);
}

void CardNavigation::reopenKeepingRow()
{
    m_editing.closeCountEditor();
    const int row = m_page.m_entitlementGrid->currentIndex().row();
    m_page.reopen();

    // The row that was current stays current; a row the saved card no longer has gives way to
    // the last row it has.
    if (row >= 1) {
        const int rows = m_page.m_entitlementModel->rowCount();
        const int target = row < rows ? row : rows - 1;
        m_page.m_entitlementGrid->setCurrentIndex(
            m_page.m_entitlementModel->index(target, EntitlementModel::DaysColumn));
        const int current = m_page.m_entitlementGrid->currentIndex().row();
        if (current >= 1)
            m_session.card().makeCurrent(current);
        const QDate start = m_session.card().computedStart(m_session.card().currentPeriod());
        if (start.isValid())
            m_page.placeCalendarFrame(start);
    }
    m_page.repaintCard();
}

void CardNavigation::onCancelCard()
{
    m_editing.closeCountEditor();
    m_page.reopen();
    // Cancelling always lets the user leave: when the computation alone changes the stored line,
    // the card shows that line as it is and counts as unchanged.
    if (m_page.changed())
        m_page.showStoredLine();
}

void CardNavigation::onBackToList()
{
    m_editing.closeCountEditor();
    emit backRequested();
}

// The rows between two employees (a blank row, a note) are passed over: no card opens on them.
void CardNavigation::onNextEmployee()
{
    const int next = m_session.nextEmployeeRow(m_page.m_row);
    if (next == 0)
        return;
    m_editing.closeCountEditor();
    moveToEmployee(next);
}

void CardNavigation::onPreviousEmployee()
{
    m_editing.closeCountEditor();
    const int previous = m_session.previousEmployeeRow(m_page.m_row);
    moveToEmployee(previous > 0 ? previous : m_page.m_row);
}

void CardNavigation::moveToEmployee(int row)
{
    if (m_session.isEmployeeRow(row))
        m_page.m_row = row;
    emit employeeChanged(m_page.m_row);
    m_page.reopen();
    m_page.repaintCard();
}
