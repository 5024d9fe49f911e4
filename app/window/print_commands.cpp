// The list page's "Печать": a menu of the T-7 and the notices, each opened over the schedule as the
// window holds it at the moment of the click, not as it was when the menu was built.
#include "app/window/main_window.h"

#include "app/list/list_page.h"
#include "app/print/print_menu.h"
#include "app/register/notice_register_dialog.h"
#include "app/widgets/guards.h"
#include "app/window/checks_controller.h"
#include "app/window/navigator.h"
#include "app/window/workbook_controller.h"

#include <QAction>
#include <QMenu>

void MainWindow::buildPrintMenu()
{
    auto *menu = new QMenu(m_listPage);
    const PrintMenuEntries entries = fillPrintMenu(menu);
    // A line the document would be wrong about, chosen in the dialog, opens its card; its "Список"
    // leads back to the list, where "Печать" is.
    connectGuarded(this, entries.schedule, &QAction::triggered, [this] {
        const RowRef line = openSchedulePrint(this, printSource());
        if (line.isValid())
            m_checks->openFindingCard(line, Navigator::Page::List);
    });
    connectGuarded(this, entries.notices, &QAction::triggered, [this] {
        const RowRef line = openNoticesPrint(this, printSource());
        if (line.isValid())
            m_checks->openFindingCard(line, Navigator::Page::List);
    });
    // The register changes the schedule only by a hand-over date entered in it.
    connectGuarded(this, entries.noticeRegister, &QAction::triggered, [this] {
        if (!m_session.loaded())
            return;
        NoticeRegisterDialog dialog(m_session, this);
        dialog.printSource = [this] { return printSource(); };
        dialog.exec();
        if (dialog.changedSchedule())
            showUnsavedState();
    });
    m_listPage->setPrintMenu(menu);
}

PrintSource MainWindow::printSource() const
{
    PrintSource source;
    source.schedule = m_session.schedule();
    source.sheets = m_session.sheets();
    source.shownSheetIndex = m_listPage->shownSheetIndex();
    source.workbookPath = m_session.sourcePath();
    source.workbookFiles = m_workbook->workbookFiles();
    source.workbookBytes = m_session.loaded() ? m_session.source()->bytes() : QByteArray();
    source.planningYear = m_session.planningYear();
    source.calendar = &m_session.calendar();
    source.today = m_session.today();
    return source;
}
