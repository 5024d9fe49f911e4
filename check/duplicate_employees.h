// One employee planned twice: a personnel number on two rows of the workbook (on any of its
// worksheets), or one full name and position twice on one worksheet. Both rows would be printed
// in the T-7 and given notices, and their days counted twice.
#pragma once

#include "check/rule_finding.h"
#include "records/schedule.h"

#include <vector>

// duplicate-employee for each row of an employee that another row repeats, naming the other rows
// (a row found twice both ways is named once), in the schedule's order.
std::vector<RowFinding> duplicateEmployeeFindings(const Schedule &schedule);
