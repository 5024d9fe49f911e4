// What the card's controls do and when they are offered: each control connected to its handler
// through the one guard, the card's keys doing what their buttons do, and the control-state rules
// that show "Сохр." and "Отмена" on a changed card and the moves and "Список" on an unchanged one.
#include "app/card/card_page.h"

#include "app/card/card_calendar_grid.h"
#include "app/card/card_messages.h"
#include "app/card/entitlement_delegate.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "app/session.h"
#include "app/window/guards.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QToolButton>

void CardPage::connectControls()
{
    connectGuarded(this, m_calendarGrid, &CardCalendarGrid::cellChosen, &CardPage::onCalendarDayChosen);
    connectGuarded(this, m_laterViewButton, &QToolButton::clicked, &CardPage::onLaterView);
    connectGuarded(this, m_earlierViewButton, &QToolButton::clicked, &CardPage::onEarlierView);

    // The row becomes the current period when the user (or a save) moves the current cell; the
    // moves Qt makes itself while rows come and go do not count.
    connectGuarded(this, m_entitlementGrid->selectionModel(), &QItemSelectionModel::currentChanged, [this] {
        if (!m_entitlementModel->resizing())
            onEntitlementRowChosen();
    });
    connectGuarded<const QModelIndex &>(this, m_entitlementGrid, &QAbstractItemView::clicked,
                                        [this](const QModelIndex &index) {
                                            if (index.column() == EntitlementModel::DaysColumn)
                                                onEntitlementRowChosen();
                                        });
    connect(m_entitlementDelegate, &EntitlementDelegate::editingStarted, this, [this](int column, int row) {
        if (column == EntitlementModel::DaysColumn)
            onCountEditStarted(row);
    });
    // A keystroke in the editor is applied while the editor's own key handler runs. A modal box
    // opened from here would run its event loop inside that handler, and the loop may delete the
    // editor under it; so whatever a keystroke cannot apply is said in the card's status line.
    connect(m_entitlementDelegate, &EntitlementDelegate::editTextChanged, this,
            [this](int column, int row, const QString &text) {
                try {
                    onDayCountEdited(column, row, text);
                } catch (const std::exception &e) {
                    showStatus(failureText(m_session.card.row(), errorText(e)));
                }
            });
    connect(m_entitlementDelegate, &EntitlementDelegate::editTextRefused, this,
            [this](int, int row, const QString &text) { refuseDayCount(row, text); });
    // A start is given while the editor closes, inside the view's own handling: as for the counts,
    // what it cannot apply is said in the status line.
    connect(m_entitlementDelegate, &EntitlementDelegate::startEntered, this, [this](int row, const QString &text) {
        try {
            onStartTyped(row, text);
        } catch (const std::exception &e) {
            showStatus(failureText(m_session.card.row(), errorText(e)));
        }
    });
    for (QAction *kind : m_kindActions) {
        const int tag = kind->data().toInt();
        connectGuarded(this, kind, &QAction::triggered, [this, tag] { onKindChosen(tag); });
    }
    connectGuarded(this, m_addRowAction, &QAction::triggered, &CardPage::onAddRow);
    connectGuarded(this, m_deleteRowAction, &QAction::triggered, &CardPage::onDeleteRow);
    connectGuarded(this, m_periodMenu, &QMenu::aboutToShow, &CardPage::fillPeriodMenu);

    connectGuarded(this, m_cancelCardButton, &QToolButton::clicked, &CardPage::onCancelCard);
    connectGuarded(this, m_backToListButton, &QToolButton::clicked, &CardPage::onBackToList);
    connectGuarded(this, m_saveCardButton, &QToolButton::clicked, &CardPage::onSaveCard);
    connectGuarded(this, m_nextEmployeeButton, &QToolButton::clicked, &CardPage::onNextEmployee);
    connectGuarded(this, m_previousEmployeeButton, &QToolButton::clicked, &CardPage::onPreviousEmployee);
}

void CardPage::connectKeys()
{
    // The keys do what the button shown for them does, and nothing while it is hidden: Esc is
    // "Отмена" on a changed card and "Список" on an unchanged one.
    const auto whenShown = [this](QToolButton *button, void (CardPage::*handler)()) {
        return [this, button, handler] {
            if (!button->isHidden() && isVisible())
                (this->*handler)();
        };
    };
    connectGuarded(this, m_saveKey, &QAction::triggered, whenShown(m_saveCardButton, &CardPage::onSaveCard));
    connectGuarded(this, m_nextKey, &QAction::triggered, whenShown(m_nextEmployeeButton, &CardPage::onNextEmployee));
    connectGuarded(this, m_previousKey, &QAction::triggered,
                   whenShown(m_previousEmployeeButton, &CardPage::onPreviousEmployee));
    connectGuarded(this, m_cancelKey, &QAction::triggered, [this, whenShown] {
        if (!m_cancelCardButton->isHidden())
            whenShown(m_cancelCardButton, &CardPage::onCancelCard)();
        else
            whenShown(m_backToListButton, &CardPage::onBackToList)();
    });
}

void CardPage::updateControls()
{
    const EmployeeCard &card = m_session.card;
    const int rows = card.gridRowCount();
    const bool last = m_session.nextEmployeeRow(m_row) == 0;
    const bool first = m_session.previousEmployeeRow(m_row) == 0;
    m_addRowAction->setEnabled(card.canAddPeriodRow());
    m_deleteRowAction->setEnabled(card.canDeletePeriodRow());
    m_previousEmployeeButton->setVisible(!first);
    m_nextEmployeeButton->setVisible(!last);
    // Five rows and more would run out of the header panel at the usual place.
    m_entitlementGrid->move(m_entitlementGrid->x(), rows >= 5 ? 2 : 20);
    if (!m_session.schedule.isEmpty()) {
        const bool changed = this->changed();
        m_saveCardButton->setVisible(changed);
        m_cancelCardButton->setVisible(changed);
        m_nextEmployeeButton->setVisible(!changed && !last);
        m_previousEmployeeButton->setVisible(!changed && !first);
        m_backToListButton->setVisible(!changed);
    }
}
