// The list page's way to the printed documents: a menu of the T-7 and the notices on a button,
// each opening its dialog over the schedule as the window holds it at that moment.
#pragma once

#include "app/print/print_source.h"

#include <functional>

class QMenu;
class QWidget;

// Fills menu with "График отпусков (форма Т-7)…" and "Уведомления о начале отпуска…". source is
// asked when an entry is chosen; the dialog is modal over parent.
void fillPrintMenu(QMenu *menu, QWidget *parent, const std::function<PrintSource()> &source);

void openSchedulePrint(QWidget *parent, const PrintSource &source);
void openNoticesPrint(QWidget *parent, const PrintSource &source);
