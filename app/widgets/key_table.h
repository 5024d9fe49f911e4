// The window's keys in one table: each control takes its keys and the "(Ctrl+O)" of its tooltip
// from here, and the «Клавиши» list (F1) its rows, so that what the user is told never disagrees
// with what works.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <Qt>
#include <vector>

class QAction;
class QWidget;

// Where a key works: anywhere in the window, or on one page.
enum class KeyPlace { Window, List, Card, Checks, Overview };

enum class KeyCommand {
    // anywhere
    ShowKeys,
    NextControl,
    PressButton,
    // the list page
    OpenWorkbook,
    OpenStore,
    SaveWorkbook,
    SaveWorkbookAs,
    Recalculate,
    Checks,
    Overview,
    PrintSchedule,
    NoticeRegister,
    Find,
    FindNext,
    FindPrevious,
    LeaveFind,
    OpenCard,
    TypeToFind,
    // the card
    SaveCard,
    ShowHistory,
    SaveWorkbookFromCard,
    CancelCard,
    NextEmployee,
    PreviousEmployee,
    AddPeriodRow,
    DeletePeriodRow,
    MovePart,
    RecordActualStart,
    ChooseDay,
    // the "Проверка" page
    ChecksBack,
    OpenFindingCard,
    // the overview
    OverviewBack,
    ZoomYear,
    ZoomHalfYear,
    ZoomQuarter,
    ZoomMonth,
};

struct KeyBinding {
    KeyCommand command;
    KeyPlace place;
    // Every sequence that does it; the first `shown` of them are the ones the user is told.
    QList<QKeySequence> keys;
    int shown = 1;
    const char *what; // in the "KeyTable" context of the translations
    // False where the widget with the focus takes the keys itself (Tab, Space, letters typed into
    // the list): no action of the window carries them.
    bool bound = true;
};

// Every key, page by page, in the order the «Клавиши» list shows them.
const std::vector<KeyBinding> &keyBindings();
const KeyBinding &keyBinding(KeyCommand command);
QList<QKeySequence> keysOf(KeyCommand command);
// "Ctrl+O", "Tab / Shift+Tab": the keys as the user reads them.
QString keyText(KeyCommand command);
// What the key does, translated.
QString keyMeaning(KeyCommand command);
// "Список сотрудников", "Карточка", ...: the heading of a place in the «Клавиши» list.
QString keyPlaceCaption(KeyPlace place);
// "Выбрать файл (Ctrl+O)".
QString withKey(const QString &hint, KeyCommand command);

// An action of `scope` carrying the command's keys in this context, named `objectName`; its
// triggered() is the caller's to connect.
QAction *addKeyAction(QWidget *scope, KeyCommand command, Qt::ShortcutContext context, const char *objectName);
