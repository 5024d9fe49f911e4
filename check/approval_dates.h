// When a worksheet's schedule was drawn up and approved. Art. 123 wants it approved no later than
// two weeks before the calendar year begins: by 17 December of the year before, or by the last
// working day before it when the 17th is a day off. The dates are those the sheet's heading rows
// give (the approval beside «УТВЕРЖДАЮ», the date of drawing up).
#pragma once

#include "calendar/working_days.h"
#include "check/rule_finding.h"

#include <QDate>
#include <vector>

// The last day the schedule of the planning year of `days` may be approved on; `days` should hold
// the calendar of the year before for its moved days off.
QDate latestApprovalDate(const WorkingDays &days);

// approved-late for an approval after latestApprovalDate, drawn-after-approval for a date of
// drawing up after the approval; a date that is not given (invalid) is judged by neither. Worksheet
// findings: the text goes into sheetFindingText.
std::vector<RuleFinding> approvalFindings(const QDate &approved, const QDate &drawnUp, const WorkingDays &days);
