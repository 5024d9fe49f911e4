#include "calendar/notice_deadline.h"

QDate noticeDeadline(const QDate &firstDay, const WorkingDays &days)
{
    if (!firstDay.isValid())
        return {};
    return days.lastWorkingDayOnOrBefore(firstDay.addDays(-14));
}
