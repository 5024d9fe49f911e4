// The list page's "Печать": a menu of the T-7 and the notices, each opened over the schedule as the
// window holds it at that moment.
#include "app/main_window.h"

#include "app/print/print_menu.h"

#include "app/window/background_picture.h"

#include <QComboBox>
#include <QMenu>
#include <QToolButton>

void MainWindow::buildPrintButton()
{
    // Left of the page's row of commands, looking like them.
    const QToolButton *leftmost = checkButton ? checkButton : overviewButton;
    printButton = new QToolButton(listPicture);
    printButton->setAutoRaise(true);
    printButton->setIcon(QIcon(QStringLiteral(":/images/print.svg")));
    printButton->setIconSize(QSize(18, 18));
    printButton->setToolTip(QStringLiteral("Печать графика отпусков (Ctrl+P) и уведомлений о начале отпуска"));
    printButton->setCursor(Qt::PointingHandCursor);
    printButton->setGeometry(leftmost->x() - 83, leftmost->y(), 79, leftmost->height());
    printButton->setText(QStringLiteral("Печать"));
    printButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    printButton->setFont(overviewButton->font());
    printButton->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(printButton);
    fillPrintMenu(menu, this, [this] { return printSource(); });
    printButton->setMenu(menu);
    // The shortcuts work on the list page while there is a schedule to print.
    for (QAction *action : menu->actions()) {
        listPage->addAction(action);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    // Tab reaches it between the year and "Обзор", with the page's focus frame.
    printButton->setFocusPolicy(overviewButton->focusPolicy());
    printButton->setStyleSheet(overviewButton->styleSheet());
    QWidget::setTabOrder(yearSelector, printButton);
    QWidget::setTabOrder(printButton, overviewButton);
    printButton->hide();
}

PrintSource MainWindow::printSource() const
{
    PrintSource source;
    source.records = m_session.records;
    source.sheets = m_session.sheets;
    const int item = sheetSelector->currentIndex();
    source.shownSheetIndex = item >= 0 && size_t(item) < m_session.sheets.size() ? m_session.sheets[size_t(item)].sheetIndex : -1;
    source.workbookPath = m_session.sourcePath;
    source.workbookBytes = m_session.loadedSource.bytes;
    source.planningYear = m_session.planningYear();
    source.calendar = &m_session.calendar;
    source.today = m_session.clock();
    return source;
}
