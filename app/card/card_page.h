// The card page: the open employee's header, the year calendar calendarGrid, the entitlement grid entitlementGrid with
// its kinds menu, the view buttons and the buttons that save, cancel and move between employees.
// It only builds and places the widgets; the window's card handlers give them their behaviour.
#pragma once

#include <QWidget>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTableView;
class QToolButton;
class BackgroundPicture;
class CardCalendarModel;
class EntitlementDelegate;
class EntitlementModel;

class CardPage : public QWidget {
    Q_OBJECT
public:
    explicit CardPage(QWidget *parent = nullptr);

    // The page's background panel, filling it, and the header panel at (55, 37), 821 x 113.
    QFrame *backgroundPanel = nullptr;
    BackgroundPicture *cardPicture = nullptr; // the page's picture, under everything else
    QFrame *headerPanel = nullptr;

    // Header labels: the navy captions and the values they name.
    QLabel *sheetCaption = nullptr; // "Подразделение :"
    QLabel *sheetLabel = nullptr;  // worksheet name and the employee's place in the list
    QLabel *personnelCaption = nullptr;  // "Таб № :"
    QLabel *personnelLabel = nullptr;  // personnel number
    QLabel *nameCaption = nullptr; // "ФИО :"
    QLabel *nameLabel = nullptr;  // full name
    QLabel *positionCaption = nullptr; // "Должн Проф :"
    QLabel *positionLabel = nullptr;  // position
    QLabel *totalCaption = nullptr;  // "Всего :"
    QLabel *totalLabel = nullptr;  // the total of day counts

    // The entitlement grid inside headerPanel and the year calendar below the panel.
    QTableView *entitlementGrid = nullptr;
    QTableView *calendarGrid = nullptr;
    EntitlementModel *entitlementModel = nullptr;
    EntitlementDelegate *entitlementDelegate = nullptr; // its editor applies every keystroke
    CardCalendarModel *calendarModel = nullptr;

    // Gives the grids their models and the sizes that go with them.
    void attachModels(CardCalendarModel *calendar, EntitlementModel *entitlement);
    // calendarGrid's month column 120 px wide, entitlementGrid's columns 70, 80, 80 and 40 px, its rows 18 px high. A
    // Qt section holds its grid line too, so calendarGrid's columns are one pixel wider than their cells.
    void sizeGridColumns();
    // entitlementGrid's height is always 18 px times its row count.
    void fitEntitlementGrid();

    // Later view (April to March) and earlier view (January to December).
    QToolButton *laterViewButton = nullptr;
    QToolButton *earlierViewButton = nullptr;

    // Commit and navigation: cancel, back to the list, save, next, previous.
    QToolButton *cancelCardButton = nullptr;
    QToolButton *backToListButton = nullptr;
    QToolButton *saveCardButton = nullptr;
    QToolButton *nextEmployeeButton = nullptr;
    QToolButton *previousEmployeeButton = nullptr;

    // periodMenu: the calendar's period menu, rebuilt at every opening. kindsMenu: the entitlement grid's menu,
    // the six kinds (data() = tag 0..5), a separator, add row (Insert), delete row (Delete).
    QMenu *periodMenu = nullptr;
    QMenu *kindsMenu = nullptr;
    QAction *mainKindAction = nullptr;
    QAction *additionalKindAction = nullptr;
    QAction *harmfulKindAction = nullptr;
    QAction *irregularKindAction = nullptr;
    QAction *agreementKindAction = nullptr;
    QAction *seniorityKindAction = nullptr;
    QAction *rowActionSeparator = nullptr;
    QAction *addRowAction = nullptr;
    QAction *deleteRowAction = nullptr;

    // The card's keys, taken anywhere on the page: Ctrl+S saves, Esc cancels (or goes back to
    // the list when there is nothing to cancel), Ctrl+PgDown and Ctrl+PgUp go to the next and the
    // previous employee. Each does what its button does, and only while that button is shown.
    QAction *saveKey = nullptr;
    QAction *cancelKey = nullptr;
    QAction *nextKey = nullptr;
    QAction *previousKey = nullptr;

    // A line under the calendar for what the card cannot do, e.g. a day count that no day of the
    // calendar reaches; empty while there is nothing to say.
    QLabel *status = nullptr;
    void showStatus(const QString &text);
    void clearStatus();

signals:
    // A calendar cell became the current cell: clicked (also when it already was current) or
    // reached with the keyboard.
    void calendarCellChosen(int column, int row);
};
