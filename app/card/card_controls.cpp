// What the card's controls do and when they are offered: each control connected to its handler
// (the editing's or the navigation's) through the one guard, the card's keys doing what their
// buttons do, and the control-state rules that show "Сохр." and "Отмена" on a changed card and the
// moves and "Список" on an unchanged one.
#include "app/card/card_page.h"

#include "app/card/card_calendar_grid.h"
#include "app/card/card_editing.h"
#include "app/card/card_messages.h"
#include "app/card/card_navigation.h"
#include "app/card/entitlement_delegate.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "app/session.h"
#include "app/widgets/guards.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QToolButton>

void CardPage::connectControls()
{
    CardEditing *editing = m_editing;
    connectGuarded(editing, m_calendarGrid, &CardCalendarGrid::cellChosen, &CardEditing::onCalendarDayChosen);
    connectGuarded(editing, m_laterViewButton, &QToolButton::clicked, &CardEditing::onLaterView);
    connectGuarded(editing, m_earlierViewButton, &QToolButton::clicked, &CardEditing::onEarlierView);

    // The row becomes the current period when the user (or a save) moves the current cell; the
    // moves Qt makes itself while rows come and go do not count.
    connectGuarded(editing, m_entitlementGrid->selectionModel(), &QItemSelectionModel::currentChanged, [this] {
        if (!m_entitlementModel->resizing())
            m_editing->onEntitlementRowChosen();
    });
    connectGuarded<const QModelIndex &>(editing, m_entitlementGrid, &QAbstractItemView::clicked,
                                        [this](const QModelIndex &index) {
                                            if (index.column() == EntitlementModel::DaysColumn)
                                                m_editing->onEntitlementRowChosen();
                                        });
    connect(m_entitlementDelegate, &EntitlementDelegate::editingStarted, editing, [this](int column, int row) {
        if (column == EntitlementModel::DaysColumn)
            m_editing->onCountEditStarted(row);
    });
    // A keystroke in the editor is applied while the editor's own key handler runs. A modal box
    // opened from here would run its event loop inside that handler, and the loop may delete the
    // editor under it; so whatever a keystroke cannot apply is said in the card's status line.
    connect(m_entitlementDelegate, &EntitlementDelegate::editTextChanged, editing,
            [this](int column, int row, const QString &text) {
                try {
                    m_editing->onDayCountEdited(column, row, text);
                } catch (const std::exception &e) {
                    showStatus(failureText(m_session.card().row(), errorText(e)));
                }
            });
    connect(m_entitlementDelegate, &EntitlementDelegate::editTextRefused, editing,
            [this](int, int row, const QString &text) { m_editing->refuseDayCount(row, text); });
    // A start is given while the editor closes, inside the view's own handling: as for the counts,
    // what it cannot apply is said in the status line.
    connect(m_entitlementDelegate, &EntitlementDelegate::startEntered, editing, [this](int row, const QString &text) {
        try {
            m_editing->onStartTyped(row, text);
        } catch (const std::exception &e) {
            showStatus(failureText(m_session.card().row(), errorText(e)));
        }
    });
    for (QAction *kind : m_kindActions) {
        const int tag = kind->data().toInt();
        connectGuarded(editing, kind, &QAction::triggered, [this, tag] { m_editing->onKindChosen(tag); });
    }
    connectGuarded(editing, m_addRowAction, &QAction::triggered, &CardEditing::onAddRow);
    connectGuarded(editing, m_deleteRowAction, &QAction::triggered, &CardEditing::onDeleteRow);
    connectGuarded(editing, m_periodMenu, &QMenu::aboutToShow, &CardEditing::fillPeriodMenu);
    connectGuarded(editing, m_movePartAction, &QAction::triggered, [this] {
        if (isVisible())
            m_editing->onMovePart();
    });
    connectGuarded(editing, m_actualStartAction, &QAction::triggered, [this] {
        if (isVisible())
            m_editing->onRecordActualStart();
    });

    CardNavigation *navigation = m_navigation;
    connectGuarded(navigation, m_cancelCardButton, &QToolButton::clicked, &CardNavigation::onCancelCard);
    connectGuarded(navigation, m_backToListButton, &QToolButton::clicked, &CardNavigation::onBackToList);
    connectGuarded(navigation, m_saveCardButton, &QToolButton::clicked, &CardNavigation::onSaveCard);
    connectGuarded(navigation, m_nextEmployeeButton, &QToolButton::clicked, &CardNavigation::onNextEmployee);
    connectGuarded(navigation, m_previousEmployeeButton, &QToolButton::clicked, &CardNavigation::onPreviousEmployee);
    connect(navigation, &CardNavigation::backRequested, this, &CardPage::backRequested);
    connect(navigation, &CardNavigation::employeeChanged, this, &CardPage::employeeChanged);
    connect(navigation, &CardNavigation::cardStored, this, &CardPage::cardStored);
}

void CardPage::connectKeys()
{
    // The keys do what the button shown for them does, and nothing while it is hidden: Esc is
    // "Отмена" on a changed card and "Список" on an unchanged one.
    CardNavigation *navigation = m_navigation;
    const auto whenShown = [this, navigation](QToolButton *button, void (CardNavigation::*handler)()) {
        return [this, navigation, button, handler] {
            if (!button->isHidden() && isVisible())
                (navigation->*handler)();
        };
    };
    connectGuarded(navigation, m_saveKey, &QAction::triggered,
                   whenShown(m_saveCardButton, &CardNavigation::onSaveCard));
    connectGuarded(navigation, m_nextKey, &QAction::triggered,
                   whenShown(m_nextEmployeeButton, &CardNavigation::onNextEmployee));
    connectGuarded(navigation, m_previousKey, &QAction::triggered,
                   whenShown(m_previousEmployeeButton, &CardNavigation::onPreviousEmployee));
    connectGuarded(this, m_saveWorkbookKey, &QAction::triggered, [this] {
        if (isVisible())
            emit saveWorkbookRequested();
    });
    connectGuarded(navigation, m_cancelKey, &QAction::triggered, [this, whenShown] {
        if (!m_cancelCardButton->isHidden())
            whenShown(m_cancelCardButton, &CardNavigation::onCancelCard)();
        else
            whenShown(m_backToListButton, &CardNavigation::onBackToList)();
    });
}

void CardPage::updateControls()
{
    const EmployeeCard &card = m_session.card();
    const int rows = card.gridRowCount();
    const bool last = m_session.nextEmployeeRow(m_row) == 0;
    const bool first = m_session.previousEmployeeRow(m_row) == 0;
    m_addRowAction->setEnabled(card.canAddPeriodRow());
    m_deleteRowAction->setEnabled(card.canDeletePeriodRow());
    m_previousEmployeeButton->setVisible(!first);
    m_nextEmployeeButton->setVisible(!last);
    placeEntitlementGrid(rows);
    if (!m_session.schedule().isEmpty()) {
        const bool changed = this->changed();
        m_saveCardButton->setVisible(changed);
        m_cancelCardButton->setVisible(changed);
        m_nextEmployeeButton->setVisible(!changed && !last);
        m_previousEmployeeButton->setVisible(!changed && !first);
        m_backToListButton->setVisible(!changed);
    }
}
