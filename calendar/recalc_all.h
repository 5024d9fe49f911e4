// CalkDoc: recalculates every period of every employee line of the record list in place,
// against the calendar of the planning year; periods before the year get the mark "W".
#pragma once

#include "period_computation.h"
#include "production_calendar.h"

#include <QStringList>

struct RecalcScratch {
    QDate PerStart;
    int PerStartDay = 0;
    QDate PerEnd;
    TPeriodMarks PeriodMarks{};
};

// The calendar must already be built for the planning year (a rebuild for the same year gives the
// same table, so it is not rebuilt per line; see CalendarCache). Header lines are left as they are.
// A period that cannot be completed within the calendar (367 days, or the end of the tables at day
// 732) keeps its text. A conversion error throws CoreError; the lines before the failing one keep
// their new text, the failing one what was already rewritten, the later ones their old text.
// Afterwards the scratch holds the values of the last line processed.
void CalkDoc(QStringList &records, const ProductionCalendar &calendar, RecalcScratch &scratch);
