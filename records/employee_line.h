// Which record lines are employees. Below its header rows a worksheet holds more than employees:
// blank rows, the signature under the table, notes. Their lines stay in the record list and go back
// into the workbook as they were, but only a line with a full name or a personnel number is an
// employee: the one the list numbers and a card opens on, and the one the checks, the overview,
// the printed documents and every count of employees take in.
#pragma once

#include "records/line_fields.h"
#include "records/record_fields.h"

bool isEmployeeLine(const RecordFields &rec);
// The same for a line cut at least up to its personnel number (Field::PersonnelNumber).
bool isEmployeeLine(const LineFields &fields);

// True when a line holds a day count, a period or a kind: a line without a full name that does
// is something the user meant to plan, and the checks say so rather than pass it by.
bool hasVacationData(const RecordFields &rec);

// How the program names an employee in its messages and views: the full name, or for an employee
// without one the personnel number ("personnel No. 0117").
QString employeeLabel(const RecordFields &rec);
