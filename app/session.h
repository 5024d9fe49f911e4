// The program-wide state both pages work on: the schedule and the worksheet shown from it, the
// source it came from (the workbook), the production calendars and the planning year, and the
// card of the open employee with its working copy. It knows no widget; the pages read it and
// change it only through what the window does (a load, a move, a card committed, a
// recalculation, another year), so that the rules of which commands apply (is a workbook loaded,
// is the card changed, is this the last employee) hold in one place and the list and the card
// agree on them.
#pragma once

#include "calendar/calendar_documents.h"
#include "calendar/employee_card.h"
#include "calendar/production_calendar.h"
#include "calendar/recalculate_all.h"
#include "import/schedule_source.h"
#include "records/schedule.h"

#include <QDate>
#include <QSettings>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class Session {
public:
    // `clock` is the program's date (the computer's when not given). The planning year is the one
    // chosen at the last run, or on a first start the year being planned now.
    explicit Session(std::function<QDate()> clock = {});
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Where the placement, the planning year and the workbooks' settings are kept between runs:
    // programSettings() (records/program_settings.h), whose keys it uses.
    static QSettings storedSettings();

    // The program's date: what "today" is for the documents and the planning year.
    QDate today() const { return m_clock(); }

    // ---- the workbook: loading and saving ----
    // `schedule` read from `source` becomes the session's: no worksheet is shown and no card is
    // open until the window shows them, and the list's end dates count as the planning year's.
    void load(std::unique_ptr<ScheduleSource> source, Schedule schedule);
    // The same with the schedule read again from the source it came from (a shared store whose
    // schedule was imported anew).
    void reload(Schedule schedule);
    // A workbook is shown once one has been loaded.
    bool loaded() const { return m_source != nullptr; }
    const Schedule &schedule() const { return m_schedule; }
    // Where the schedule was loaded from and is saved to; null before a load.
    const ScheduleSource *source() const { return m_source.get(); }
    // The source, for what only a source shared with colleagues does (a store's move of an
    // employee, its colleagues' changes); it keeps its own rules.
    ScheduleSource *source() { return m_source.get(); }
    // A change the source makes to the schedule itself (a colleague's rows taken in, a conflict
    // settled in the store): `change` gets the source and the schedule and gives back the rows it
    // changed. The open card keeps its working copy; nothing happens before a load.
    std::vector<RowRef> changeFromSource(
        const std::function<std::vector<RowRef>(ScheduleSource &source, Schedule &schedule)> &change);
    // The workbook as the user chose it (empty before a load), and the worksheet selector's entries.
    QString sourcePath() const { return m_source ? m_source->location() : QString(); }
    const std::vector<SheetEntry> &sheets() const;
    // Someone else wrote the loaded workbook since it was loaded; acceptChangesOnDisk makes the
    // file as it stands now the one a save may replace.
    bool changedOnDisk() const { return m_source && m_source->changedSinceLoad(); }
    void acceptChangesOnDisk();
    // The schedule written into its source, or into a copy at `path` that the session goes on
    // with. Afterwards the schedule is what the file holds: each employee's row names the
    // worksheet row it went to, so a second edit and a second save find every employee where the
    // first one put her. Nothing changes when the save fails.
    // `progress` hears how far the save is and may cancel it (OperationCancelled): nothing is
    // written then and the schedule stays as it was.
    SaveReport save(const OperationProgress &progress = {});
    SaveReport saveAs(const QString &path, const OperationProgress &progress = {});

    // ---- the shown worksheet ----
    // The worksheet of the workbook's worksheet number `sheetIndex` shown (none for -1 or a number
    // no worksheet of the schedule has).
    void showWorksheet(int sheetIndex);
    // The worksheet shown, among schedule().worksheets; -1 while none is. The list's model follows
    // it by reference, so it is given as one.
    const int &shownSheet() const { return m_shownSheet; }
    // Where the shown worksheet's row `row` (from 1) stands in the schedule; invalid when it is none.
    RowRef rowRef(int row) const;
    // The shown worksheet's rows: every row of it, the blank rows and the signature below the
    // table among them.
    int rowCount() const;
    // Whether row `row` (from 1) holds an employee: only an employee is numbered, opens a card, is
    // moved and is counted; the other rows keep their place.
    bool isEmployeeRow(int row) const;
    // The row of the next or the previous employee from `row`, past the rows that hold none; 0
    // when there is none.
    int nextEmployeeRow(int row) const;
    int previousEmployeeRow(int row) const;
    // The employee's place among the shown worksheet's employees, from 1 (what the card's header
    // and the order numbers of a move count), and how many employees the worksheet has.
    int employeeNumber(int row) const;
    int employeeCount() const;
    // The employee of row `row` changes places with the next employee `step` rows up (-1) or down
    // (+1), the rows between them that hold none keeping theirs; her new row, or 0 when she cannot
    // move (no employee there, none beyond her).
    int moveEmployee(int row, int step);

    // ---- the stored rows ----
    // Employee `row`'s stored row (an empty one for a row that is none).
    ScheduleRow storedRow(int row) const;
    // `row` stored in the place of the schedule's row `ref`, as the workbook would have given it;
    // nothing for a place the schedule does not have.
    void storeRow(RowRef ref, ScheduleRow row);
    // The register of notices as the officer brought it up to date, kept for the workbook's
    // «Журнал уведомлений» (its rows as the worksheet holds them).
    void keepNoticeRegister(QList<QStringList> rows) { m_schedule.noticeRegisterRows = std::move(rows); }

    // ---- the open card ----
    // The card of the shown worksheet's employee `row` opened on her stored row, its view on the
    // planning year; what stopped the computation of its periods, or empty.
    QString openCard(int row);
    // The card's working copy stored into its employee's row, the earlier moves its moves replaced
    // going to the schedule's «Переносы отпусков»; nothing while no card is open.
    void commitCard();
    // The card closed: the list is shown again, and a card no longer counts as unsaved work.
    void closeCard() { m_cardRow = 0; }
    // The employee row of the card shown; 0 while no card shows.
    int cardRow() const { return m_cardRow; }
    // The card the card page edits; it keeps its own rules (a period's end, its kind, the rows).
    EmployeeCard &card() { return m_card; }
    const EmployeeCard &card() const { return m_card; }
    // True while the card's working copy differs from employee `row`'s stored row: the card has
    // unsaved changes.
    bool lineChanged(int row) const;
    bool cardChanged() const { return m_cardRow > 0 && lineChanged(m_cardRow); }

    // ---- what the workbook on disk does not hold yet ----
    // True while closing or replacing the schedule would lose work: a card with unsaved changes,
    // or a schedule that differs from the one its source holds (saved cards, moves, a
    // recalculation that changed a date). A change undone (a move back) is none.
    bool unsavedChanges() const;

    // ---- the production calendars and the planning year ----
    const CalendarDocuments &calendarDocuments() const { return *m_documents; }
    int planningYear() const { return m_planningYear; }
    // Makes `year` the planning year, remembered for the next run, and builds its calendar; false
    // (nothing changes) when no calendar of that year is known.
    bool setPlanningYear(int year);
    // The card's calendar: built for the year the card's view starts in, whose first month is
    // viewStart (the card's calendar model follows it by reference).
    const ProductionCalendar &calendar() const { return m_calendar; }
    int calendarYear() const { return m_viewStart.year(); }
    const QDate &viewStart() const { return m_viewStart; }
    // The card's view `months` later (earlier when negative), its calendar built for the year it
    // now starts in.
    void shiftView(int months);
    // The card's view back on the planning year: January to December, its calendar built. A card
    // opens so, and a recalculation and a change of year count with it.
    void viewPlanningYear();
    // The calendar the checks count against: the planning year's, whatever year the card's view shows.
    const ProductionCalendar &checkCalendar();

    // ---- the list's end dates ----
    // Every period of the workbook computed again against the planning year's calendar ("Расчёт");
    // the rows that could not be computed go into `failures`, the others keep their new dates.
    void recalculateAll(std::vector<RecalcFailure> &failures);
    // The list's end dates taken as they are for the planning year: no recalculation is offered.
    void keepListDates() { m_listYear = m_planningYear; }
    // True while the list's end dates were computed for another year than the planning year.
    bool recalcPending() const { return !m_schedule.isEmpty() && m_listYear != 0 && m_listYear != m_planningYear; }

private:
    void rebuildCalendar();

    std::function<QDate()> m_clock;
    std::unique_ptr<CalendarDocuments> m_documents;
    Schedule m_schedule;
    std::unique_ptr<ScheduleSource> m_source;
    int m_shownSheet = -1;
    int m_cardRow = 0;
    int m_planningYear = CalendarDocuments::DefaultYear;
    // The year the list's end dates were loaded or last recalculated with (0 before a load).
    int m_listYear = 0;
    QDate m_viewStart;
    // Built before the card, which computes against it.
    ProductionCalendar m_calendar;
    ProductionCalendar m_checkCalendar;
    EmployeeCard m_card{m_calendar};
    RecalcScratch m_recalcScratch;
};
