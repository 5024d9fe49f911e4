// The vacations of a schedule as the printed documents list them: one entry per period of every
// employee, in the list's order, with the end recomputed against the production calendar.
#pragma once

#include "calendar/period_computation.h"
#include "calendar/working_days.h"
#include "records/schedule.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class ProductionCalendar;

struct VacationEntry {
    int sheetIndex = 0;
    QString department; // the worksheet's name
    int row = 0;        // the worksheet row
    QString position;
    QString fullName;
    QString personnelNumber;
    int period = 1;   // 1..5
    QString dayCount; // as the row holds it, trimmed
    QDate start;      // invalid when the period has no start date
    QDate end;        // computed, else as the row holds it; invalid when neither gives one
    QString kind;
    QString actualDate; // worksheet columns 7..9 as the part holds them
    QString transferBasis;
    QString expectedDate;
    // Where its notice puts it: the latest move's expected start, else the planned one; its end
    // counted from there. Invalid (an entry made by hand) means start and end.
    QDate noticeStart;
    QDate noticeEnd;
    // A vacation of the year before the calendar's that began then: no row of this year's T-7.
    bool begunBeforeYear = false;

    QDate announcedStart() const { return noticeStart.isValid() ? noticeStart : start; }
    QDate announcedEnd() const { return noticeStart.isValid() ? noticeEnd : end; }
};
// Texts, dates and numbers only: a year of a large company's entries grows in place (a realloc)
// instead of being moved entry by entry into a block twice as large while the old one is held.
Q_DECLARE_TYPEINFO(VacationEntry, Q_RELOCATABLE_TYPE);

// The periods of the employees of the chosen worksheets (all when sheetIndices is empty) in the
// schedule's order, a row counting for the worksheet its sheet index names. An employee is a row
// with a full name or a personnel number; a period is one whose day count or dates are not blank.
// A period's end is computed from its start and day count when the calendar covers them, so the
// documents agree with the recalculated schedule even when "Расчёт" was not pressed; a day count
// that is not a number or a start outside the calendar keep the end the row holds. Nothing throws
// on a bad field: a document prints what the schedule says.
QList<VacationEntry> collectVacations(const Schedule &schedule, const ProductionCalendar &calendar,
                                      const QList<int> &sheetIndices = {});

// collectVacations a worksheet and a row at a time, as a load makes them: the entries of a large
// company without its schedule held beside them. The entries share the rows' texts.
class VacationCollector {
public:
    explicit VacationCollector(const ProductionCalendar &calendar, const QList<int> &sheetIndices = {});
    ~VacationCollector();
    VacationCollector(const VacationCollector &) = delete;
    VacationCollector &operator=(const VacationCollector &) = delete;

    // Each worksheet before its rows; its rows are not looked at.
    void addWorksheet(const Worksheet &worksheet);
    void addRow(const ScheduleRow &row);
    // From now on each entry goes to taker as it is made instead of into the entries.
    void handEachEntryTo(std::function<void(VacationEntry &&)> taker) { m_taker = std::move(taker); }
    QList<VacationEntry> takeEntries();

private:
    const ProductionCalendar &m_calendar;
    const WorkingDays m_days;
    QList<int> m_sheetIndices;
    std::unique_ptr<PeriodMarkTable> m_marks;
    QHash<int, QString> m_departments;
    QList<VacationEntry> m_entries;
    std::function<void(VacationEntry &&)> m_taker;
};

// The sheet indices of the schedule's worksheets, in order.
QList<int> sheetIndicesOf(const Schedule &schedule);
