// The card page: one employee of the shown worksheet, with a year calendar coloured by vacation
// kind and a grid of periods to edit. The page builds and lays out its controls and shows the
// session's EmployeeCard, whose rules decide what each edit does; its handlers are split by what
// they handle: the calendar's and the grid's edits (CardEditing: days clicked, counts typed, kinds
// chosen, rows added or deleted) and the way between employees (CardNavigation: save, cancel,
// next, previous, back). What only the
// window can do (bring a page to the front, select a list row, set the window's title, show a
// message box, bring the checks' findings) the page asks for with signals.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QDate;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;
class BackgroundPicture;
class CardCalendarGrid;
class CardEditing;
class CardNavigation;
class CardCalendarModel;
class EntitlementDelegate;
class EntitlementGrid;
class EntitlementModel;
class PartMoveDialog;
class Session;

class CardPage : public QWidget {
    Q_OBJECT
public:
    explicit CardPage(Session &session, QWidget *parent = nullptr);

    // Opens the card of employee `row` (from 1) of the shown worksheet, called `sheetName`: the
    // view in January of the planning year, period 1 current, and the page brought to the front.
    // A row that holds no employee opens nothing.
    void openEmployee(int row, const QString &sheetName);
    // The employee row the card shows, from 1.
    int row() const { return m_row; }
    // The working copy saved into the schedule, as the card's save button does: the window's
    // "Сохранить" before the schedule is written and closed.
    void saveCard();
    // The card opened again on its stored line as a save into the workbook rewrote it (a line
    // names the row it went to), the row of periods that was current kept.
    void reopenOnStoredLine();
    // Which of the card's controls are shown and enabled, from the session's rules.
    void updateControls();
    // The line of the checks' findings for the open employee, under the calendar (hidden when
    // `text` is empty); the card's own messages cover it while they last.
    void showFindings(const QString &text, const QString &toolTip);
    // "Склад, строка 7, Иванов Иван: ...": a message about the card's employee, who is named in the
    // card's header but not in a message box over it.
    QString aboutEmployee(const QString &message) const;
    // Where the page's guarded handlers send what ended them: on to failed().
    void reportError(const QString &message);

signals:
    // The card is filled and wants to be the page shown.
    void showRequested();
    // "Список" (or Esc on an unchanged card): the user leaves the card.
    void backRequested();
    // Ctrl+S: the schedule into the workbook, the card's unsaved changes with it.
    void saveWorkbookRequested();
    // The card moved to employee `row` of the worksheet: the list selects that row too.
    void employeeChanged(int row);
    // «Сохр.»: the card's working copy went into the schedule's row `row`, for a source that
    // keeps each save at once.
    void cardStored(int row);
    // The window's title names the open card; `modified` while it has unsaved changes.
    void titleChanged(const QString &title, bool modified);
    // The card shows another state of its working copy: what is derived from it (the checks'
    // findings) is due again.
    void repainted();
    // A command of the card failed; the message names the employee.
    void failed(const QString &message);

private:
    // ---- building (card_page.cpp) ----
    void buildHeader();
    void buildEntitlementGrid();
    void buildCalendar();
    void buildButtons();
    void buildMessageLines();
    // The controls in their rows: the header over the calendar over the message lines and the
    // buttons, the calendar taking the room a larger window gives.
    void layOutPage();
    void attachModels();
    // The grids' column widths and row heights; a Qt section holds its grid line too, so the
    // calendar's columns are one pixel wider than their cells.
    void sizeGridColumns();
    // The entitlement grid is always 18 px times its row count high.
    void fitEntitlementGrid();
    // The grid of periods 20 px down the header panel, or 2 px when it has `rows` rows of five and more.
    void placeEntitlementGrid(int rows);
    void showStatus(const QString &text);
    void clearStatus();

    // ---- what each control does (card_controls.cpp) ----
    void connectControls();
    void connectKeys();

    // ---- filling and painting (card_filling.cpp) ----
    // Opens employee m_row again from its stored line (save, cancel and the moves reopen it).
    void reopen();
    // The card shown after `edit`, one of the card's edits (which computes the card again): the
    // message line cleared, then what the computation could not do said there; whatever ends the
    // edit, the card shows what it got to.
    void fillCard(const std::function<void()> &edit);
    // "Период 2: 400 дн. от ... не умещаются ...": the periods the last computation found no end for.
    QStringList periodsWithoutEndTexts() const;
    // The header's labels from the card's row.
    void showHeader();
    // Both grids, the entitlement grid's size, the total and the title from the shared state.
    void repaintCard();
    // True while the open employee's row is there in the schedule.
    bool hasRow() const;
    // True while the working copy differs from the stored line (the card has unsaved changes).
    bool changed() const;
    // After "Отмена" on a card that the computation alone changed: the stored line as it is,
    // marked by its own dates, so the card is unchanged and the user can leave it.
    void showStoredLine();
    // The frame of the calendar's current cell on a date of the shown months, if it is one.
    void placeCalendarFrame(const QDate &date);

