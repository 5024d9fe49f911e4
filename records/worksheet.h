// One department's worksheet as the schedule holds it: its place in the workbook, its name, and
// its rows from the fifth on, in the list's order.
#pragma once

#include "records/schedule_row.h"

#include <QString>
#include <vector>

struct Worksheet {
    QString sheetIndex;  // the place in the workbook, counted from 0, the skipped worksheet included
    QString name;
    QString rowCount;    // the rows the reader found, headings included, as a load states it
    std::vector<ScheduleRow> rows;

    // Lines read as text may come before any header line, or a header line may be in none of the
    // written forms; the record line edge keeps them so.
    bool hasHeader = true;
    QString verbatimHeader;

    // The rows that hold an employee, and the position among them of row `row` (from 0), or -1.
    int employeeCount() const;
    int employeeOrdinal(int row) const;

    bool operator==(const Worksheet &) const = default;
};
