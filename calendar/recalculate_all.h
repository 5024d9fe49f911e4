// recalculateAll: recalculates every period of every employee line of the record list in place,
// against the calendar of the planning year; a line with a period before the year gets the mark
// "W", and one without loses it, so the lines depend only on the year computed last.
#pragma once

#include "calendar/period_computation.h"
#include "calendar/production_calendar.h"

#include <QStringList>
#include <vector>

struct RecalcScratch {
    QDate periodStart;
    int periodStartDay = 0;
    QDate periodEnd;
    PeriodMarkTable marks{};
};

// The calendar must already be built for the planning year (a rebuild for the same year gives the
// same table, so it is not rebuilt per line; see CalendarCache). Header lines, and lines that are
// no employee (isEmployeeLine), are left as they are.
// A line with a period before the year keeps a line count of all its day counts, so its list row
// still shows every period. A period that cannot be completed within the calendar (367 days, or the end of the tables at day
// 732) keeps its text. A conversion error ends the line it is met in: the line keeps what was
// already rewritten. Without `failures` it throws CoreError there and the later lines keep their old
// text; with it, the line and the message are added to it and the run goes on with the next line.
// Afterwards the scratch holds the values of the last line processed.
struct RecalcFailure {
    qsizetype line = 0;
    QString message;
};
void recalculateAll(QStringList &records, const ProductionCalendar &calendar, RecalcScratch &scratch,
             std::vector<RecalcFailure> *failures = nullptr);
