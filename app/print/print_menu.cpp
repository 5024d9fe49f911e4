#include "app/print/print_menu.h"

#include "app/print/notices_dialog.h"
#include "app/print/schedule_print_dialog.h"
#include "app/widgets/key_table.h"

#include <QCoreApplication>
#include <QMenu>

void openSchedulePrint(QWidget *parent, const PrintSource &source)
{
    SchedulePrintDialog dialog(source, parent);
    dialog.exec();
}

void openNoticesPrint(QWidget *parent, const PrintSource &source)
{
    NoticesDialog dialog(source, parent);
    dialog.exec();
}

void fillPrintMenu(QMenu *menu, QWidget *parent, const std::function<PrintSource()> &source)
{
    QAction *schedule = menu->addAction(QCoreApplication::translate("PrintMenu", "Vacation schedule (form T-7)…"));
    schedule->setObjectName(QStringLiteral("printScheduleAction"));
    schedule->setShortcuts(keysOf(KeyCommand::PrintSchedule));
    QObject::connect(schedule, &QAction::triggered, parent, [parent, source] { openSchedulePrint(parent, source()); });
    QAction *notices = menu->addAction(QCoreApplication::translate("PrintMenu", "Vacation notices…"));
    QObject::connect(notices, &QAction::triggered, parent, [parent, source] { openNoticesPrint(parent, source()); });
}
