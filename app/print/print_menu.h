// The list page's way to the printed documents: a menu of the T-7 and the notices on a button, and
// the two dialogs opened, modal over the window, on the schedule as it holds it at that moment.
#pragma once

#include "app/print/print_source.h"

class QAction;
class QMenu;
class QWidget;

struct PrintMenuEntries {
    QAction *schedule = nullptr;       // "График отпусков (форма Т-7)…", with its key
    QAction *notices = nullptr;        // "Уведомления о начале отпуска…"
    QAction *noticeRegister = nullptr; // "Журнал уведомлений…", with its key
};

// Fills menu with its entries; what they open is the caller's to connect.
PrintMenuEntries fillPrintMenu(QMenu *menu);

// Each returns the row whose card the user asked for from the dialog's lines that would spoil
// the document; an invalid one when the dialog closed otherwise.
RowRef openSchedulePrint(QWidget *parent, const PrintSource &source);
RowRef openNoticesPrint(QWidget *parent, const PrintSource &source);
