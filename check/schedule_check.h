// The checks of a vacation schedule against the labour rules before it is approved: each named
// employee's periods on their own (dates, day counts, overlaps, the basic leave's norm, a part of
// at least 14 days) and each worksheet's days with more employees away than its limit allows.
#pragma once

#include "check/away_limit.h"
#include "check/employee_periods.h"
#include "calendar/effective_part.h"
#include "calendar/production_calendar.h"
#include "calendar/working_days.h"
#include "records/schedule.h"

#include <QHash>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct RowFinding;

// In the order a reader wants them for one employee; the names are what the command line prints.
enum class FindingCode {
    NoName,
    NoKind,
    UnknownKind,
    DaysNotNumber,
    DaysNotPositive,
    NoStart,
    NoDays,
    NoEnd,
    StartsOnHoliday,
    BeforeYear,
    AfterYear,
    MovedToNextYear,
    Overlap,
    KindBelowMinimum,
    BasicBelowNorm,
    NoPartOf14,
    DuplicateEmployee,
    NoticeOverdue,
    NoticeLate,
    AwayLimit,
    ApprovedLate,
    DrawnAfterApproval,
};

// "no-name", "days-not-number", "no-start", ..., "away-limit".
QString findingCodeName(FindingCode code);
// The code in the user's words ("no day count", «не указано число дней» in Russian), as the
// "Проверка" page names the kind of a finding; the command line keeps the code.
QString findingCodeWords(FindingCode code);
// "Лист «Склад»: ...": the sentence of a worksheet's finding, named by its sheet.
QString sheetFindingText(const QString &sheetName, const QString &what);

struct Finding {
    FindingCode code = FindingCode::DaysNotNumber;
    int sheetIndex = 0; // the worksheet's place in the workbook, as the row names it
    QString sheetName;  // the worksheet's name (its index when it has none)
    int row = 0;        // the worksheet row the employee was loaded from; 0 for a worksheet's own finding
    RowRef ref;         // where the employee's row stands in the schedule; invalid for a worksheet's finding
    QString employee;   // the full name, or the personnel number of an employee without one;
                        // empty for a worksheet's finding and a row that is no employee
    int period = 0;     // the period it is about (the first of two that overlap), 0 for none
    QString text;       // a sentence for the user, naming the employee
};

// What a worksheet's heading says of its schedule; an invalid date is not given.
struct SheetDates {
    QDate approved;
    QDate drawnUp;
};

struct CheckSettings {
    static constexpr int DefaultBasicNorm = 28;
    int basicNorm = DefaultBasicNorm;          // days of "Основной" leave a year
    AwayLimit awayLimit;                       // for every worksheet without its own
    QHash<QString, AwayLimit> sheetAwayLimits; // by worksheet name
    QHash<int, SheetDates> sheetDates;         // by sheet index, for approved-late and drawn-after-approval
    QDate today;                               // the register's notices are judged on it; none when invalid

    AwayLimit awayLimitOf(const QString &sheetName) const;
};

class ScheduleCheck {
    Q_DECLARE_TR_FUNCTIONS(ScheduleCheck)

public:
    // The calendar must be built for the planning year and outlive the check, as must the year
    // before's when given (a vacation that began in December, the approval's 17 December).
    ScheduleCheck(const ProductionCalendar &calendar, CheckSettings settings,
                  const ProductionCalendar *previousYear = nullptr);
    ~ScheduleCheck();

    const CheckSettings &settings() const { return m_settings; }

    // The findings about one employee's row as it stands (the card's working copy, say), after the
    // recalculation "Расчёт" would give it. A row that is no employee (ScheduleRow::holdsEmployee)
    // has only the one finding it can: vacation data without a full name. `ref` and the sheet's
    // name are filled in by the caller where it knows them.
    std::vector<Finding> employeeFindings(const ScheduleRow &row);

    // Every finding of the schedule, worksheet by worksheet in their order, then by row: a
    // worksheet's own findings first (row 0), an employee's in the order of FindingCode.
    std::vector<Finding> scheduleFindings(const Schedule &schedule);

private:
    // The row as "Расчёт" leaves it; what it would default (the kind of the first period) counts,
    // and a row it cannot finish is still checked as far as it can be read.
    ScheduleRow recalculated(const ScheduleRow &row);
    std::vector<Finding> findingsOf(const ScheduleRow &row, const std::vector<EffectivePart> &parts) const;
    // The findings of a rule about rows of the schedule, placed as the employee's own are.
    void appendRowFindings(std::vector<Finding> &findings, const Schedule &schedule,
                           const std::vector<RowFinding> &rules) const;
    // The finding of a row with vacation data but no full name, if it is one.
    std::vector<Finding> unnamedFindings(const ScheduleRow &row) const;

    const ProductionCalendar &m_calendar;
    WorkingDays m_days;
    CheckSettings m_settings;
    struct Scratch;
    std::unique_ptr<Scratch> m_scratch;
};

// How many distinct employees the findings are about (a worksheet's own findings, and those of a
// row that names nobody, are about no employee).
int employeesWithFindings(const std::vector<Finding> &findings);
