// The planning year a personnel officer works on at a given date: from October on the schedule of
// the next year is being drawn up, before that the current year's is in use.
#pragma once

#include <QDate>
#include <QList>

// That year, or the nearest of `years` (ascending, not empty) when it has no calendar; 0 when
// `years` is empty.
int yearBeingPlanned(const QDate &today, const QList<int> &years);