    Session &m_session;
    int m_row = 1;
    QString m_sheetName;

    // The page's handlers, split off by what they handle, work on its controls and its view as
    // its own methods did.
    friend class CardEditing;
    friend class CardNavigation;
    CardEditing *m_editing = nullptr;
    CardNavigation *m_navigation = nullptr;

    // The page's background and the header panel, 113 px high.
    QFrame *m_backgroundPanel = nullptr;
    BackgroundPicture *m_cardPicture = nullptr;
    QFrame *m_headerPanel = nullptr;

    // The header: navy captions and the values they name.
    QLabel *m_sheetCaption = nullptr;     // "Подразделение :"
    QLabel *m_sheetLabel = nullptr;       // the worksheet and the employee's place in it
    QLabel *m_personnelCaption = nullptr; // "Таб № :"
    QLabel *m_personnelLabel = nullptr;
    QLabel *m_nameCaption = nullptr; // "ФИО :"
    QLabel *m_nameLabel = nullptr;
    QLabel *m_positionCaption = nullptr; // "Должн Проф :"
    QLabel *m_positionLabel = nullptr;
    QLabel *m_totalCaption = nullptr; // "Всего :"
    QLabel *m_totalLabel = nullptr;   // the total of day counts

    // The entitlement grid inside the header panel and the year calendar below it.
    EntitlementGrid *m_entitlementGrid = nullptr;
    QVBoxLayout *m_entitlementColumn = nullptr; // the grid 20 px down, or 2 px when tall
    CardCalendarGrid *m_calendarGrid = nullptr;
    EntitlementModel *m_entitlementModel = nullptr;
    EntitlementDelegate *m_entitlementDelegate = nullptr; // its editor applies every keystroke
    CardCalendarModel *m_calendarModel = nullptr;

    // Later view (April to March) and earlier view (January to December).
    QToolButton *m_laterViewButton = nullptr;
    QToolButton *m_earlierViewButton = nullptr;

    QToolButton *m_cancelCardButton = nullptr;
    QToolButton *m_backToListButton = nullptr;
    QToolButton *m_saveCardButton = nullptr;
    QToolButton *m_nextEmployeeButton = nullptr;
    QToolButton *m_previousEmployeeButton = nullptr;

    // The calendar's period menu, rebuilt at every opening, and the entitlement grid's menu: the
    // six kinds (data() = tag 0..5), a separator, add row (Insert), delete row (Delete).
    QMenu *m_periodMenu = nullptr;
    QMenu *m_kindsMenu = nullptr;
    QAction *m_kindActions[6] = {};
    QAction *m_addRowAction = nullptr;
    QAction *m_deleteRowAction = nullptr;
    // "Перенести…" (Ctrl+M) and "Начат…" (Ctrl+B) on the current period, in the grid's menu and
    // taken anywhere on the card. The move's dialog stays open beside the card, so that a day
    // clicked on the calendar is its new start; it closes when the card changes under it.
    QAction *m_movePartAction = nullptr;
    QAction *m_actualStartAction = nullptr;
    QPointer<PartMoveDialog> m_moveDialog;

    // The card's keys, taken anywhere on the page: Ctrl+Enter saves the card, Esc cancels (or goes
    // back to the list when there is nothing to cancel), Ctrl+PgDown and Ctrl+PgUp go to the next
    // and the previous employee. Each does what its button does, and only while that button is
    // shown. Ctrl+S writes the workbook, as it does on the list.
    QAction *m_saveKey = nullptr;
    QAction *m_saveWorkbookKey = nullptr;
    QAction *m_cancelKey = nullptr;
    QAction *m_nextKey = nullptr;
    QAction *m_previousKey = nullptr;

    // A line under the calendar for what the card cannot do, e.g. a day count that no day of the
    // calendar reaches; and beneath it the line of the checks' findings.
    QLabel *m_statusLine = nullptr;
    QLabel *m_findingsLine = nullptr;
};
