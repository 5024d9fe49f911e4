// Where the moved and begun vacations of a department were planned: the overview draws each as a
// ghost behind the bar of where it is now, so that the department head sees what a move changed.
#pragma once

#include "check/department_absences.h"
#include "records/worksheet.h"

#include <QString>
#include <vector>

struct PlannedGhost {
    int firstDay = 0; // day indexes of the year, as AbsenceSpan's
    int lastDay = 0;
    QString kind;
};

class PlannedGhosts {
public:
    // For each employee of `absences` (in its order), the planned spans, cut to its year, of the
    // parts whose effective start is another than the planned one.
    static PlannedGhosts build(const Worksheet &sheet, const DepartmentAbsences &absences,
                               const ProductionCalendar &calendar);

    // Those of employee `employee` (an index into absences.employees()); empty when none.
    const std::vector<PlannedGhost> &of(int employee) const;
    bool isEmpty() const { return m_count == 0; }

private:
    std::vector<std::vector<PlannedGhost>> m_byEmployee;
    int m_count = 0;
};
