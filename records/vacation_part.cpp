/*
 * Tests a part's texts; one with only a kind is neither blank nor stated.
 */
#include "records/vacation_part.h"

#include "records/text_conversions.h"

bool VacationPart::isBlank() const
{
    return ::isBlank(days) && ::isBlank(period) && ::isBlank(kind);
}

bool VacationPart::isStated() const
{
    return !::isBlank(days) || !::isBlank(period);
}
