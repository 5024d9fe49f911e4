// Finding an employee by what the officer remembers: any part of the full name or of the personnel
// number, in either case, with «ё» and «е» taken for one letter, on every worksheet of the record
// list at once.
#pragma once

#include <QString>
#include <QStringList>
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
    // True when the query is part of this employee line's full name or personnel number; never for
    // a worksheet's header line.
    bool matches(QStringView line) const;
    // The record list indexes of every employee line the query finds, in the list's order.
    std::vector<qsizetype> matchingLines(const QStringList &records) const;

private:
    QString m_query;    // in its searchForm
    mutable QString m_scratch; // a line's field in its searchForm, its buffer kept between lines
};

// Of `matches` (indexes in ascending order), the one after `line` (step +1) or before it (step -1),
// round past either end; with `including`, `line` itself when it is one of them. -1 when there
// are none.
qsizetype nextMatch(const std::vector<qsizetype> &matches, qsizetype line, int step, bool including);
