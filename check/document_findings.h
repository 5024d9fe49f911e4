// The findings that make a printed document wrong about its line: the T-7 and the notices would
// print an empty day count, «0 календарных дней» or no dates for it. The documents are not made
// while a line they print has one, unless the user asks for them anyway.
#pragma once

#include "calendar/working_days.h"
#include "check/schedule_check.h"

#include <QDate>
#include <QString>
#include <vector>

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

// Those of the findings that spoil the T-7 (it prints every line), in their order.
std::vector<Finding> documentFindings(const std::vector<Finding> &findings);

// Those that spoil the notices of the vacations announced to start from `from` to `to`: a notice
// is printed only for a part with a start, so a part whose announced start lies outside the span
// (or that has none) spoils none of them.
std::vector<Finding> noticeDocumentFindings(const std::vector<Finding> &findings, const Schedule &schedule,
                                            const WorkingDays &days, const QDate &from, const QDate &to);

// "Администрация, row 9, Мельникова Ольга Андреевна: no-days (no day count)": a line of the list
// the refusal names, the code's words in the user's language.
QString documentFindingLine(const Finding &finding);
