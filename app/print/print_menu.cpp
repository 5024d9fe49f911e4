#include "app/print/print_menu.h"

#include "app/print/notices_dialog.h"
#include "app/print/schedule_print_dialog.h"
#include "app/widgets/key_table.h"

#include <QCoreApplication>
#include <QMenu>

RowRef openSchedulePrint(QWidget *parent, const PrintSource &source)
{
    SchedulePrintDialog dialog(source, parent);
    dialog.exec();
    return dialog.chosenLine();
}

RowRef openNoticesPrint(QWidget *parent, const PrintSource &source)
{
    NoticesDialog dialog(source, parent);
    dialog.exec();
    return dialog.chosenLine();
}

PrintMenuEntries fillPrintMenu(QMenu *menu)
{
    PrintMenuEntries entries;
    entries.schedule = menu->addAction(QCoreApplication::translate("PrintMenu", "Vacation schedule (form T-7)…"));
    entries.schedule->setObjectName(QStringLiteral("printScheduleAction"));
    entries.schedule->setShortcuts(keysOf(KeyCommand::PrintSchedule));
    entries.notices = menu->addAction(QCoreApplication::translate("PrintMenu", "Vacation notices…"));
    entries.notices->setObjectName(QStringLiteral("printNoticesAction"));
    entries.noticeRegister = menu->addAction(QCoreApplication::translate("PrintMenu", "Register of notices…"));
    entries.noticeRegister->setObjectName(QStringLiteral("noticeRegisterAction"));
    entries.noticeRegister->setShortcuts(keysOf(KeyCommand::NoticeRegister));
    return entries;
}
