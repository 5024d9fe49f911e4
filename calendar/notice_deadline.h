// The last day a vacation's notice may be handed over against signature: art. 123 wants it no
// later than two weeks before the vacation begins, so the first day of it that counts less 14 days,
// moved back to the last working day before that when it falls on a day off.
#pragma once

#include "calendar/working_days.h"

#include <QDate>

// `firstDay` is the vacation's first day that counts (WorkingDays::firstCountedDay of its start);
// invalid in, invalid out.
QDate noticeDeadline(const QDate &firstDay, const WorkingDays &days);
