// One department's worksheet as the schedule holds it: its place in the workbook, its name, and
// its rows from the fifth on, in the list's order.
#pragma once

#include "records/schedule_row.h"

#include <QString>
#include <vector>

struct Worksheet {
    QString sheetIndex; // the place in the workbook, counted from 0, the skipped worksheet included
    QString name;
    QString rowCount; // the rows the reader found, headings included, as a load states it
    std::vector<ScheduleRow> rows;

    // Lines read as text may come before any header line, or a header line may be in none of the
    // written forms; the record line edge keeps them so.
    bool hasHeader = true;
    QString verbatimHeader;

    // The rows that hold an employee, and the position among them of row `row` (from 0), or -1.
    int employeeCount() const;
    int employeeOrdinal(int row) const;

    // The row (from 0) of the next employee after `row` (step +1) or before it (step -1), past the
    // rows that hold none; -1 when there is none. `row` may lie outside the rows.
    int nextEmployeeRow(int row, int step) const;

    // The employee of row `row` changes places with the next employee above (step -1) or below
    // (+1); the rows between them that hold no employee (a blank row, a note) keep theirs, so the
    // signature stays under the table. The two get the order numbers of their new places among
    // the employees and are written in the 24-field form; everything else travels with them.
    // Returns the row she went to, or -1 (nothing changes) when `row` holds no employee or there
    // is none to change places with.
    int moveEmployee(int row, int step);

    bool operator==(const Worksheet &) const = default;
};
