// The window's side of a shared schedule: «Открыть общий график…» routed to the store's
// controller, the schedule shown as a loaded workbook is, and what a colleague's change or a save
// in the store brings: the checks run again and the caption's mark follows.
#include "app/window/main_window.h"

#include "app/list/list_page.h"
#include "app/widgets/guards.h"
#include "app/window/checks_controller.h"
#include "app/window/navigator.h"
#include "app/window/store_controller.h"
#include "app/window/workbook_controller.h"

void MainWindow::connectStore()
{
    m_store->mayDropSchedule = [this] { return m_workbook->mayDropSchedule(); };
    connect(m_store, &StoreController::failed, this, &MainWindow::reportError);
    connectGuarded(this, m_listPage, &ListPage::openStoreRequested, [this] { m_store->open(); });
    connect(m_store, &StoreController::loaded, this, [this](const QStringList &notes) {
        m_navigator->showList();
        onWorkbookLoaded(notes);
    });
    connectGuarded(this, m_store, &StoreController::scheduleChanged, [this] {
        m_checks->runChecks();
        showUnsavedState();
    });
    connect(m_store, &StoreController::saved, this, &MainWindow::showUnsavedState);
    connect(m_workbook, &WorkbookController::loaded, m_store, &StoreController::stopWatching);
    connectGuarded<Navigator::Page>(this, m_navigator, &Navigator::leavingCard,
                                    [this](Navigator::Page) { m_store->cardLeft(); });
}
