// The program-wide state both pages work on: the record list and the worksheet shown from it, the
// workbook it came from, the production calendars and the planning year, and the card of the open
// employee with its working copy. It knows no widget; the pages read it, and
// the rules of which commands apply (is a workbook loaded, is the card changed, is this the last
// employee) are worked out here, so that the list and the card agree on them.
#pragma once

#include "calendar/calendar_documents.h"
#include "calendar/employee_card.h"
#include "calendar/production_calendar.h"
#include "calendar/recalculate_all.h"
#include "import/workbook_loader.h"
#include "import/workbook_save.h"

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

    // Where the placement, the planning year and the check settings are kept between runs.
    static QSettings storedSettings();

    // ---- the record list and the shown worksheet ----
    QStringList records;
    int firstLine = 0;                  // the shown worksheet's header line in records
    int lastLine = 0;                   // its last employee line
    QString sourcePath;                 // the workbook as the user chose it
    QString workPath;                   // its working copy
    std::vector<SheetEntry> sheets;     // the worksheet selector's entries of the last load
    WorkbookSource loadedSource;        // what the save writes the schedule into
    SaveReport lastSave;                // what the last save wrote

    // A workbook is shown once one has been loaded.
    bool loaded() const { return !sourcePath.isEmpty(); }
    // The index in records of the shown worksheet's row `row` (from 1), or -1.
    int lineIndex(int row) const;
    // The shown worksheet's rows: every line of it, the blank rows and the signature below the
    // table among them.
    int rowCount() const;
    // Whether row `row` (from 1) holds an employee (isEmployeeLine): only an employee is numbered,
    // opens a card, is moved and is counted; the other rows keep their place.
    bool isEmployeeRow(int row) const;
    // The row of the next or the previous employee from `row`, past the rows that hold none; 0
    // when there is none.
    int nextEmployeeRow(int row) const;
    int previousEmployeeRow(int row) const;
    // The employee's place among the shown worksheet's employees, from 1 (what the card's header
    // and the order numbers of a move count), and how many employees the worksheet has.
    int employeeNumber(int row) const;
    int employeeCount() const;
    // True while the working copy differs from employee `row`'s stored line: the card has unsaved changes.
    bool lineChanged(int row) const;
    // Employee `row`'s stored line as a row, and the card's working copy stored in its place.
    ScheduleRow storedRow(int row) const;
    void storeCard(int row);
    // The record list as a schedule, and where a line stands in it and back (-1 or an invalid
    // RowRef for a header line and one that is none).
    Schedule schedule() const;
    RowRef rowOfLine(qsizetype line) const;
    qsizetype lineOfRow(RowRef row) const;

    // ---- what the workbook on disk does not hold yet ----
    QStringList savedRecords;           // the record list as last loaded from or saved into sourcePath
    int cardRow = 0;                    // the employee row of the card shown; 0 while no card shows
    bool keptBackup = false;            // a save into sourcePath since its load has kept its backup
    // The record list as it stands is the one the workbook holds now.
    void markSaved() { savedRecords = records; }
    // True while closing or replacing the schedule would lose work: a card with unsaved changes,
    // or a record list that differs from the one last loaded or saved (saved cards, moves, a
    // recalculation that changed a date). A change undone (a move back) is none.
    bool unsavedChanges() const;

    // ---- the production calendars and the planning year ----
    std::function<QDate()> clock;
    QDate today;                        // the date the last recalculation counted from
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
    bool recalcPending() const { return !records.isEmpty() && listYear != 0 && listYear != m_planningYear; }

    // ---- the open card ----
    EmployeeCard card{calendar};
    RecalcScratch recalcScratch;

private:
    std::unique_ptr<CalendarDocuments> m_documents;
    ProductionCalendar m_checkCalendar;
    int m_planningYear = CalendarDocuments::DefaultYear;
};
