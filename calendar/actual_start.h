// Recording the day a vacation part actually began (worksheet column 7): a fact, so never a day
// after today; the part's end is then counted from it. The card calls this on its working copy;
// each refusal is a CoreError whose message the user reads.
#pragma once

#include "calendar/working_days.h"
#include "records/schedule_row.h"

#include <QDate>

// Sets the actual start of part `part` (1..5) of `row`. Refused: a part that holds no vacation or
// no whole number of days above zero, a start that is no date or comes after `today` (the
// program's clock), and one from which the days do not end within the calendar.
void recordActualStart(ScheduleRow &row, int part, const QDate &start, const QDate &today, const WorkingDays &days);
