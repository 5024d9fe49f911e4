// The order in which the documents list an employee's vacation parts: by their start dates, as an
// inspector reads a schedule, whatever order the worksheet keeps them in.
#pragma once

#include "documents/vacation_entries.h"

#include <QList>

// Within each employee (a run of consecutive entries of one worksheet row), the parts by start
// date, a part without a start after the dated ones; equal starts and the undated parts keep their
// stored order, and the employees keep the list's.
void orderPartsByStart(QList<VacationEntry> &entries);
