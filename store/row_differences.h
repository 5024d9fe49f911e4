// The fields in which two versions of an employee's row differ, each named as the history names
// it, and a row put together from both: what a refused save shows side by side and saves after
// the user has chosen, field by field.
#pragma once

#include "records/schedule_row.h"

#include <QString>
#include <vector>

struct RowField {
    int part = 0;       // 1..5 for a vacation part's field, 0 for the row's own
    const char *column; // its name in row_columns.h (and in the history)
    bool operator==(const RowField &) const = default;
};

// Every field of `a` whose text differs in `b`, the row's own first, then part by part.
std::vector<RowField> differingFields(const ScheduleRow &a, const ScheduleRow &b);
QString fieldText(const ScheduleRow &row, const RowField &field);
// `base` with the fields of `taken` copied from `from`.
ScheduleRow combinedRow(const ScheduleRow &base, const ScheduleRow &from, const std::vector<RowField> &taken);
