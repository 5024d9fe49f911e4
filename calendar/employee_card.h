// The card of one employee: the working copy of the row it opened on with its computation, and the
// edits the card offers, each keeping the card's rules (the counts it refuses, the rows it adds and
// deletes and the line counts those write, the starts it takes), with what the card shows: the
// periods as the grids paint them, the marks of the counted days, the total, the periods without
// an end. The card page drives it and paints what it says; nothing here knows a widget.
#pragma once

#include "calendar/effective_part.h"
#include "calendar/part_move.h"
#include "calendar/period_computation.h"
#include "calendar/working_days.h"
#include "records/earlier_moves.h"
#include "records/schedule_row.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class EmployeeCard {
public:
    // The calendar is the one the card's view shows, rebuilt in place when the view changes year;
    // it must outlive the card.
    explicit EmployeeCard(const ProductionCalendar &calendar);
    EmployeeCard(const EmployeeCard &) = delete;
    EmployeeCard &operator=(const EmployeeCard &) = delete;

    // Told after each period computed (a click, a typed count): the window applies its rules of
    // which commands apply there.
    std::function<void()> periodComputed;

    // ---- opening, saving, cancelling ----
    // The card opened on `stored`: period 1 current, no rows added, every dated period computed. A
    // stored value that is no number or no date stops the computation; the card opens all the same
    // on what the row holds (every period in the grid, the total of what reads as numbers) and the
    // message is returned, empty when there is none.
    QString open(const ScheduleRow &stored);
    // The row the card opened on, and the working copy as a save stores it.
    const ScheduleRow &stored() const { return m_stored; }
    ScheduleRow working() const;
    // True while the working copy differs from the stored row: the card has unsaved changes.
    bool changed() const { return working() != m_stored; }
    // After "Отмена" on a card that the computation alone changed: the stored row as it is, its
    // days marked from the dates it states, so that the card is unchanged and can be left.
    void showStored();

    // ---- what the card shows ----
    // The working copy as the grids paint it. Right after rows are added it still has the line
    // count it had: the added rows count only in what a save stores (working()).
    const ScheduleRow &row() const { return m_computation.workingCopy; }
    int currentPeriod() const { return m_computation.currentPeriod; }
    // The entitlement grid's rows: its title row and one per period.
    int gridRowCount() const { return m_computation.gridRowCount; }
    // The sum of the day counts; 0 until a card has been opened.
    int totalDays() const { return m_computation.totalDays; }
    const PeriodMarkTable &marks() const { return m_computation.marks; }
    // The periods whose count the calendar cannot hold, from the last computation.
    const std::vector<int> &periodsWithoutEnd() const { return m_computation.periodsWithoutEnd; }
    // The start period k is computed from, or an invalid date (PeriodComputation::computedStart).
    QDate computedStart(int k) const { return m_computation.computedStart(k); }
    const ProductionCalendar &calendar() const { return m_computation.calendar(); }
    const PeriodComputation &computation() const { return m_computation; }

    // ---- the periods ----
    // A row of the grid made the current period (a click on its "Дни", the keyboard): the period
    // a day chosen in the calendar gives a start. Only 1 to 5.
    void makeCurrent(int k);
    // The period chosen in the calendar's period menu: current, and the card computed again.
    void choosePeriod(int k);
    // Every dated period computed again, as after each edit. A value that is no number or no date
    // throws its message (CoreError) once the grid shows every period and the total what can be read.
    void recompute();

    // ---- a day count typed (every keystroke applies the text typed so far) ----
    enum class CountEdit {
        Applied,    // period k has the count, the card is computed again
        Ignored,    // an empty text, or no such period
        BelowOne,   // 0, -5: a period has one day or more
        NotANumber, // letters, a blank: only digits are a count
        NoEnd,      // more days than the calendar can count off from the period's start
    };
    // The count editor of period k opened: a count the card cannot apply puts the period back to
    // what it was then, not to what the keystrokes before it applied on the way.
    void beginCountEdit(int k);
    void endCountEdit() { m_countEditStart.reset(); }
    // Refused counts change nothing but the period's return to the start of the edit (BelowOne,
    // NoEnd); a count of letters leaves even that. Applied computes the card again, and its
    // failure is thrown as for recompute.
    CountEdit setDayCount(int k, const QString &text);

    // ---- a start chosen in the calendar or typed ----
    enum class Start {
        Started,
        Unchanged,  // a typed start left as the editor opened, or emptied
        NoPeriod,   // the current period is none of 1 to 5
        NoDayCount, // the period has no count to count off from the day
        DayCountNotNumber,
        NotADate,        // a typed start that is no date
        OutsideCalendar, // a typed start outside the production calendar's days
        BeforeCalendar,  // a chosen day before the calendar's first
        NoEnd,           // the count cannot be counted off from the day within the calendar
    };
    // The current period started on `day`, as a click on the calendar starts it.
    Start startPeriodOn(const QDate &day);
    // A start typed into period k's "Начало" (dd.mm.yyyy): period k becomes the current one and
    // starts on that day as a click on it would start it. `day` receives the day read, `reason`
    // the message of a text that is no date.
    Start typeStart(int k, const QString &text, QDate *day = nullptr, QString *reason = nullptr);

    // ---- kinds and rows ----
    // The kind of the kinds menu at `tag` (0 "Основной" to 5 "Стаж") for period k; refused (false,
    // nothing changes) when period k has no day count.
    bool setKind(int k, int tag);
    // "Добавить строку": the grid grows by one row, up to five periods. The added row stays on
    // the card, empty, until a count is typed into it or the card is opened again; what a save
    // stores has a line count of one less than the rows now.
    bool canAddPeriodRow() const { return gridRowCount() < ScheduleRow::MaxParts + 1; }
    bool addPeriodRow();
    // "Удалить строку" on period k: the later periods move up, the last is emptied, the line count
    // is that of the periods before it (at least 2), and the card is computed again (its failure
    // thrown as for recompute). Row 1 is not deleted while the grid has one period.
    bool canDeletePeriodRow() const { return gridRowCount() > 2; }
    bool deletePeriodRow(int k);

    // ---- the year's moves and actual starts ----
    // Part k as the year lives it, read against the card's calendar: the calendar and the grid
    // paint the planned days and the effective ones from it.
    EffectivePart effective(int k) const;
    // "Перенести…" on period k of the working copy (movePart's rules and refusals, thrown as
    // CoreError with nothing changed); the card is computed again, so the days that stay as a part
    // of their own show at once. The move it replaces is kept for «Переносы отпусков» until the
    // card is opened again; a save hands them on with the row (replacedMoves).
    PartMoveResult movePart(int k, const PartMove &move, const WorkingDays &days);
    // "Начат…": period k began on `start` (recordActualStart's rules, `today` the program's clock).
    void recordActualStart(int k, const QDate &start, const QDate &today, const WorkingDays &days);
    // The earlier moves this card's moves replaced since it opened, in the order they were made,
    // the worksheet left for the caller to name.
    const std::vector<EarlierMove> &replacedMoves() const { return m_replacedMoves; }

private:
    struct Edit {
        int period = 0;
        ScheduleRow row;
        std::optional<QString> addedLineCount;
    };
    // Every edit but "Добавить строку" writes the working copy from the row shown: the line count
    // of added rows is gone then.
    void rebuildFromRowShown();
    void putBack(const Edit &edit);

    PeriodComputation m_computation;
    ScheduleRow m_stored;
    // The line count "Добавить строку" wrote into what a save stores, while the row shown keeps its own.
    std::optional<QString> m_addedLineCount;
    std::optional<Edit> m_countEditStart;
    std::vector<EarlierMove> m_replacedMoves;
};

// The start and the end as the card's grid shows a period's text: the text before its first "-"
// (none without one), and at most 12 characters after it (the first 12 without one).
QString periodStartText(const QString &period);
QString periodEndText(const QString &period);
