// The card's edits, the handlers of its calendar and its grid of periods: a day chosen in the year
// calendar, or a start typed in the grid, starts the current period there; the two views of the
// calendar; a row of the grid made the current period; day counts typed (applied at every
// keystroke, refused when they are no count, fewer than one day or more than the calendar can
// hold); kinds chosen, rows added and deleted; the calendar's period menu. What each edit may do is
// the employee card's rule: the handlers hand the edits on to it and have the page repaint.
#pragma once

#include "calendar/employee_card.h"
#include "calendar/working_days.h"

#include <QObject>
#include <QString>
#include <functional>

class CardPage;
class PartMoveDialog;
class QDate;
class QDialog;
class QWidget;
class Session;

class CardEditing : public QObject {
    Q_OBJECT
public:
    CardEditing(CardPage &page, Session &session);

    // ---- the calendar ----
    void onCalendarDayChosen(int column, int row);
    void onLaterView();
    void onEarlierView();
    // The calendar's period menu, rebuilt as it opens: one entry a period of the grid.
    void fillPeriodMenu();

    // ---- the grid of periods ----
    void onEntitlementRowChosen();
    void onCountEditStarted(int row);
    void onDayCountEdited(int column, int row, const QString &text);
    // A typed day count refused, with the reason: the period keeps what it had.
    void refuseDayCount(int row, const QString &text);
    // A start typed into period `row`'s "Начало" cell: read as a date ("'%s' is not a valid date"
    // when it is none), refused outside the production calendar's days, otherwise the period's
    // start as a click on that day makes it.
    void onStartTyped(int row, const QString &text);
    void onKindChosen(int tag);
    void onAddRow();
    void onDeleteRow();
    // "Перенести…" and "Начат…" on the current period: the dialog, the card's rule applied to the
    // working copy, the card repainted; a period that holds no vacation is refused on the status line.
    void onMovePart();
    void onRecordActualStart();
    // Closes the grid's in-place editor and has the card forget where its count started, before the card
    // changes under it (a save, a cancel, a move, a card opened anew).
    void closeCountEditor();

    // Where its guarded handlers send what ended them: the page's failed().
    void reportError(const QString &message);

private:
    // A move or an actual start applied to the card by `edit`, the card repainted whatever ends it.
    void applyYearEdit(const std::function<void()> &edit);
    // The move's dialog where it leaves the card's calendar in view.
    void placeBesideCard(QWidget *dialog);
    // When `dialog` closes, the card's window is active again with the focus in the grid.
    void returnFocusAfter(QDialog *dialog);
    // The move's dialog while it is open beside the card, else nullptr.
    PartMoveDialog *openMoveDialog() const;
    // The period the grid's current row stands on, 0 when it is none of 1 to 5.
    int currentGridPeriod() const;
    // Whether period k holds a vacation the year's commands can act on; says why not when it does not.
    bool offersYearCommands(int k);
    // The days the year's rules count against: the planning year's.
    WorkingDays planningDays() const;
    // The current period started on `day`, as a click on the calendar starts it: refused, with the
    // reason on the status line, when the period has no count to count off or no end is found.
    void startCurrentPeriodOn(const QDate &day);
    // What the card made of a start on `day`, said on the status line, and the card repainted.
    void showStart(EmployeeCard::Start start, const QDate &day);
    // The calendar view moved by this many months, its calendar built and painted.
    void shiftCalendarView(int months);
    void choosePeriod(int period);

    CardPage &m_page;
    Session &m_session;
};
