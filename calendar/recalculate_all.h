// recalculateAll: recalculates every period of every employee of a schedule in place, against the
// calendar of the planning year; a row with a period before the year gets the mark "W", and one
// without loses it, so the rows depend only on the year computed last.
#pragma once

#include "calendar/period_computation.h"
#include "calendar/production_calendar.h"
#include "records/schedule.h"

#include <memory>
#include <vector>

struct RecalcScratch {
    QDate periodStart;
    int periodStartDay = 0;
    QDate periodEnd;
    PeriodMarkTable marks{};
};

// The calendar must already be built for the planning year (a rebuild for the same year gives the
// same table, so it is not rebuilt per row; see CalendarCache). Rows that are no employee
// (ScheduleRow::holdsEmployee) are left as they are; a rewritten row is in the 24-field form.
// A row with a period before the year keeps a line count of all its day counts, so its list row
// still shows every period. A period that cannot be completed within the calendar (367 days, or
// the end of the tables at day 732) keeps its text. A conversion error ends the row it is met in:
// the row keeps what was already rewritten. Without `failures` it throws CoreError there and the
// later rows keep their old texts; with it, the row and the message are added to it and the run
// goes on with the next row. Afterwards the scratch holds the values of the last row processed.
struct RecalcFailure {
    RowRef row;
    QString message;
};
void recalculateAll(Schedule &schedule, const ProductionCalendar &calendar, RecalcScratch &scratch,
                    std::vector<RecalcFailure> *failures = nullptr);

// The same rule one row at a time, for a caller that looks at each row as it is recalculated
// (the checks): run leaves a row as recalculateAll would and throws its conversion error
// (CoreError), the row keeping what was rewritten before it. The calendar and the scratch must
// outlive it.
class RowRecalculation {
public:
    RowRecalculation(const ProductionCalendar &calendar, RecalcScratch &scratch);
    ~RowRecalculation();
    RowRecalculation(const RowRecalculation &) = delete;
    RowRecalculation &operator=(const RowRecalculation &) = delete;

    void run(ScheduleRow &row);
    // A worksheet's header met on the way: like a line without periods it leaves no marks.
    void passHeader();

private:
    class Run;
    std::unique_ptr<Run> m_run;
};
