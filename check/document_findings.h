// The findings that make a printed document wrong about its line: the T-7 and the notices would
// print an empty day count, «0 календарных дней» or no dates for it. The documents are not made
// while a line they print has one, unless the user asks for them anyway.
#pragma once

#include "check/schedule_check.h"

// no-days, days-not-number, days-not-positive, no-start and no-end.
inline bool spoilsDocuments(FindingCode code)
{
    switch (code) {
    case FindingCode::NoDays:
    case FindingCode::DaysNotNumber:
    case FindingCode::DaysNotPositive:
    case FindingCode::NoStart:
    case FindingCode::NoEnd:
        return true;
    default:
        return false;
    }
}
