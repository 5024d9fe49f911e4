#include "records/day_count.h"

#include "records/text_conversions.h"

DayCount DayCount::of(const QString &text)
{
    DayCount count;
    if (isBlank(text))
        return count;
    if (!tryParseInteger(text, count.days)) {
        count.reading = Reading::NotNumber;
        count.days = 0;
        return count;
    }
    count.reading = count.days > 0 ? Reading::Positive : Reading::NotPositive;
    return count;
}
