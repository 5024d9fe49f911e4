// Finding an employee by what the officer remembers: any part of the full name or of the personnel
// number, in either case, with «ё» and «е» taken for one letter, on every worksheet of the schedule
// at once.
#pragma once

#include "records/schedule.h"

#include <QString>
#include <QStringView>
#include <vector>

// A text as the search compares it: case folded, «ё» as «е», each run of blanks one space and
// none at either end.
QString searchForm(QStringView text);

class EmployeeSearch {
public:
    explicit EmployeeSearch(QStringView query);

    // A query of blanks finds no one.
    bool isEmpty() const { return m_query.isEmpty(); }
    // True when the query is part of the row's full name or personnel number.
    bool matches(const ScheduleRow &row) const;
    // Every row of the schedule the query finds, in the schedule's order.
    std::vector<RowRef> matchingRows(const Schedule &schedule) const;

private:
    QString m_query;           // in its searchForm
    mutable QString m_scratch; // a row's field in its searchForm, its buffer kept between rows
};

// Of `matches` (in the schedule's order), the one after `row` (step +1) or before it (step -1),
// round past either end; with `including`, `row` itself when it is one of them. An invalid RowRef
// when there are none.
RowRef nextMatch(const std::vector<RowRef> &matches, RowRef row, int step, bool including);
