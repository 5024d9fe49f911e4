// Leaving the card's state: saving the working copy into the schedule, cancelling back to the
// stored line, going back to where the card was opened from, and moving to the next or the
// previous employee of the worksheet. Each closes an open count editor first.
#include "app/card/card_page.h"

#include "app/card/card_calendar_grid.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "app/session.h"

void CardPage::onSaveCard()
{
    if (!hasRow())
        return;
    closeCountEditor();
    const int row = m_entitlementGrid->currentIndex().row();
    m_session.storeCard(m_row);
    reopen();

    // The row that was current stays current; a row the saved card no longer has gives way to
    // the last row it has.
    if (row >= 1) {
        const int rows = m_entitlementModel->rowCount();
        const int target = row < rows ? row : rows - 1;
        m_entitlementGrid->setCurrentIndex(m_entitlementModel->index(target, EntitlementModel::DaysColumn));
        const int current = m_entitlementGrid->currentIndex().row();
        if (current >= 1)
            m_session.card.makeCurrent(current);
        const QDate start = m_session.card.computedStart(m_session.card.currentPeriod());
        if (start.isValid())
            placeCalendarFrame(start);
    }
    repaintCard();
}

void CardPage::onCancelCard()
{
    closeCountEditor();
    reopen();
    // Cancelling always lets the user leave: when the computation alone changes the stored line,
    // the card shows that line as it is and counts as unchanged.
    if (changed())
        showStoredLine();
}

void CardPage::onBackToList()
{
    closeCountEditor();
    emit backRequested();
}

// The rows between two employees (a blank row, a note) are passed over: no card opens on them.
void CardPage::onNextEmployee()
{
    const int next = m_session.nextEmployeeRow(m_row);
    if (next == 0)
        return;
    closeCountEditor();
    moveToEmployee(next);
}

void CardPage::onPreviousEmployee()
{
    closeCountEditor();
    const int previous = m_session.previousEmployeeRow(m_row);
    moveToEmployee(previous > 0 ? previous : m_row);
}

void CardPage::moveToEmployee(int row)
{
    if (m_session.isEmployeeRow(row))
        m_row = row;
    emit employeeChanged(m_row);
    reopen();
    repaintCard();
}
