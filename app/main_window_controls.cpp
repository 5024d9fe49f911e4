// updateControls: which controls of the window are shown, worked out afresh from the record list;
// the list page and the card page work out their own.
#include "app/main_window.h"

#include "app/card/card_page.h"
#include "app/list/list_page.h"

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

void MainWindow::updateControls()
{
    // A workbook is shown once one has been loaded. The file label's caption used to stand in for
    // that ("Файл" until a load), which hid a workbook named "a.xls" as if none were loaded.
    const bool loaded = !m_session.sourcePath.isEmpty();

    cardPage->updateControls();
    m_listPage->updateControls();
    aboutLink->setVisible(!loaded);
    titleLabel->setVisible(!loaded);
    helpLabel->setVisible(!loaded);
}
