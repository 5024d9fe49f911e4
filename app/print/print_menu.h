// The list page's way to the printed documents: a menu of the T-7 and the notices on a button, and
// the two dialogs opened, modal over the window, on the schedule as it holds it at that moment.
#pragma once

#include "app/print/print_source.h"

class QAction;
class QMenu;
class QWidget;

struct PrintMenuEntries {
    QAction *schedule = nullptr;   // "График отпусков (форма Т-7)…", with its key
    QAction *notices = nullptr;    // "Уведомления о начале отпуска…"
};

// Fills menu with its two entries; what they open is the caller's to connect.
PrintMenuEntries fillPrintMenu(QMenu *menu);

void openSchedulePrint(QWidget *parent, const PrintSource &source);
void openNoticesPrint(QWidget *parent, const PrintSource &source);
