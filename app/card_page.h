// The card page: the open employee's header, the year calendar SGC, the entitlement grid DG with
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
    QFrame *P3 = nullptr;
    BackgroundPicture *Image3 = nullptr; // the page's picture, under everything else
    QFrame *Panel1 = nullptr;

    // Header labels: the navy captions and the values they name.
    QLabel *Lb12 = nullptr; // "Подразделение :"
    QLabel *Lb5 = nullptr;  // worksheet name and the employee's place in the list
    QLabel *Lb7 = nullptr;  // "Таб № :"
    QLabel *Lb1 = nullptr;  // personnel number
    QLabel *Lb10 = nullptr; // "ФИО :"
    QLabel *Lb2 = nullptr;  // full name
    QLabel *Lb11 = nullptr; // "Должн Проф :"
    QLabel *Lb3 = nullptr;  // position
    QLabel *Lb8 = nullptr;  // "Всего :"
    QLabel *Lb9 = nullptr;  // the total of day counts

    // The entitlement grid inside Panel1 and the year calendar below the panel.
    QTableView *DG = nullptr;
    QTableView *SGC = nullptr;
    EntitlementModel *DGModel = nullptr;
    EntitlementDelegate *DGDelegate = nullptr; // its editor applies every keystroke
    CardCalendarModel *SGCModel = nullptr;

    // Gives the grids their models and the sizes that go with them.
    void attachModels(CardCalendarModel *calendar, EntitlementModel *entitlement);
    // SGC's month column 120 px wide, DG's columns 70, 80, 80 and 40 px, its rows 18 px high. A
    // Qt section holds its grid line too, so SGC's columns are one pixel wider than their cells.
    void sizeGridColumns();
    // DG's height is always 18 px times its row count.
    void fitEntitlementGrid();

    // Later view (April to March) and earlier view (January to December).
    QToolButton *Bt4 = nullptr;
    QToolButton *Bt2 = nullptr;

    // Commit and navigation: cancel, back to the list, save, next, previous.
    QToolButton *RSB1 = nullptr;
    QToolButton *RSB2 = nullptr;
    QToolButton *RSB3 = nullptr;
    QToolButton *RSB4 = nullptr;
    QToolButton *RSB5 = nullptr;

    // PM1: the calendar's period menu, rebuilt at every opening. PM2: the entitlement grid's menu,
    // the six kinds (data() = tag 0..5), a separator, add row (Insert), delete row (Delete).
    QMenu *PM1 = nullptr;
    QMenu *PM2 = nullptr;
    QAction *N1 = nullptr;
    QAction *N2 = nullptr;
    QAction *N3 = nullptr;
    QAction *N4 = nullptr;
    QAction *N9 = nullptr;
    QAction *N5 = nullptr;
    QAction *N6 = nullptr;
    QAction *N7 = nullptr;
    QAction *N8 = nullptr;

    // The card's keys, taken anywhere on the page: Ctrl+S saves, Esc cancels (or goes back to
    // the list when there is nothing to cancel), Ctrl+PgDown and Ctrl+PgUp go to the next and the
    // previous employee. Each does what its button does, and only while that button is shown.
    QAction *saveKey = nullptr;
    QAction *cancelKey = nullptr;
    QAction *nextKey = nullptr;
    QAction *previousKey = nullptr;

    // A line under the calendar for what the card cannot do, e.g. a day count that no day of the
    // calendar reaches; empty while there is nothing to say.
    QLabel *Status = nullptr;
    void showStatus(const QString &text);
    void clearStatus();

signals:
    // A calendar cell became the current cell: clicked (also when it already was current) or
    // reached with the keyboard.
    void calendarCellChosen(int column, int row);
};
