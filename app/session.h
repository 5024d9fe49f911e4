// The program-wide state both pages work on: the schedule and the worksheet shown from it, the
// source it came from (the workbook), the production calendars and the planning year, and the
// card of the open employee with its working copy. It knows no widget; the pages read it, and the
// rules of which commands apply (is a workbook loaded, is the card changed, is this the last
// employee) are worked out here, so that the list and the card agree on them.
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

    // ---- the schedule and the shown worksheet ----
    Schedule schedule;
    int shownSheet = -1;                     // the worksheet shown, among schedule.worksheets
    std::unique_ptr<ScheduleSource> source;  // where the schedule was loaded from and is saved to

    // A workbook is shown once one has been loaded.
    bool loaded() const { return source != nullptr; }
    // The workbook as the user chose it (empty before a load), and the worksheet selector's entries.
    QString sourcePath() const { return source ? source->location() : QString(); }
    const std::vector<SheetEntry> &sheets() const;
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
    // True while the card's working copy differs from employee `row`'s stored row: the card has
    // unsaved changes.
    bool lineChanged(int row) const;
    // Employee `row`'s stored row, and the card's working copy stored in its place, the earlier
    // moves its moves replaced going to the schedule's «Переносы отпусков».
    ScheduleRow storedRow(int row) const;
    void storeCard(int row);


    // ---- what the workbook on disk does not hold yet ----
    int cardRow = 0;                    // the employee row of the card shown; 0 while no card shows
    // True while closing or replacing the schedule would lose work: a card with unsaved changes,
    // or a schedule that differs from the one its source holds (saved cards, moves, a
    // recalculation that changed a date). A change undone (a move back) is none.
    bool unsavedChanges() const;

    // ---- the production calendars and the planning year ----
    std::function<QDate()> clock;
    const CalendarDocuments &calendarDocuments() const { return *m_documents; }
    int planningYear() const { return m_planningYear; }
    // Makes `year` the planning year, remembered for the next run, and builds its calendar; false
    // (nothing changes) when no calendar of that year is known.
    bool setPlanningYear(int year);
    // The year the card's calendar is built for and the first month its view shows.
    int calendarYear = CalendarDocuments::DefaultYear;
    QDate viewStart;
    ProductionCalendar calendar;
    // calendar built for calendarYear (once: the documents do not change while the program runs).
    void rebuildCalendar();
    // The card's view back on the planning year: January to December, its calendar built. A card
    // opens so, and a recalculation and a change of year count with it.
    void viewPlanningYear();
    // The calendar the checks count against: the planning year's, whatever year the card's view shows.
    const ProductionCalendar &checkCalendar();
    // The year the list's end dates were loaded or last recalculated with (0 before a load).
    int listYear = 0;
    // True while the list's end dates were computed for another year than the planning year.
    bool recalcPending() const { return !schedule.isEmpty() && listYear != 0 && listYear != m_planningYear; }

    // ---- the open card ----
    EmployeeCard card{calendar};
    RecalcScratch recalcScratch;

private:
    std::unique_ptr<CalendarDocuments> m_documents;
    ProductionCalendar m_checkCalendar;
    int m_planningYear = CalendarDocuments::DefaultYear;
};
